/*
 * Tests list export. Rows of a ResultsModel are wrapped in ModelExportRows and written by
 * exportBytes, streamExport or writeExport as delimited text, quoted CSV, HTML, XML, a print page
 * or a shell script. Golden files are compared byte for byte, both in memory and on disk, and also
 * when the output is appended to an existing file. Other tests check that a stopped or failed
 * write leaves the old file whole and that removal scripts run under sh delete exactly the marked
 * files and never a kept or protected copy. The last group checks that ExportChoices stores and
 * restores its settings per format through SettingsStore.
 */
#include "common/FileName.h"
#include "common/ZipPath.h"
#include "options/SettingsStore.h"
#include "results/ExportChoices.h"
#include "results/ListExport.h"
#include "results/ModelExportRows.h"
#include "results/ResultsModel.h"
#include "support/ListedRow.h"
#include "support/TempTree.h"

#include <QDir>
#include <QLocale>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <fcntl.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

// Needed so ExportSettings can be a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(ExportSettings)

namespace {

// Splits the full path at its last slash: "/data/c/x.txt" gives path "/data/c/" and file "x.txt".
// type is the text after the last dot, so "x.tar.gz" gives "gz" and a name without a dot gives the
// whole name. Date and checksum are fixed so that golden files stay stable.
ResultRow row(int set, int inum, const QString& full, int64_t size, bool mark = false)
{
    ResultRow r;
    r.set = set;
    r.memberNumber = inum;
    r.fullPath = full;
    r.path = full.left(full.lastIndexOf(u'/') + 1);
    r.file = full.mid(full.lastIndexOf(u'/') + 1);
    r.type = r.file.section(u'.', -1);
    r.size = r.diskSize = size;
    r.date = QDateTime(QDate(2024, 3, 5), QTime(6, 7, 8));
    r.checksum = u"0A0B0C0D"_s;
    r.mark = mark;
    return r;
}

// One small list holding every kind of name and row the formats treat apart: blanks, commas,
// quotes, markup, a line break, a tab, a control character and bytes that are not UTF-8 in
// names; an archive member; marked, bold and protected rows; a set with no bold row; an empty
// attribute, a checksum that is no CRC and a row without a date.
void fillMixedList(ResultsModel& model)
{
    ResultRow member;
    member.set = 3;
    member.memberNumber = 2;
    member.isArchiveMember = true;
    member.archive = u"/data/z.zip"_s;
    member.fullPath = u"/data/z.zip/docs/m.txt"_s;
    member.path = zipDisplayName(u"/data/z.zip/docs/"_s);
    member.file = u"m.txt"_s;
    member.type = u"txt"_s;
    member.size = 33;
    member.diskSize = 12;
    member.date = QDateTime(QDate(2019, 1, 2), QTime(23, 59, 1));
    member.checksum = u"89ABCDEF"_s;
    member.mark = true;
    // The tweaks below address rows by position in this list, with the archive member at index 7,
    // so inserting a row shifts them.
    QList<ResultRow> rows = {row(1, 1, u"/data/a b/x, \"y\".txt"_s, 126824, true),
                             row(1, 2, u"/data/c/x, \"y\".txt"_s, 126824),
                             row(1, 3, u"/data/p/<b>&amp;.txt"_s, 126824, true),
                             row(2, 1, u"/data/d/new\nline.txt"_s, 5, true),
                             row(2, 2, nameFromBytes("/data/e/raw\xff\xfe.bin"), 5),
                             row(2, 3, u"/data/f/'q'\u0001\tx.txt"_s, 5),
                             row(3, 1, u"/data/g/  two  spaces"_s, 33),
                             member,
                             row(4, 1, u"/data/h/-rf"_s, 4096),
                             row(4, 2, u"/data/i/$(id).tar.gz"_s, 4096, true)};
    rows[1].attributes = u"R"_s;
    rows[2].isProtected = true;
    rows[3].date = QDateTime(QDate(2024, 11, 30), QTime(0, 0, 0));
    rows[5].checksum = u"00000000"_s;
    // A default QDateTime is invalid, which gives the row without a date.
    rows[6].date = QDateTime();
    rows[8].diskSize = 8192;
    rows[9].attributes = u"AH"_s;
    model.appendRows(rows);
    // setKept takes one flag per row in the current order, so the sort by set must come first;
    // with only index 1 set, sets 2 to 4 have no bold row.
    model.sortAscending(ResultColumn::Set);
    std::vector<bool> kept(size_t(model.rowCount()), false);
    kept[1] = true; // set 1's second row is bold
    model.setKept(kept);
}

// Exported text ends lines with CRLF, so splitting there and dropping the empty piece after the
// last break gives one entry per line.
QStringList linesOf(const QByteArray& bytes)
{
    QStringList lines = QString::fromUtf8(bytes).split(u"\r\n"_s);
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// Runs a script with sh inside the tree, as a person would: its exit code and error output.
std::pair<int, QByteArray> runScript(const TempTree& tree, const QString& script)
{
    QProcess sh;
    sh.setWorkingDirectory(tree.root());
    sh.start(u"sh"_s, {script});
    // A script that hangs past waitForFinished's timeout reports -1 with a message, so the
    // caller's exit-code check fails visibly.
    if (!sh.waitForFinished())
        return {-1, "sh did not finish"};
    return {sh.exitCode(), sh.readAllStandardError()};
}

// The window's settings for a format with its ready-made framing and every field.
ExportSettings framedSettings(ExportSettings::Format format, int rows = ExportChoices::AllRows, bool altColors = false)
{
    ExportChoices choices;
    choices.format = format;
    // loadTemplate fills in the format's ready-made framing first; the row choice and the all-true
    // fields then override it.
    choices.loadTemplate();
    choices.rows = rows;
    choices.fields.fill(true);
    return choices.settings(altColors);
}

} // namespace

class TestListExport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The dates of the expected files are written as the program writes them on a C system.
        QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    }

    // Every format against the bytes it has always written for one small list, in memory (the
    // command line's output) and to a file.
    void everyFormatWritesTheBytesItAlwaysHas_data()
    {
        QTest::addColumn<QString>("expected"); // a file of tests/results/export
        QTest::addColumn<ExportSettings>("settings");
        QTest::addColumn<bool>("byName");        // the list sorted by name, not by set
        QTest::addColumn<QByteArray>("oldFile"); // appended to
        // The expected exported row count: 10 for every row and 5 for the marked ones.
        QTest::addColumn<int>("rows");

        // Only the fields are set; every other choice keeps its default, which is the plain
        // tab-delimited text with a header.
        ExportSettings text;
        text.fields = defaultExportFields();
        QTest::newRow("the delimited text of the first-use fields has a header and bare values")
            << u"text.txt"_s << text << false << QByteArray() << 10;
        ExportSettings csv = text;
        csv.delimiter = u","_s;
        csv.quoted = true;
        QTest::newRow("comma-separated values are quoted as the command line writes them")
            << u"quoted.csv"_s << csv << false << QByteArray() << 10;
        QTest::newRow("an HTML page with every field is coloured by set")
            << u"page.htm"_s << framedSettings(ExportSettings::Html) << false << QByteArray() << 10;
        QTest::newRow("an HTML page of the list sorted by name is coloured by even and odd sets")
            << u"page-by-name.htm"_s << framedSettings(ExportSettings::Html, ExportChoices::AllRows, true) << true
            << QByteArray() << 10;
        QTest::newRow("an XML document with every field escapes markup and control characters")
            << u"list.xml"_s << framedSettings(ExportSettings::Xml) << false << QByteArray() << 10;
        QTest::newRow("a shell script of all rows leaves the kept and protected copies as comments")
            << u"all.sh"_s << framedSettings(ExportSettings::List) << false << QByteArray() << 10;
        QTest::newRow("a shell script of the marked rows")
            << u"marked.sh"_s << framedSettings(ExportSettings::List, ExportChoices::MarkedRows) << false
            << QByteArray() << 5;
        QTest::newRow("a print page of the marked rows")
            << u"marked-print.htm"_s << framedSettings(ExportSettings::Print, ExportChoices::MarkedRows) << false
            << QByteArray() << 5;
        ExportSettings own = text;
        own.fields = {ResultColumn::Crc, ResultColumn::Size, ResultColumn::Date, ResultColumn::FullPath};
        // %ALIGN% in the delimiter and %CLASS% in the template are filled per column and per row,
        // and %DATA% appears twice, so each row's data is written twice.
        own.delimiter = u" |%ALIGN%| "_s;
        own.prefix = {u"前缀"_s, QString()};
        own.lineTemplate = u"[%CLASS%] %DATA% (%DATA%)"_s;
        own.postfix = {u"后缀"_s};
        QTest::newRow("a frame of one's own repeats the data and names alignment classes in the delimiter")
            << u"framed.txt"_s << own << false << QByteArray() << 10;
        ExportSettings bare = text;
        bare.fields = {ResultColumn::Attributes, ResultColumn::File, ResultColumn::Set};
        bare.lineTemplate.clear();
        bare.header = false;
        // Only the five marked rows, with no header and no line template, after the old content
        // given below.
        bare.onlyMarked = true;
        bare.append = true;
        QTest::newRow("marked rows' bare data appended after the old content")
            << u"appended.txt"_s << bare << false << QByteArray("old line\r\n") << 5;
    }

    void everyFormatWritesTheBytesItAlwaysHas()
    {
        QFETCH(QString, expected);
        QFETCH(ExportSettings, settings);
        QFETCH(bool, byName);
        QFETCH(QByteArray, oldFile);
        QFETCH(int, rows);
        ResultsModel model;
        fillMixedList(model);
        if (byName)
            model.sortByColumn(ResultColumn::File);
        // GEMELLOSCAN_EXPORT_DATA is a compile-time string naming the directory that holds the
        // golden files.
        QFile golden(QStringLiteral(GEMELLOSCAN_EXPORT_DATA "/") + expected);
        QVERIFY2(golden.open(QIODevice::ReadOnly), qPrintable(golden.fileName()));
        const QByteArray bytes = golden.readAll();

        int count = 0;
        QCOMPARE(exportBytes(ModelExportRows(model), settings, &count), bytes);
        QCOMPARE(count, rows);
        TempTree tree;
        settings.path = tree.path(u"out"_s);
        if (!oldFile.isEmpty())
            tree.file(u"out"_s, oldFile);
        const ExportOutcome written = writeExport(ModelExportRows(model), settings);
        QVERIFY2(written.error.isEmpty(), qPrintable(written.error));
        QCOMPARE(written.count, rows);
        // The file must equal the old content followed by the in-memory bytes, so appending adds
        // exactly what exportBytes produced; where oldFile is empty, this is a plain replacement.
        QCOMPARE(tree.read(u"out"_s), oldFile + bytes);
    }

    // A long list reaches its sink in several pieces, in order, and a sink that refuses a piece
    // ends the export there.
    void aLongListIsHandedOverInPieces()
    {
        ResultsModel model;
        QList<ResultRow> rows;
        // Row i goes to set (i + 1) / 2 as member 2 - i % 2: i = 1 and i = 2 form set 1, i = 3
        // starts set 2, giving 1500 pairs.
        for (int i = 1; i <= 3000; ++i)
            rows.append(row((i + 1) / 2, 2 - i % 2, u"/a/%1/file.txt"_s.arg(i), i));
        model.appendRows(rows);
        const ExportSettings html = framedSettings(ExportSettings::Html);
        QList<QByteArray> pieces;
        int count = 0;
        QVERIFY(streamExport(
            ModelExportRows(model), html,
            [&pieces](const QByteArray& piece) {
                pieces.append(piece);
                return true;
            },
            &count));
        QCOMPARE(count, 3000);
        // More than two pieces shows that the output was split, and joining them must give the
        // one-shot bytes exactly.
        QVERIFY(pieces.size() > 2);
        QCOMPARE(pieces.join(), exportBytes(ModelExportRows(model), html));

        int taken = 0;
        QVERIFY(!streamExport(
            ModelExportRows(model), html, [&taken](const QByteArray&) { return ++taken < 2; }, &count));
        QCOMPARE(taken, 2);
        QVERIFY(count < 3000);
    }

    // Told to stop, the export leaves the place as it found it: no file, or the old one whole.
    void aStoppedExportLeavesNoPartOfItsFile_data()
    {
        QTest::addColumn<QByteArray>("oldFile");
        QTest::addColumn<bool>("append");
        QTest::newRow("a new file is never made") << QByteArray() << false;
        QTest::newRow("a file to replace stays as it was") << QByteArray("old\r\n") << false;
        QTest::newRow("a file to append to stays as it was") << QByteArray("old\r\n") << true;
    }

    void aStoppedExportLeavesNoPartOfItsFile()
    {
        QFETCH(QByteArray, oldFile);
        QFETCH(bool, append);
        ResultsModel model;
        fillMixedList(model);
        TempTree tree;
        ExportSettings settings = framedSettings(ExportSettings::Html);
        settings.path = tree.path(u"out.htm"_s);
        settings.append = append;
        if (!oldFile.isEmpty())
            tree.file(u"out.htm"_s, oldFile);
        // The stop flag is already set when writeExport begins, so no row is written.
        const std::atomic<bool> stop{true};
        const ExportOutcome outcome = writeExport(ModelExportRows(model), settings, &stop);
        QVERIFY(outcome.stopped);
        QVERIFY(outcome.error.isEmpty());
        QCOMPARE(outcome.count, 0);
        // QDir::Hidden is included so a hidden temporary file left behind would also show up.
        QCOMPARE(QDir(tree.root()).entryList(QDir::Files | QDir::Hidden),
                 oldFile.isEmpty() ? QStringList() : QStringList{u"out.htm"_s});
        if (!oldFile.isEmpty())
            QCOMPARE(tree.read(u"out.htm"_s), oldFile);
    }

    void theDefaultTextExportHasAHeaderAndPlainNumbers()
    {
        ResultsModel model;
        model.appendRows({row(1, 1, u"/a/x, y.txt"_s, 126824), row(1, 2, u"/b/x, y.txt"_s, 126824),
                          row(2, 1, u"/a/z.txt"_s, 5), row(2, 2, u"/b/z.txt"_s, 5, true)});
        model.sortAscending(ResultColumn::Set);
        TempTree tree;
        ExportSettings settings;
        settings.fields = {ResultColumn::Set,  ResultColumn::Path,     ResultColumn::File, ResultColumn::Type,
                           ResultColumn::Size, ResultColumn::DiskSize, ResultColumn::Date, ResultColumn::Crc};
        settings.path = tree.path(u"out.txt"_s);
        const ExportOutcome written = writeExport(ModelExportRows(model), settings);
        QVERIFY2(written.error.isEmpty(), qPrintable(written.error));
        QCOMPARE(written.count, 4);
        const QStringList lines = linesOf(tree.read(u"out.txt"_s));
        QCOMPARE(lines.size(), 5);
        QCOMPARE(lines[0], u"组\t路径\t文件名称\t类型\t大小(KB)\t占用空间(KB)\t修改时间\tCRC"_s);
        // The size appears as the plain number 126824, with no grouping, and a name with a comma
        // stays bare under a tab delimiter.
        QVERIFY2(lines[1].startsWith(u"1\t/a/\tx, y.txt\ttxt\t126824\t126824\t"_s), qPrintable(lines[1]));
        QVERIFY(lines[1].endsWith(u"\t0A0B0C0D"_s));
        QVERIFY(!lines[1].contains(u"  "_s)); // the date's double spaces are single

        // A comma delimiter leaves names with commas unquoted; only the marked row, appended.
        settings.delimiter = u","_s;
        settings.fields = {ResultColumn::Set, ResultColumn::File};
        settings.onlyMarked = true;
        settings.append = true;
        settings.prefix = {u"before"_s};
        settings.postfix = {u"after"_s};
        // Only z.txt, set 2's second row, is marked, so exactly one row is written.
        QCOMPARE(writeExport(ModelExportRows(model), settings).count, 1);
        const QStringList appended = linesOf(tree.read(u"out.txt"_s));
        // After the five old lines come the prefix, the header in the new delimiter, the one row
        // and the postfix, each on its own line.
        QCOMPARE(appended.mid(5), QStringList({u"before"_s, u"组,文件名称"_s, u"2,z.txt"_s, u"after"_s}));
        QCOMPARE(appended.mid(0, 5), lines); // the old content stays in front
    }

    void templatesGetRowClassesAndAlignment()
    {
        ResultsModel model;
        model.appendRows({row(5, 1, u"/a/<b>&.txt"_s, 7), row(5, 2, u"/b/<b>&.txt"_s, 7), row(6, 1, u"/c/q.txt"_s, 9),
                          row(6, 2, u"/d/q.txt"_s, 9)});
        model.sortAscending(ResultColumn::Set);
        ExportSettings html;
        html.format = ExportSettings::Html;
        html.fields = {ResultColumn::Set, ResultColumn::File, ResultColumn::Size, ResultColumn::Date};
        // The header shows what %ALIGN% expands to: " class=rad" before the size, " class=dat"
        // before the date, and nothing before the text columns.
        html.delimiter = u"</td><td%ALIGN%>"_s;
        html.lineTemplate = u"<tr class=%CLASS%><td>%DATA%</td></tr>"_s;
        QCOMPARE(
            exportHeaderLine(html),
            u"<tr class=header><td>组</td><td>文件名称</td><td class=rad>大小(KB)</td><td class=dat>修改时间</td></tr>"_s);
        // Row 0 belongs to set 5 yet gets class set1, and the markup in its name is escaped.
        const QString line = exportLine(ModelExportRows(model), 0, html);
        QVERIFY2(line.startsWith(
                     u"<tr class=set1><td>5</td><td>&lt;b&gt;&amp;.txt</td><td class=rad>7</td><td class=dat>"_s),
                 qPrintable(line));

        // Sorted by name, no colour for every order, alternating colours: by set number.
        html.altColors = true;
        model.sortByColumn(ResultColumn::File);
        // Once sorted by name, set colours are off; with altColors, the class follows the parity
        // of the set number, set2 for 6 and set3 for 5.
        QVERIFY(!model.setColorsOn());
        for (int r = 0; r < model.rowCount(); ++r)
            QVERIFY(exportLine(ModelExportRows(model), r, html)
                        .startsWith(model.setOf(r) % 2 == 0 ? u"<tr class=set2>"_s : u"<tr class=set3>"_s));
    }

    void xmlHasTaggedFieldsAndNoHeader()
    {
        ResultsModel model;
        model.appendRows({row(1, 1, u"/a & b/x.txt"_s, 1), row(1, 2, u"/c/x.txt"_s, 1)});
        TempTree tree;
        ExportSettings xml;
        xml.format = ExportSettings::Xml;
        xml.fields = {ResultColumn::Set, ResultColumn::Path, ResultColumn::Size};
        // With no template, each row is one line of tags named after the column headers, with no
        // header line.
        xml.lineTemplate = QString();
        xml.path = tree.path(u"out.xml"_s);
        QCOMPARE(writeExport(ModelExportRows(model), xml).count, 2);
        QCOMPARE(linesOf(tree.read(u"out.xml"_s)),
                 QStringList({u"<组>1</组><路径>/a &amp; b/</路径><大小kb>1</大小kb>"_s,
                              u"<组>1</组><路径>/c/</路径><大小kb>1</大小kb>"_s}));
    }

    void theXmlTemplateMakesADocumentXmllintAccepts()
    {
        // Skipped rather than failed where xmllint is absent.
        if (QStandardPaths::findExecutable(u"xmllint"_s).isEmpty())
            QSKIP("xmllint is not installed");
        ResultsModel model;
        model.appendRows({row(1, 1, u"/a & <b>/\"q\".txt"_s, 1), row(1, 2, u"/c/'x'\u0001\u001b.txt"_s, 1)});
        TempTree tree;
        ExportChoices choices;
        choices.format = ExportSettings::Xml;
        choices.loadTemplate();
        choices.path = tree.path(u"out.xml"_s);
        choices.fields.fill(true);
        QCOMPARE(writeExport(ModelExportRows(model), choices.settings(false)).count, 2);
        QProcess lint;
        // --noout makes xmllint only check the document, so exit code 0 means it is well-formed.
        lint.start(u"xmllint"_s, {u"--noout"_s, choices.path});
        QVERIFY(lint.waitForFinished());
        QVERIFY2(lint.exitCode() == 0, lint.readAllStandardError().constData());
        const QString text = QString::fromUtf8(tree.read(u"out.xml"_s));
        QVERIFY(text.contains(u"<大小kb>1</大小kb><占用空间kb>1</占用空间kb>"_s));
        QVERIFY(text.contains(u"<完整路径>/a &amp; &lt;b&gt;/&quot;q&quot;.txt</完整路径>"_s));
        QVERIFY(text.contains(u"<文件名称>'x'\\x01\\x1B.txt</文件名称>"_s)); // no control character in XML
    }

    // Any name is one argument of rm: blanks, quotes, a newline, a leading dash, a command
    // substitution, bytes that are not UTF-8. Only the marked files go.
    void theShellScriptRemovesExactlyTheMarkedFiles()
    {
        TempTree tree;
        // Each name is made twice: the copy in d/ is marked as member 2 and must go, while the
        // copy in e/ is member 1 and must stay.
        const QStringList hostile = {u"new\nline.txt"_s, u"it's.txt"_s,    u"-rf"_s,    u"$(touch pwned).txt"_s,
                                     u"a  b.txt"_s,      u"back\\slash"_s, u"`id`;x"_s, u"--"_s};
        QList<ResultRow> rows;
        QStringList kept;
        QStringList removed;
        int set = 0;
        for (const QString& name : hostile) {
            ++set;
            const QString gone = tree.file(u"d/"_s + name, "x");
            const QString stays = tree.file(u"e/"_s + name, "x");
            rows.append(listedRow(stays, set, 1));
            rows.append(listedRow(gone, set, 2));
            rows.last().mark = true;
            removed.append(gone);
            kept.append(stays);
        }
        // This name is made through ::open with the bytes from bytesOfName, not through Qt's file
        // name encoding, so the file on disk carries the raw bytes.
        const QString raw = nameFromBytes(QFile::encodeName(tree.root()) + "/d/raw\xff\xfe.bin");
        const int fd = ::open(bytesOfName(raw).constData(), O_CREAT | O_WRONLY, 0644);
        QVERIFY(fd >= 0);
        ::close(fd);
        rows.append(listedRow(tree.file(u"e/raw.bin"_s, "x"), ++set, 1));
        rows.append(listedRow(raw, set, 2));
        rows.last().mark = true;
        kept.append(tree.path(u"e/raw.bin"_s));
        ResultsModel model;
        model.appendRows(rows);

        ExportChoices choices;
        choices.format = ExportSettings::List;
        choices.loadTemplate();
        choices.rows = ExportChoices::MarkedRows;
        choices.path = tree.path(u"remove.sh"_s);
        const ExportSettings settings = choices.settings(false);
        QVERIFY(isShellScript(settings));
        // One rm per marked row: the eight names plus the raw-byte file.
        QCOMPARE(writeExport(ModelExportRows(model), settings).count, int(hostile.size()) + 1);
        const QByteArray script = tree.read(u"remove.sh"_s);
        // The script uses bare line feeds; a CR would reach sh as part of each name.
        QVERIFY(!script.contains('\r'));
        QVERIFY(script.startsWith(u"# 警告: 此脚本直接删除下列文件，不经过 Gemelloscan 的任何检查"_s.toUtf8()));

        const auto [exitCode, errors] = runScript(tree, choices.path);
        QVERIFY2(exitCode == 0, errors.constData());
        for (const QString& path : std::as_const(removed))
            QVERIFY2(!QFileInfo::exists(path), qPrintable(path));
        // access with the raw bytes checks that the non-UTF-8 file is gone, as QFileInfo could not
        // name it reliably.
        QVERIFY(::access(bytesOfName(raw).constData(), F_OK) != 0);
        for (const QString& path : std::as_const(kept))
            QVERIFY2(QFileInfo::exists(path), qPrintable(path));
        // No "pwned" file means neither "$(touch pwned)" nor a backtick name ran as a command.
        QVERIFY(!QFileInfo::exists(tree.path(u"pwned"_s)));
        QVERIFY(QFileInfo::exists(tree.path(u"d"_s))); // "-rf" took no folder with it
    }

    // Whatever rows the script covers, each set's kept copy (its bold row, else its first row)
    // and every protected file are comment lines, never an rm. The bold file's name holds a
    // newline, which must not end its comment. In the list: set 1 a1 marked, a2 bold, a3
    // marked, a4 protected and marked; set 2 (no bold row) b1 and b2 marked, b3 protected.
    void theScriptNeverRemovesAKeptOrProtectedCopy_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<QStringList>("comments");
        QTest::addColumn<QStringList>("removed");
        QTest::newRow("all rows: the bold, the first of a set without one and the protected rows stay")
            << int(ExportChoices::AllRows) << QStringList{u"a2\ntouch pwned"_s, u"a4"_s, u"b1"_s, u"b3"_s}
            << QStringList{u"a1"_s, u"a3"_s, u"b2"_s};
        QTest::newRow("marked rows: a marked first row of a set without a bold row and a marked protected row stay")
            << int(ExportChoices::MarkedRows) << QStringList{u"a4"_s, u"b1"_s}
            << QStringList{u"a1"_s, u"a3"_s, u"b2"_s};
    }

    void theScriptNeverRemovesAKeptOrProtectedCopy()
    {
        QFETCH(int, rows);
        QFETCH(QStringList, comments);
        QFETCH(QStringList, removed);
        // Mirrors the list in the comment above; kept marks the bold row.
        struct Listed
        {
            QString name;
            int set;
            bool mark;
            bool kept;
            bool isProtected;
        };
        const QList<Listed> listed = {{u"a1"_s, 1, true, false, false}, {u"a2\ntouch pwned"_s, 1, false, true, false},
                                      {u"a3"_s, 1, true, false, false}, {u"a4"_s, 1, true, false, true},
                                      {u"b1"_s, 2, true, false, false}, {u"b2"_s, 2, true, false, false},
                                      {u"b3"_s, 2, false, false, true}};
        TempTree tree;
        QList<ResultRow> found;
        std::vector<bool> kept;
        for (const Listed& file : listed) {
            // The member number is the row's position in the list, counting from 1.
            found.append(listedRow(tree.file(u"d/"_s + file.name, "x"), file.set, int(found.size()) + 1));
            found.last().mark = file.mark;
            found.last().isProtected = file.isProtected;
            kept.push_back(file.kept);
        }
        ResultsModel model;
        model.appendRows(found);
        model.setKept(kept);

        ExportChoices choices;
        choices.format = ExportSettings::List;
        choices.loadTemplate();
        choices.rows = rows;
        choices.path = tree.path(u"remove.sh"_s);
        const ExportOutcome written = writeExport(ModelExportRows(model), choices.settings(false));
        QVERIFY2(written.error.isEmpty(), qPrintable(written.error));
        QStringList commented;
        // A newline in a name is shown as \n in its comment line. Were it written raw, "touch
        // pwned" would start a line of its own and run. The trailing quote in the match stops one
        // name from matching a longer one.
        for (const QString& line : QString::fromUtf8(tree.read(u"remove.sh"_s)).split(u'\n')) {
            for (const Listed& file : listed) {
                const QString shown = QString(file.name).replace(u'\n', u"\\n"_s);
                if (line.startsWith(u'#') && line.contains(u"/d/"_s + shown + u'\''))
                    commented.append(file.name);
            }
        }
        QCOMPARE(commented, comments);

        const auto [exitCode, errors] = runScript(tree, choices.path);
        QVERIFY2(exitCode == 0, errors.constData());
        for (const ResultRow& file : std::as_const(found))
            QVERIFY2(QFileInfo::exists(file.fullPath) != removed.contains(file.file), qPrintable(file.fullPath));
        // Only d and the script remain, so the name holding "touch pwned" made no file.
        QCOMPARE(QDir(tree.root()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList({u"d"_s, u"remove.sh"_s}));
    }

    void aFailedWriteLeavesTheOldFileAsItWas()
    {
        TempTree tree;
        // smallDisk mounts a 64k tmpfs and returns an empty path where that is not possible.
        const QString mount = tree.smallDisk(u"small"_s, u"64k"_s);
        if (mount.isEmpty())
            QSKIP("no tmpfs can be mounted here");
        // 40000 old bytes leave too little of the 64k disk for 400 rows with every field, so the
        // export must fail.
        const QByteArray old(40000, 'o');
        QFile existing(mount + u"/list.txt"_s);
        QVERIFY(existing.open(QIODevice::WriteOnly) && existing.write(old) == old.size());
        existing.close();
        ResultsModel model;
        QList<ResultRow> rows;
        for (int i = 1; i <= 400; ++i)
            rows.append(row(i, 1, u"/a/%1.txt"_s.arg(i), i));
        model.appendRows(rows);
        ExportSettings text;
        text.fields = exportFieldOrder();
        text.path = existing.fileName();
        // Whether replacing or appending, the failure must report an error and zero rows, and
        // leave the old bytes exactly as they were.
        for (bool append : {false, true}) {
            text.append = append;
            const ExportOutcome failed = writeExport(ModelExportRows(model), text);
            QVERIFY(!failed.error.isEmpty());
            QCOMPARE(failed.count, 0);
            QVERIFY(existing.open(QIODevice::ReadOnly));
            QCOMPARE(existing.readAll(), old);
            existing.close();
        }
    }

    // Each format keeps its own choices; one never stored keeps what the wizard shows, but
    // the print format starts from its page; an empty frame stored stays empty.
    void eachFormatRestoresItsOwnChoices()
    {
        TempTree tree;
        // The user settings are redirected into the temporary tree so that the test never touches
        // real configuration.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, tree.path(u"config"_s));
        SettingsStore store;
        ExportChoices html;
        html.format = ExportSettings::Html;
        html.prefix = {u"<table>"_s};
        html.delimiter = ExportChoices::Other;
        html.otherDelimiter = u" | "_s;
        html.fields = QList<bool>(exportFields().size(), false);
        html.fields[3] = true;
        html.path = u"/tmp/x.htm"_s;
        // saveFormat stores the per-format choices and saveOptions stores the shared ones,
        // including the current format that restoreOptions brings back.
        html.saveFormat(store);
        html.saveOptions(store);

        ExportChoices text;
        text.format = ExportSettings::Text;
        // An empty prefix is stored and must come back empty, not as a default.
        text.prefix.clear();
        text.saveFormat(store);

        ExportChoices wizard;
        wizard.restoreOptions(store);
        QCOMPARE(wizard.format, int(ExportSettings::Html));
        wizard.restoreFormat(store);
        QCOMPARE(wizard.prefix, QStringList{u"<table>"_s});
        QCOMPARE(wizard.delimiterText(), u" | "_s); // blanks kept
        QCOMPARE(wizard.settings(false).fields, QList<int>{ResultColumn::File});
        wizard.format = ExportSettings::Text;
        wizard.restoreFormat(store);
        QVERIFY(wizard.prefix.isEmpty()); // not the web page's
        QCOMPARE(wizard.settings(false).fields, defaultExportFields());
        // The restored Text choices carry an empty path, which replaces whatever the wizard held.
        QCOMPARE(wizard.path, QString());

        wizard.format = ExportSettings::Xml; // never stored: the wizard's values stay
        wizard.path = u"/tmp/kept.xml"_s;
        wizard.restoreFormat(store);
        QCOMPARE(wizard.path, u"/tmp/kept.xml"_s);
        // Print was never stored either, yet it starts from its page template, with its table,
        // opening in the default viewer and the default print file.
        wizard.format = ExportSettings::Print;
        wizard.restoreFormat(store);
        QVERIFY(wizard.prefix.join(u'\n').contains(u"<table>"_s));
        QCOMPARE(wizard.after, int(ExportChoices::OpenWithDefault));
        QCOMPARE(wizard.path, ExportChoices::defaultPrintFile());
    }

    void anEmptyFirstFieldStillTakesItsPlace()
    {
        ResultsModel model;
        ResultRow r = row(1, 1, u"/a/x.txt"_s, 1);
        r.attributes.clear();
        model.appendRows({r});
        ExportSettings text;
        text.fields = {ResultColumn::Attributes, ResultColumn::File};
        // The empty attribute still yields its column, so the line begins with the delimiter.
        QCOMPARE(exportLine(ModelExportRows(model), 0, text), u"\tx.txt"_s);
    }

    void aFileThatCannotBeWrittenIsReported()
    {
        ResultsModel model;
        model.appendRows({row(1, 1, u"/a/x.txt"_s, 1), row(1, 2, u"/b/x.txt"_s, 1)});
        TempTree tree;
        ExportSettings text;
        text.fields = {ResultColumn::File};
        // The folder does not exist, so the file cannot be created: an error and zero rows.
        text.path = tree.path(u"missing/out.txt"_s);
        const ExportOutcome failed = writeExport(ModelExportRows(model), text);
        QVERIFY(!failed.error.isEmpty());
        QCOMPARE(failed.count, 0);
    }
};

QTEST_GUILESS_MAIN(TestListExport)
#include "TestListExport.moc"
