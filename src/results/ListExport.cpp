#include "results/ListExport.h"

#include "common/FileName.h"
#include "common/Text.h"
#include "engine/ResultRow.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QSet>

#include <cerrno>
#include <functional>
#include <unistd.h>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The header texts the export has always had (the list's size headings say bytes now; the
// export's fields stay as they were).
QString headerOf(int column)
{
    switch (column) {
    case ResultColumn::Set:
        return Text::tr("组");
    case ResultColumn::Path:
        return Text::tr("路径");
    case ResultColumn::File:
        return Text::tr("文件名称");
    case ResultColumn::Type:
        return Text::tr("类型");
    case ResultColumn::Size:
        return Text::tr("大小(KB)");
    case ResultColumn::DiskSize:
        return Text::tr("占用空间(KB)");
    case ResultColumn::Date:
        return Text::tr("修改时间");
    case ResultColumn::Crc:
        return u"CRC"_s;
    case ResultColumn::Attributes:
        return Text::tr("属性");
    case ResultColumn::FullPath:
        return Text::tr("完整路径");
    default:
        return QString();
    }
}

// An XML name allows no blank, and no parenthesis either: "大小(KB)" is tagged 大小kb.
QString xmlTag(int column, bool opening)
{
    QString name = headerOf(column);
    name.remove(u' ').remove(u'.').remove(u'(').remove(u')');
    for (QChar& c : name) {
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + 32);
    }
    return (opening ? u"<"_s : u"</"_s) + name + u'>';
}

QString alignClass(int column)
{
    return column == ResultColumn::Size || column == ResultColumn::DiskSize ? u" class=rad"_s
           : column == ResultColumn::Date                                   ? u" class=dat"_s
                                                                            : QString();
}

// Web formats and XML are documents: a name's "<" or "&" must not become markup. XML allows
// no control character but tab, line feed and carriage return: any other is written \xNN, as
// names show bytes that are not UTF-8.
QString escaped(const QString& value, ExportSettings::Format format)
{
    if (format != ExportSettings::Html && format != ExportSettings::Xml && format != ExportSettings::Print)
        return value;
    QString text = value.toHtmlEscaped();
    if (format == ExportSettings::Xml) {
        for (qsizetype i = text.size() - 1; i >= 0; --i) {
            const char16_t c = text[i].unicode();
            if ((c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r') || c == 0xFFFE || c == 0xFFFF)
                text.replace(i, 1, u"\\x"_s + QString::number(c, 16).toUpper().rightJustified(2, u'0'));
        }
    }
    return text;
}

// A value with the delimiter, a quote or a line break in it is quoted, its quotes doubled.
QString csvQuoted(const QString& value)
{
    if (!value.contains(u',') && !value.contains(u'"') && !value.contains(u'\n') && !value.contains(u'\r'))
        return value;
    QString quoted = value;
    quoted.replace(u"\""_s, u"\"\""_s);
    return u'"' + quoted + u'"';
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

// One pass: each pair of spaces becomes one.
QString singleSpaced(const QString& value)
{
    QString single;
    single.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        single += value[i];
        if (value[i] == u' ' && i + 1 < value.size() && value[i + 1] == u' ')
            ++i;
    }
    return single;
}

const QString shellPlaceholder = u"%SHPATH%"_s;

// The rows a script must leave alone: every set's kept copy and every protected row. Without a
// bold row a set keeps its first row, as deleting all but the first would.
std::vector<bool> rowsScriptKeeps(const ExportRows& rows)
{
    std::vector<bool> keeps(size_t(rows.count()), false);
    QHash<int, int> firstOfSet;
    QSet<int> setsWithKept;
    for (int row = 0; row < rows.count(); ++row) {
        const int set = rows.setOf(row);
        firstOfSet.insert(set, firstOfSet.value(set, row));
        if (rows.isKept(row)) {
            keeps[size_t(row)] = true;
            setsWithKept.insert(set);
        }
        if (rows.isProtected(row))
            keeps[size_t(row)] = true;
    }
    for (auto it = firstOfSet.cbegin(); it != firstOfSet.cend(); ++it) {
        if (!setsWithKept.contains(it.key()))
            keeps[size_t(it.value())] = true;
    }
    return keeps;
}

QString scriptLine(const ExportRows& rows, int row, const QString& lineTemplate, bool keep)
{
    const QString path = shellQuoted(rows.fullName(row));
    if (keep) {
        // A comment ends at a line break even inside quotes: the rest of a name holding one
        // would be a command of its own.
        QString line = lineTemplate;
        line.replace(shellPlaceholder, path).replace(u'\n', u"\\n"_s);
        return (rows.isProtected(row) ? Text::tr("# 受保护: ") : Text::tr("# 保留: ")) + line;
    }
    // An archive member is no file of its own for rm: the line names it and does nothing.
    if (rows.isMember(row))
        return Text::tr(": 跳过压缩包中的文件 ") + path;
    QString line = lineTemplate;
    return line.replace(shellPlaceholder, path);
}

QStringList webPage(const QString& title, const QString& extraStyle)
{
    return {u"<!DOCTYPE html>"_s, u"<html lang=\""_s + Text::tr("zh-CN", "the exported page's language tag") + u"\">"_s,
            u"<head>"_s, u"<meta charset=\"utf-8\">"_s, u"<title>"_s + title + u"</title>"_s, u"<style>"_s,
            u"body { font-family: sans-serif; font-size: 10pt; color: #000; background: #fff; }"_s,
            u"table { border-collapse: collapse; }"_s,
            // Blanks in names stay as they are; long paths wrap rather than run off the page.
            u"td { border: 1px solid #b0b0b0; padding: 2px 6px; vertical-align: top; white-space: pre-wrap; "
            u"overflow-wrap: anywhere; }"_s,
            u"tr.header td { font-weight: bold; background: #dde3ee; }"_s, u"tr.set1 td { background: #fff8d8; }"_s,
            u"tr.set2 td { background: #e4f4e0; }"_s, u"tr.set3 td { background: #e2eefa; }"_s,
            u"tr.set4 td { background: #f8e6f0; }"_s, u"tr.none td { background: #fff; }"_s,
            u"td.rad { text-align: right; white-space: nowrap; }"_s, u"td.dat { white-space: nowrap; }"_s, extraStyle,
            u"</style>"_s, u"</head>"_s, u"<body>"_s, u"<h1>"_s + title + u"</h1>"_s, u"<table>"_s};
}

} // namespace

QList<int> exportFieldOrder()
{
    return {ResultColumn::Set,  ResultColumn::FullPath,  ResultColumn::Path,     ResultColumn::File,
            ResultColumn::Type, ResultColumn::Size,      ResultColumn::DiskSize, ResultColumn::Date,
            ResultColumn::Crc,  ResultColumn::Attributes};
}

QList<int> defaultExportFields()
{
    return {ResultColumn::Set,  ResultColumn::Path,     ResultColumn::File, ResultColumn::Type,
            ResultColumn::Size, ResultColumn::DiskSize, ResultColumn::Date, ResultColumn::Crc};
}

ExportTemplate exportTemplate(ExportSettings::Format format)
{
    const QString cells = u"</td><td%ALIGN%>"_s;
    const QString row = u"<tr class=\"%CLASS%\"><td>%DATA%</td></tr>"_s;
    const QStringList pageEnd = {u"</table>"_s, u"</body>"_s, u"</html>"_s};
    switch (format) {
    case ExportSettings::Html:
        return {webPage(Text::tr("重复文件列表"), u"h1 { font-size: 14pt; }"_s), row, pageEnd, cells, true};
    case ExportSettings::Print:
        return {webPage(Text::tr("重复文件列表"),
                        u"h1 { font-size: 12pt; } @page { size: A4 landscape; margin: 10mm; } "
                        u"@media print { body { font-size: 7pt; } td { padding: 1px 3px; } }"_s),
                row, pageEnd, cells, true};
    case ExportSettings::Xml: {
        // The element names are read as words too: they follow the language, as the field tags do.
        const QString list = Text::tr("文件列表", "XML element");
        const QString file = Text::tr("文件", "XML element");
        return {{u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>"_s, u'<' + list + u'>'},
                u'<' + file + u">%DATA%</"_s + file + u'>',
                {u"</"_s + list + u'>'},
                QString(),
                false};
    }
    case ExportSettings::List:
        return {
            {Text::tr(
                 "# 警告: 此脚本直接删除下列文件，不经过 Gemelloscan 的任何检查 (不核对文件是否仍与保留的副本相同)。"),
             Text::tr("# 每组保留的副本 (粗体的行，没有时为组中的第一行) 和受保护的文件写成注释行，不会被删除。"),
             Text::tr("# 运行前请先阅读，用 sh 运行: sh 文件名.sh")},
            u"rm -- "_s + shellPlaceholder,
            {},
            QString(),
            false};
    case ExportSettings::Text:
        break;
    }
    return {{}, u"%DATA%"_s, {}, u"\t"_s, true};
}

QString exportExtension(ExportSettings::Format format)
{
    switch (format) {
    case ExportSettings::Html:
    case ExportSettings::Print:
        return u"htm"_s;
    case ExportSettings::Xml:
        return u"xml"_s;
    case ExportSettings::List:
        return u"sh"_s;
    case ExportSettings::Text:
        break;
    }
    return u"txt"_s;
}

bool isShellScript(const ExportSettings& settings)
{
    return settings.lineTemplate.contains(shellPlaceholder);
}

QString shellQuoted(const QString& name)
{
    // Inside single quotes sh takes every byte as it is, a newline too; only the quote itself
    // has to leave the quotes for a moment.
    QString quoted = name;
    quoted.replace(u"'"_s, u"'\\''"_s);
    return u'\'' + quoted + u'\'';
}

QString exportHeaderLine(const ExportSettings& settings)
{
    const auto valueOf = [&](int column) { return settings.quoted ? csvQuoted(headerOf(column)) : headerOf(column); };
    return framed(settings.lineTemplate, joined(settings.fields, valueOf, settings.delimiter), u"header"_s);
}

QString exportLine(const ExportRows& rows, int row, const ExportSettings& settings)
{
    if (isShellScript(settings))
        return scriptLine(rows, row, settings.lineTemplate, rowsScriptKeeps(rows)[size_t(row)]);
    const auto valueOf = [&](int column) {
        QString value = rows.cellText(row, column);
        if (column == ResultColumn::Date)
            value = singleSpaced(value);
        return settings.quoted ? csvQuoted(value) : escaped(value, settings.format);
    };
    QString data;
    if (settings.format == ExportSettings::Xml) {
        for (int column : settings.fields)
            data += xmlTag(column, true) + valueOf(column) + xmlTag(column, false);
    } else {
        data = joined(settings.fields, valueOf, settings.delimiter);
    }
    const int set = rows.setOf(row);
    QString rowClass = u"none"_s;
    if (rows.setColorsOn())
        rowClass = u"set"_s + QString::number(set % 4 == 0 ? 4 : set % 4);
    else if (settings.altColors)
        rowClass = set % 2 == 0 ? u"set2"_s : u"set3"_s;
    return framed(settings.lineTemplate, data, rowClass);
}

bool streamExport(const ExportRows& rows, const ExportSettings& settings, const ExportSink& sink, int* count,
                  const std::atomic<bool>* stop)
{
    // Big enough that writing costs a system call per few hundred rows, small beside any list.
    constexpr qsizetype pieceSize = 64 * 1024;
    const bool script = isShellScript(settings);
    // A shell reads a carriage return as part of the last word of a line.
    const QByteArray end = script ? "\n" : "\r\n";
    QByteArray piece;
    piece.reserve(pieceSize + 4096);
    const auto handOver = [&] {
        const bool taken = sink(piece);
        piece.resize(0); // keeps the room for the next piece
        return taken;
    };
    // Paths in a script keep their raw bytes; every other text is the list's own.
    const auto add = [&](const QString& line) {
        piece += bytesOfName(line);
        piece += end;
        return piece.size() < pieceSize || handOver();
    };
    int written = 0;
    const auto finish = [&](bool done) {
        if (count)
            *count = written;
        return done;
    };
    for (const QString& line : settings.prefix) {
        if (!add(line))
            return finish(false);
    }
    if (settings.header && settings.format != ExportSettings::Xml && !script) {
        if (!add(exportHeaderLine(settings)))
            return finish(false);
    }
    const std::vector<bool> keeps = script ? rowsScriptKeeps(rows) : std::vector<bool>();
    for (int row = 0; row < rows.count(); ++row) {
        if (settings.onlyMarked && !rows.isMarked(row))
            continue;
        if (!add(script ? scriptLine(rows, row, settings.lineTemplate, keeps[size_t(row)])
                        : exportLine(rows, row, settings)))
            return finish(false);
        ++written;
        if (stop && written % 1024 == 0 && stop->load())
            return finish(false);
    }
    for (const QString& line : settings.postfix) {
        if (!add(line))
            return finish(false);
    }
    if (stop && stop->load())
        return finish(false);
    return finish(handOver());
}

QByteArray exportBytes(const ExportRows& rows, const ExportSettings& settings, int* count)
{
    QByteArray bytes;
    streamExport(
        rows, settings,
        [&bytes](const QByteArray& piece) {
            bytes += piece;
            return true;
        },
        count);
    return bytes;
}

QString exportPathProblem(const QString& path)
{
    const QFileInfo target(path);
    if (target.isDir())
        return Text::tr("这是一个文件夹，不是文件。");
    // The nearest part of the path that exists tells why the rest cannot be reached.
    const QString folder = target.absolutePath();
    QString existing = folder;
    while (!QFileInfo::exists(existing)) {
        const QString up = QFileInfo(existing).absolutePath();
        if (up == existing)
            break;
        existing = up;
    }
    if (!QFileInfo(existing).isDir())
        return Text::tr("“%1” 是一个文件，不是文件夹。").arg(existing);
    if (existing != folder) {
        // A folder that cannot be searched hides whether the rest exists.
        if (::access(bytesOfName(existing).constData(), X_OK) != 0)
            return Text::tr("没有打开文件夹 “%1” 的权限。").arg(existing);
        return Text::tr("文件夹 “%1” 不存在。").arg(folder);
    }
    if (::access(bytesOfName(folder).constData(), W_OK | X_OK) != 0)
        return errno == EROFS ? Text::tr("文件夹 “%1” 在只读的文件系统上。").arg(folder)
                              : Text::tr("没有写入文件夹 “%1” 的权限。").arg(folder);
    // The new file replaces the old one only where the old one may be written.
    if (target.exists() && ::access(bytesOfName(path).constData(), W_OK) != 0)
        return Text::tr("此文件是只读的。");
    return QString();
}

QString exportErrorText(const QString& path, const QString& reason)
{
    return Text::tr("写入文件时发生错误") + path + u": "_s + u"\r\n"_s + Text::tr("原因: ") + reason;
}

ExportOutcome writeExport(const ExportRows& rows, const ExportSettings& settings, const std::atomic<bool>* stop)
{
    ExportOutcome outcome;
    const auto failure = [&](const QString& error) {
        outcome.error = error;
        outcome.count = 0;
        return outcome;
    };
    if (const QString problem = exportPathProblem(settings.path); !problem.isEmpty())
        return failure(problem);
    // Unbuffered: a write Qt buffers and flushes at commit can fail (a full disk) and still
    // commit, leaving an empty file reported as written. Until the commit the new content has
    // a temporary name: a failure or a stop leaves no part of it behind.
    QSaveFile file(settings.path);
    const auto writeFailure = [&] {
        return failure(file.error() == QFileDevice::ResourceError ? Text::tr("磁盘空间不足。") : file.errorString());
    };
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return writeFailure();
    const auto put = [&file](const QByteArray& piece) { return file.write(piece) == piece.size(); };
    if (settings.append && QFile::exists(settings.path)) {
        QFile old(settings.path);
        if (!old.open(QIODevice::ReadOnly))
            return failure(old.errorString());
        for (;;) {
            const QByteArray piece = old.read(1 << 20);
            if (old.error() != QFileDevice::NoError)
                return failure(old.errorString());
            if (piece.isEmpty())
                break;
            if (!put(piece))
                return writeFailure();
        }
    }
    if (!streamExport(rows, settings, put, &outcome.count, stop)) {
        if (stop && stop->load()) {
            outcome.count = 0;
            outcome.stopped = true;
            return outcome;
        }
        return writeFailure();
    }
    if (!file.commit())
        return writeFailure();
    return outcome;
}
