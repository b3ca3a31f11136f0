#include "options/Options.h"
#include "results/ListExport.h"
#include "results/ModelExportRows.h"
#include "results/ResultsModel.h"
#include "support/TempTree.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

ResultRow row(int set, int inum, const QString& full, int64_t size, bool mark = false)
{
    ResultRow r;
    r.set = set;
    r.inum = inum;
    r.full = full;
    r.path = full.left(full.lastIndexOf(u'/') + 1);
    r.file = full.mid(full.lastIndexOf(u'/') + 1);
    r.type = r.file.section(u'.', -1);
    r.size = r.dsiz = size;
    r.date = QDateTime(QDate(2024, 3, 5), QTime(6, 7, 8));
    r.csum = u"0A0B0C0D"_s;
    r.mark = mark;
    return r;
}

QStringList linesOf(const QByteArray& bytes)
{
    QStringList lines = QString::fromUtf8(bytes).split(u"\r\n"_s);
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

class TestListExport : public QObject
{
    Q_OBJECT

    Options m_options;

private slots:
    void theDefaultTextExportHasAHeaderAndPlainNumbers()
    {
        ResultsModel model(m_options);
        model.appendRows({row(1, 1, u"/a/x, y.txt"_s, 126824), row(1, 2, u"/b/x, y.txt"_s, 126824),
                          row(2, 1, u"/a/z.txt"_s, 5), row(2, 2, u"/b/z.txt"_s, 5, true)});
        model.sortAscending(FRC_sett);
        TempTree tree;
        ExportSettings settings;
        settings.fields = {FRC_sett, FRC_path, FRC_file, FRC_type, FRC_size, FRC_dsiz, FRC_date, FRC_csum};
        settings.path = tree.path(u"out.txt"_s);
        const ExportOutcome written = writeExport(ModelExportRows(model), settings);
        QVERIFY2(written.error.isEmpty(), qPrintable(written.error));
        QCOMPARE(written.count, 4);
        const QStringList lines = linesOf(tree.read(u"out.txt"_s));
        QCOMPARE(lines.size(), 5);
        QCOMPARE(lines[0], u"组\t路径\t文件名称\t类型\t大小(KB)\t占用空间(KB)\t修改时间\tCRC"_s);
        QVERIFY2(lines[1].startsWith(u"1\t/a/\tx, y.txt\ttxt\t126824\t126824\t"_s), qPrintable(lines[1]));
        QVERIFY(lines[1].endsWith(u"\t0A0B0C0D"_s));
        QVERIFY(!lines[1].contains(u"  "_s)); // the date's double spaces are single

        // A comma delimiter leaves names with commas unquoted; only the marked row, appended.
        settings.delimiter = u","_s;
        settings.fields = {FRC_sett, FRC_file};
        settings.onlyMarked = true;
        settings.append = true;
        settings.prefix = {u"before"_s};
        settings.postfix = {u"after"_s};
        QCOMPARE(writeExport(ModelExportRows(model), settings).count, 1);
        const QStringList appended = linesOf(tree.read(u"out.txt"_s));
        QCOMPARE(appended.mid(5), QStringList({u"before"_s, u"组,文件名称"_s, u"2,z.txt"_s, u"after"_s}));
        QCOMPARE(appended.mid(0, 5), lines); // the old content stays in front
    }

    void templatesGetRowClassesAndAlignment()
    {
        ResultsModel model(m_options);
        model.appendRows({row(5, 1, u"/a/<b>&.txt"_s, 7), row(5, 2, u"/b/<b>&.txt"_s, 7), row(6, 1, u"/c/q.txt"_s, 9),
                          row(6, 2, u"/d/q.txt"_s, 9)});
        model.sortAscending(FRC_sett);
        ExportSettings html;
        html.format = ExportSettings::Html;
        html.fields = {FRC_sett, FRC_file, FRC_size, FRC_date};
        html.delimiter = u"</td><td%ALIGN%>"_s;
        html.lineTemplate = u"<tr class=%CLASS%><td>%DATA%</td></tr>"_s;
        QCOMPARE(exportHeaderLine(html),
                 u"<tr class=header><td>组</td><td>文件名称</td><td class=rad>大小(KB)</td><td class=dat>修改时间</td></tr>"_s);
        const QString line = exportLine(ModelExportRows(model), 0, html);
        QVERIFY2(line.startsWith(u"<tr class=set1><td>5</td><td>&lt;b&gt;&amp;.txt</td><td class=rad>7</td><td class=dat>"_s),
                 qPrintable(line));

        // Sorted by name, no colour for every order, alternating colours: by set number.
        m_options.CB_colorall = false;
        html.altColors = true;
        model.sortByColumn(FRC_file);
        QVERIFY(!model.setColorsOn());
        for (int r = 0; r < model.rowCount(); ++r)
            QVERIFY(exportLine(ModelExportRows(model), r, html)
                        .startsWith(model.setOf(r) % 2 == 0 ? u"<tr class=set2>"_s : u"<tr class=set3>"_s));
        m_options = Options();
    }

    void xmlHasTaggedFieldsAndNoHeader()
    {
        ResultsModel model(m_options);
        model.appendRows({row(1, 1, u"/a & b/x.txt"_s, 1), row(1, 2, u"/c/x.txt"_s, 1)});
        TempTree tree;
        ExportSettings xml;
        xml.format = ExportSettings::Xml;
        xml.fields = {FRC_sett, FRC_path, FRC_size};
        xml.lineTemplate = QString();
        xml.path = tree.path(u"out.xml"_s);
        QCOMPARE(writeExport(ModelExportRows(model), xml).count, 2);
        QCOMPARE(linesOf(tree.read(u"out.xml"_s)),
                 QStringList({u"<组>1</组><路径>/a &amp; b/</路径><大小kb>1</大小kb>"_s,
                              u"<组>1</组><路径>/c/</路径><大小kb>1</大小kb>"_s}));
    }

    void anEmptyFirstFieldStillTakesItsPlace()
    {
        ResultsModel model(m_options);
        ResultRow r = row(1, 1, u"/a/x.txt"_s, 1);
        r.attr.clear();
        model.appendRows({r});
        ExportSettings text;
        text.fields = {FRC_attr, FRC_file};
        QCOMPARE(exportLine(ModelExportRows(model), 0, text), u"\tx.txt"_s);
    }

    void aFileThatCannotBeWrittenIsReported()
    {
        ResultsModel model(m_options);
        model.appendRows({row(1, 1, u"/a/x.txt"_s, 1), row(1, 2, u"/b/x.txt"_s, 1)});
        TempTree tree;
        ExportSettings text;
        text.fields = {FRC_file};
        text.path = tree.path(u"missing/out.txt"_s);
        const ExportOutcome failed = writeExport(ModelExportRows(model), text);
        QVERIFY(!failed.error.isEmpty());
        QCOMPARE(failed.count, 0);
    }
};

QTEST_GUILESS_MAIN(TestListExport)
#include "TestListExport.moc"
