#include "results/ListExport.h"

#include "options/Options.h"
#include "results/ResultsModel.h"

#include <QFile>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace {

// The header texts the export has always had (the list's size headings say bytes now; the
// export's fields stay as they were).
QString headerOf(int column)
{
    switch (column) {
    case FRC_size:
        return u"大小(KB)"_s;
    case FRC_dsiz:
        return u"占用空间(KB)"_s;
    default:
        return ResultsModel::headerText(column).trimmed();
    }
}

QString xmlTag(int column, bool opening)
{
    QString name = headerOf(column);
    name.remove(u' ').remove(u'.');
    for (QChar& c : name) {
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + 32);
    }
    return (opening ? u"<"_s : u"</"_s) + name + u'>';
}

QString alignClass(int column)
{
    return column == FRC_size || column == FRC_dsiz ? u" class=rad"_s : column == FRC_date ? u" class=dat"_s : QString();
}

// Web formats and XML are documents: a name's "<" or "&" must not become markup.
QString escaped(const QString& value, ExportSettings::Format format)
{
    if (format != ExportSettings::Html && format != ExportSettings::Xml && format != ExportSettings::Print)
        return value;
    return value.toHtmlEscaped();
}

QString joined(const QList<int>& fields, const std::function<QString(int)>& valueOf, const QString& delimiter)
{
    QString data;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0) {
            QString separator = delimiter;
            separator.replace(u"%ALIGN%"_s, alignClass(fields[i]));
            data += separator;
        }
        data += valueOf(fields[i]);
    }
    return data;
}

QString framed(const QString& lineTemplate, const QString& data, const QString& rowClass)
{
    if (lineTemplate.isEmpty())
        return data;
    QString line = lineTemplate;
    line.replace(u"%DATA%"_s, data);
    line.replace(u"%CLASS%"_s, rowClass);
    return line;
}

} // namespace

QList<int> exportFieldOrder()
{
    return {FRC_sett, FRC_full, FRC_path, FRC_file, FRC_type, FRC_size, FRC_dsiz, FRC_date, FRC_csum, FRC_attr};
}

QString exportHeaderLine(const ExportSettings& settings)
{
    return framed(settings.lineTemplate, joined(settings.fields, headerOf, settings.delimiter), u"header"_s);
}

QString exportLine(const ResultsModel& model, int row, const ExportSettings& settings, const Options& options)
{
    const auto valueOf = [&](int column) {
        QString value = model.cellText(row, column);
        if (column == FRC_date) {
            // One pass: each pair of spaces becomes one.
            QString single;
            for (qsizetype i = 0; i < value.size(); ++i) {
                single += value[i];
                if (value[i] == u' ' && i + 1 < value.size() && value[i + 1] == u' ')
                    ++i;
            }
            value = single;
        }
        return escaped(value, settings.format);
    };
    QString data;
    if (settings.format == ExportSettings::Xml) {
        for (int column : settings.fields)
            data += xmlTag(column, true) + valueOf(column) + xmlTag(column, false);
    } else {
        data = joined(settings.fields, valueOf, settings.delimiter);
    }
    const int set = model.setOf(row);
    QString rowClass = u"none"_s;
    if (model.setColorsOn())
        rowClass = u"set"_s + QString::number(set % 4 == 0 ? 4 : set % 4);
    else if (options.CB_altcolors)
        rowClass = set % 2 == 0 ? u"set2"_s : u"set3"_s;
    return framed(settings.lineTemplate, data, rowClass);
}

ExportOutcome writeExport(const ResultsModel& model, const ExportSettings& settings, const Options& options)
{
    ExportOutcome outcome;
    QStringList lines = settings.prefix;
    if (settings.header && settings.format != ExportSettings::Xml)
        lines.append(exportHeaderLine(settings));
    for (int row = 0; row < model.rowCount(); ++row) {
        if (settings.onlyMarked && !model.isMarked(row))
            continue;
        lines.append(exportLine(model, row, settings, options));
        ++outcome.count;
    }
    lines += settings.postfix;
    QByteArray bytes;
    for (const QString& line : std::as_const(lines))
        bytes += line.toUtf8() + "\r\n";

    const auto failure = [&](const QString& error) {
        outcome.error = error;
        outcome.count = 0;
        return outcome;
    };
    if (settings.append) {
        QFile file(settings.path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Append) || file.write(bytes) != bytes.size() || !file.flush())
            return failure(file.errorString());
        return outcome;
    }
    QSaveFile file(settings.path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return failure(file.errorString());
    return outcome;
}
