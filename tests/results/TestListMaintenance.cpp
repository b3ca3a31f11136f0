#include "options/Options.h"
#include "results/ListMaintenance.h"
#include "results/ResultsModel.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// "set:path", or "set:archive|member" for an archive member; "*" in front marks the row.
QList<ResultRow> rowsOf(const QStringList& specs)
{
    QList<ResultRow> rows;
    int inum = 0;
    for (QString spec : specs) {
        ResultRow r;
        r.mark = spec.startsWith(u'*');
        spec.remove(0, r.mark ? 1 : 0);
        r.set = spec.section(u':', 0, 0).toInt();
        r.inum = ++inum;
        const QString where = spec.section(u':', 1);
        if (where.contains(u'|')) {
            r.izip = true;
            r.archive = where.section(u'|', 0, 0);
            r.full = r.archive + u'/' + where.section(u'|', 1);
        } else {
            r.full = where;
        }
        r.path = r.full.left(r.full.lastIndexOf(u'/') + 1);
        r.file = r.full.mid(r.full.lastIndexOf(u'/') + 1);
        r.csum = u"00000001"_s;
        rows.append(r);
    }
    return rows;
}

QStringList listed(const ResultsModel& model)
{
    QStringList out;
    for (int r = 0; r < model.rowCount(); ++r)
        out.append(model.fullName(r));
    return out;
}

} // namespace

class TestListMaintenance : public QObject
{
    Q_OBJECT

    Options m_options;

private slots:
    void rowsLeaveTheListWithKeepAtLeastOne_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("keepOne");
        QTest::addColumn<QStringList>("left");
        QTest::addColumn<bool>("renumber");
        const QStringList all = {u"/c/x/a"_s,           u"/c/xy/a"_s, u"/c/x/sub/b"_s, u"/d/b"_s,
                                 u"/c/x/old.zip/m/b"_s, u"/d/c"_s,    u"/e/c"_s};
        QTest::newRow("all three marked rows of a set leave, their files stay")
            << u"marked"_s << QString() << true << QStringList{u"/d/b"_s, u"/c/x/old.zip/m/b"_s, u"/d/c"_s, u"/e/c"_s}
            << true;
        QTest::newRow("a deleted file takes the last row of its set with it")
            << u"listed"_s << u"/d/c"_s << true << all.mid(0, 5) << true;
        QTest::newRow("without keep-at-least-one a set of one stays")
            << u"listed"_s << u"/d/c"_s << false
            << QStringList{u"/c/x/a"_s, u"/c/xy/a"_s, u"/c/x/sub/b"_s, u"/d/b"_s, u"/c/x/old.zip/m/b"_s, u"/e/c"_s}
            << true;
        QTest::newRow("a deleted folder takes its subfolders and archives, not its namesake")
            << u"folder"_s << u"/c/x"_s << true << QStringList{u"/d/c"_s, u"/e/c"_s} << true;
        QTest::newRow("a deleted archive takes its members, and the copy left alone")
            << u"listed"_s << u"/c/x/old.zip"_s << true
            << QStringList{u"/c/x/a"_s, u"/c/xy/a"_s, u"/c/x/sub/b"_s, u"/d/c"_s, u"/e/c"_s} << true;
        QTest::newRow("a folder holding nothing listed changes nothing")
            << u"folder"_s << u"/f"_s << true << all << false;
    }
    void rowsLeaveTheListWithKeepAtLeastOne()
    {
        QFETCH(QString, command);
        QFETCH(QString, path);
        QFETCH(bool, keepOne);
        QFETCH(QStringList, left);
        QFETCH(bool, renumber);
        ResultsModel model(m_options);
        // Set 1: three marked rows; set 2: a disk file and an archive member; set 3: two files.
        const QList<ResultRow> rows = rowsOf({u"*1:/c/x/a"_s, u"*1:/c/xy/a"_s, u"*1:/c/x/sub/b"_s, u"2:/d/b"_s,
                                              u"2:/c/x/old.zip|m/b"_s, u"3:/d/c"_s, u"3:/e/c"_s});
        model.appendRows(rows);
        bool gap = false;
        bool removed = false;
        if (command == u"marked"_s)
            removed = ListMaintenance::removeMarked(model, keepOne, gap);
        else if (command == u"listed"_s)
            removed = ListMaintenance::removeListed(model, path, keepOne, gap);
        else
            removed = ListMaintenance::removeListedInFolder(model, path, keepOne, gap);
        QCOMPARE(listed(model), left);
        QCOMPARE(removed, left.size() != rows.size());
        QCOMPARE(gap, renumber);
        QCOMPARE(model.markedCount(), int(std::count_if(left.begin(), left.end(), [&](const QString& p) {
                     return std::any_of(rows.begin(), rows.end(),
                                        [&](const ResultRow& r) { return r.full == p && r.mark; });
                 })));
    }
};

QTEST_GUILESS_MAIN(TestListMaintenance)
#include "TestListMaintenance.moc"
