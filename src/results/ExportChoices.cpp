/*
 * Holds every choice of the export wizard and moves it to and from a PropertyStore: one shared
 * section for which rows, which format and the sort order, and one section per format for the
 * rest. restoreOptions sets the format, and restoreFormat and saveFormat find their section from
 * that format through sectionOf, so the options must be read first. A format with nothing stored
 * starts from its ready-made template through loadTemplate. settings() then turns the current
 * choices into the ExportSettings an export runs with. The field check boxes are a bool list
 * indexed the same way as exportFields().
 */
#include "results/ExportChoices.h"

#include "common/SideFiles.h"
#include "common/Text.h"
#include "engine/ResultRow.h"
#include "options/PropertyCodec.h"
#include "options/PropertyStore.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>

using namespace Qt::StringLiterals;
using namespace PropertyCodec;

namespace {

// The section for the choices every format shares.
const QString optionsSection = u"ExportOptions"_s;
// Indexed by the Delimiter enum (Tab, Comma, Semicolon, Other); the loops over kind depend on that
// order.
const QStringList delimiterButtons = {u"RB_deltab"_s, u"RB_delcomma"_s, u"RB_delsemicolon"_s, u"RB_delother"_s};

} // namespace

const QList<ExportField>& exportFields()
{
    // Built once; this order is the index order of ExportChoices::fields and the column order
    // settings() produces.
    static const QList<ExportField> fields = {
        {u"CB_showsetid", u"组号", ResultColumn::Set, true},
        {u"CB_showfilename", u"快捷方式 (完整路径和文件名)", ResultColumn::FullPath, false},
        {u"CB_showpath", u"文件路径 (或位置)", ResultColumn::Path, true},
        {u"CB_showname", u"文件名称", ResultColumn::File, true},
        {u"CB_showtype", u"文件类型(&T) (扩展名)", ResultColumn::Type, true},
        {u"CB_showsize", u"文件大小", ResultColumn::Size, true},
        {u"CB_showcompressed", u"压缩后大小 (或在磁盘上的大小)", ResultColumn::DiskSize, true},
        {u"CB_showmodified", u"修改日期和时间(&D)", ResultColumn::Date, true},
        {u"CB_showcrc32", u"文件校验", ResultColumn::Crc, true},
        {u"CB_showattr", u"文件属性", ResultColumn::Attributes, false}};
    return fields;
}

QString ExportField::text() const
{
    // The captions' entries in the catalogue (the table keeps the source texts it always had).
    [[maybe_unused]] static const char* const captions[] = {QT_TRANSLATE_NOOP("Text", "组号"),
                                                            QT_TRANSLATE_NOOP("Text", "快捷方式 (完整路径和文件名)"),
                                                            QT_TRANSLATE_NOOP("Text", "文件路径 (或位置)"),
                                                            QT_TRANSLATE_NOOP("Text", "文件名称"),
                                                            QT_TRANSLATE_NOOP("Text", "文件类型(&T) (扩展名)"),
                                                            QT_TRANSLATE_NOOP("Text", "文件大小"),
                                                            QT_TRANSLATE_NOOP("Text", "压缩后大小 (或在磁盘上的大小)"),
                                                            QT_TRANSLATE_NOOP("Text", "修改日期和时间(&D)"),
                                                            QT_TRANSLATE_NOOP("Text", "文件校验"),
                                                            QT_TRANSLATE_NOOP("Text", "文件属性")};
    // The caption's UTF-8 bytes are the catalogue key, so a caption is translated only when it
    // matches one of the marked texts exactly.
    return Text::tr(QString::fromUtf16(caption).toUtf8().constData());
}

ExportChoices::ExportChoices()
{
    // One entry per field, starting at its default, so fields[i] always lines up with
    // exportFields()[i].
    for (const ExportField& field : exportFields())
        fields.append(field.onByDefault);
}

QString ExportChoices::sectionOf(int format)
{
    static const QStringList sections = {u"ExportText"_s, u"ExportHTML"_s, u"ExportXML"_s, u"ExportList"_s,
                                         u"ExportPrint"_s};
    // value() falls back to the first section, so a format out of range, such as 7, reads and
    // writes ExportText.
    return sections.value(format, sections.first());
}

QString ExportChoices::defaultPrintFile()
{
    return sideFolders(QCoreApplication::applicationDirPath()).cache + u"打印列表.htm"_s;
}

void ExportChoices::restoreOptions(const PropertyStore& store)
{
    readInt(store, optionsSection, u"RG_exselect.ItemIndex"_s, rows);
    readInt(store, optionsSection, u"RG_format.ItemIndex"_s, format);
    readInt(store, optionsSection, u"RG_exsort.ItemIndex"_s, sort);
    // Stored values outside the enums are pulled back: a stored rows of 5 becomes MarkedRows and
    // -1 becomes AllRows.
    rows = std::clamp(rows, int(AllRows), int(MarkedRows));
    format = std::clamp(format, int(ExportSettings::Text), int(ExportSettings::Print));
}

void ExportChoices::saveOptions(PropertyStore& store) const
{
    writeInt(store, optionsSection, u"RG_exselect.ItemIndex"_s, rows);
    writeInt(store, optionsSection, u"RG_format.ItemIndex"_s, format);
    writeInt(store, optionsSection, u"RG_exsort.ItemIndex"_s, sort);
}

void ExportChoices::restoreFormat(const PropertyStore& store)
{
    const QString section = sectionOf(format);
    // saveFormat always writes Fexline.Text, so its absence means this format was never saved.
    const bool stored = store.read(section, u"Fexline.Text"_s).has_value();
    if (!stored) {
        // A web page or an XML document framed as bare delimited lines is neither: a format's
        // first use starts from its own framing, and the file name takes its extension.
        loadTemplate();
        const QString extension = exportExtension(ExportSettings::Format(format));
        const QString suffix = QFileInfo(path).suffix().toLower();
        static const QStringList known = {u"txt"_s, u"htm"_s, u"html"_s, u"xml"_s, u"sh"_s, u"lst"_s, u"bat"_s};
        // Example: the HTML format with "out.txt" gives suffix "txt" and extension "htm", so the
        // path becomes "out.htm"; "page.html" keeps its name; "data.csv" is left alone because csv
        // is not a known suffix. chopped keeps the dot.
        if (!path.isEmpty() && known.contains(suffix) && suffix != extension &&
            !(extension == u"htm"_s && suffix == u"html"_s))
            path = path.chopped(suffix.size()) + extension;
    }
    // This runs after the extension change, so on first use the print format's own file replaces
    // any path chosen before.
    if (!stored && format == ExportSettings::Print) {
        path = defaultPrintFile();
        after = OpenWithDefault;
        existing = Replace;
    }
    const bool xml = format == ExportSettings::Xml;
    if (!xml) {
        readBool(store, section, u"CB_exfieldnames.Checked"_s, fieldNames);
        // The delimiter is taken as typed: a blank may be all of it.
        if (const std::optional<QString> text = store.read(section, u"Fdelother.Text"_s))
            otherDelimiter = *text;
        // Each checked button overwrites delimiter, so the last checked one in enum order wins.
        // With none checked, the template's or the current delimiter stays.
        for (int kind = Tab; kind <= Other; ++kind) {
            bool on = false;
            readBool(store, section, delimiterButtons[kind] + u".Checked"_s, on);
            if (on)
                delimiter = kind;
        }
    }
    // These reads come after the template and print defaults, so anything stored overrides them.
    readText(store, section, u"Fexline.Text"_s, lineTemplate);
    readText(store, section, u"SD_export.InitialDir"_s, initialFolder);
    readText(store, section, u"Fexlabel.Text"_s, path);
    // An empty list is stored as no list: once the format has been stored, that means empty,
    // not the lines another format left in the wizard.
    if (stored) {
        prefix.clear();
        postfix.clear();
    }
    readList(store, section, u"Mexprefix.Lines"_s, prefix);
    readList(store, section, u"Mexpostfix.Lines"_s, postfix);
    readInt(store, section, u"RG_exafter.ItemIndex"_s, after);
    readInt(store, section, u"RG_exexists.ItemIndex"_s, existing);
    // Clamped like the options: a stored after of 9 becomes OpenWithDefault.
    after = std::clamp(after, int(ShowInfo), int(OpenWithDefault));
    existing = std::clamp(existing, int(AskFirst), int(Append));
    for (qsizetype i = 0; i < exportFields().size(); ++i) {
        // The current value is passed in as the starting value, so the defaults from the
        // constructor or an earlier format carry over.
        bool on = fields[i];
        readBool(store, section, QString::fromUtf16(exportFields()[i].name) + u".Checked"_s, on);
        fields[i] = on;
    }
}

void ExportChoices::saveFormat(PropertyStore& store) const
{
    const QString section = sectionOf(format);
    // XML has no header or delimiter keys, matching what restoreFormat reads.
    if (format != ExportSettings::Xml) {
        writeBool(store, section, u"CB_exfieldnames.Checked"_s, fieldNames);
        // Written as is, not through writeText, just as restoreFormat reads it as is, so a
        // delimiter made only of blanks survives the round trip.
        store.write(section, u"Fdelother.Text"_s, otherDelimiter);
        for (int kind = Tab; kind <= Other; ++kind)
            writeBool(store, section, delimiterButtons[kind] + u".Checked"_s, delimiter == kind);
    }
    writeText(store, section, u"Fexline.Text"_s, lineTemplate);
    writeText(store, section, u"SD_export.InitialDir"_s, initialFolder);
    writeText(store, section, u"Fexlabel.Text"_s, path);
    writeList(store, section, u"Mexprefix.Lines"_s, prefix);
    writeList(store, section, u"Mexpostfix.Lines"_s, postfix);
    writeInt(store, section, u"RG_exafter.ItemIndex"_s, after);
    writeInt(store, section, u"RG_exexists.ItemIndex"_s, existing);
    for (qsizetype i = 0; i < exportFields().size(); ++i)
        writeBool(store, section, QString::fromUtf16(exportFields()[i].name) + u".Checked"_s, fields[i]);
}

void ExportChoices::loadTemplate()
{
    const ExportTemplate chosen = exportTemplate(ExportSettings::Format(format));
    prefix = chosen.prefix;
    lineTemplate = chosen.lineTemplate;
    postfix = chosen.postfix;
    fieldNames = chosen.header;
    // XML leaves delimiter and otherDelimiter untouched.
    if (format == ExportSettings::Xml)
        return;
    // Only a tab maps to a button. Any other template delimiter, even ",", goes to Other with its
    // text, not to Comma.
    if (chosen.delimiter == u"\t"_s) {
        delimiter = Tab;
    } else {
        delimiter = Other;
        otherDelimiter = chosen.delimiter;
    }
}

QString ExportChoices::delimiterText() const
{
    switch (delimiter) {
    case Comma:
        return u","_s;
    case Semicolon:
        return u";"_s;
    case Other:
        return otherDelimiter;
    default:
        // Tab and any value outside the enum both give a tab.
        return u"\t"_s;
    }
}

ExportSettings ExportChoices::settings(bool altColors) const
{
    ExportSettings s;
    s.format = ExportSettings::Format(format);
    s.onlyMarked = rows == MarkedRows;
    for (qsizetype i = 0; i < exportFields().size(); ++i) {
        // Only the checked fields are included, in table order, so unchecking one removes its
        // column without leaving a gap.
        if (fields[i])
            s.fields.append(exportFields()[i].column);
    }
    s.header = fieldNames;
    s.delimiter = delimiterText();
    s.prefix = prefix;
    s.lineTemplate = lineTemplate;
    s.postfix = postfix;
    s.path = path;
    // Only Append sets append; AskFirst and Replace both leave it false.
    s.append = existing == Append;
    s.altColors = altColors;
    return s;
}
