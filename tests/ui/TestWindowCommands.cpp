#include "common/ProgramState.h"
#include "common/SideFiles.h"
#include "engine/CacheStore.h"
#include "engine/CatalogueWalk.h"
#include "engine/FileCatalogue.h"
#include "log/Log.h"
#include "options/SettingsStore.h"
#include "results/DeletionWatch.h"
#include "results/FileCommands.h"
#include "results/RemovalProof.h"
#include "results/ResultsModel.h"
#include "support/ArchiveMaker.h"
#include "support/ListedRow.h"
#include "support/PostgresServer.h"
#include "support/ScriptedPrompter.h"
#include "support/TempTree.h"
#include "ui/FolderPicker.h"
#include "ui/MainWindow.h"
#include "ui/ResultListCommands.h"
#include "ui/ResultsPage.h"
#include "ui/StatusBarSink.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

// The activity report's lines, as the window writes them.
class ReportLines : public ActivityReportSink
{
public:
    QStringList lines;
    void appendLine(const QString& line) override { lines.append(line); }
    QStringList with(const QString& text) const { return lines.filter(text); }
};

ino_t inodeOf(const QString& path)
{
    struct stat st
    {
    };
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

} // namespace

// The file commands as the window runs them: its command host, its status timers, its
// outside-deletion watch, with every box answered by a script.
class TestWindowCommands : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempTree> m_config;
    std::unique_ptr<TempTree> m_tree;
    std::unique_ptr<SettingsStore> m_store;
    ProgramState m_state;
    CacheStore m_cache;
    std::unique_ptr<MainWindow> m_form;
    ReportLines m_report;

    ResultsModel& model() { return *m_form->results()->model(); }
    void trigger(const QString& name) { m_form->findChild<QAction*>(name)->trigger(); }

    // Rows of sets as a search lists them, the list shown and watched as after a search.
    void list(const QList<QList<std::pair<QString, bool>>>& sets)
    {
        QList<ResultRow> rows;
        for (int s = 0; s < sets.size(); ++s) {
            for (int i = 0; i < sets[s].size(); ++i) {
                const auto& [name, marked] = sets[s][i];
                ResultRow row = listedRow(m_tree->file(name, "content of set " + QByteArray::number(s)), s + 1, i + 1);
                row.mark = marked;
                rows.append(row);
            }
        }
        showList(rows, int(sets.size()));
    }
    void showList(const QList<ResultRow>& rows, int sets)
    {
        model().setListKind(ListKind::Duplicates);
        model().appendRows(rows);
        m_form->results()->endSearch(sets, true);
        m_form->findChild<DeletionWatch*>()->watchList();
    }
    QStringList listed()
    {
        QStringList names;
        for (int r = 0; r < model().rowCount(); ++r)
            names.append(model().fullName(r).mid(m_tree->root().size() + 1));
        return names;
    }

private slots:
    void init()
    {
        m_config = std::make_unique<TempTree>();
        m_tree = std::make_unique<TempTree>();
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_config->root());
        m_state = ProgramState();
        deriveSideFilePaths(m_state, portableFolders(m_config->root()));
        m_store = std::make_unique<SettingsStore>();
        m_form = std::make_unique<MainWindow>(*m_store, m_state, m_cache);
        m_form->restoreStoredState();
        m_form->options().loadSettings(*m_store);
        m_form->options().useTrash = false;
        m_form->options().removeOrphans = true;
        m_form->options().warnWholeSet = true;
        m_form->options().warnDelete = true;
        m_form->options().warnReadOnly = true;
        m_report.lines.clear();
        Log::setActivityReport(&m_report);
    }
    void cleanup()
    {
        Log::setActivityReport(nullptr);
        m_form.reset();
    }

    // A set emptied early leaves a gap in the set numbers; the status timer would renumber the
    // sets while the read-only question is open, and the kept copy was looked for in a set of
    // another number.
    void theReadOnlyQuestionWaitsWhileTimersFire_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("gone");
        using A = FileCommands::ReadOnlyAnswer;
        QTest::newRow("yes") << int(A::Yes) << true;
        QTest::newRow("yes to all") << int(A::YesToAll) << true;
        QTest::newRow("no") << int(A::No) << false;
    }
    void theReadOnlyQuestionWaitsWhileTimersFire()
    {
        QFETCH(int, answer);
        QFETCH(bool, gone);
        list({{{u"a/x1"_s, false}, {u"a/x2"_s, true}}, {{u"b/y1"_s, false}, {u"b/y2"_s, true}}});
        m_tree->setMode(u"b/y2"_s, 0444);
        const int readOnly = 3; // b/y2
        ResultRow row = model().row(readOnly);
        row.attributes = u"R"_s;
        model().removeRow(readOnly);
        model().appendRows({row});
        model().setMark(model().rowCount() - 1, true);

        ScriptedPrompter prompter({true});
        prompter.setChoices({answer});
        bool toolbarDuringBox = true;
        prompter.setWhileOpen([&] {
            QTest::qWait(450); // the status timer fires, the watch looks
            toolbarDuringBox = toolbarDuringBox && m_form->results()->toolbar()->isEnabled();
            // A second delete while the first asks: refused, never nested.
            trigger(u"PM_delete"_s);
        });
        trigger(u"PM_delete"_s);

        QVERIFY(!toolbarDuringBox);
        QCOMPARE(prompter.texts().filter(u"个文件将被删除"_s).size(), 1);
        QCOMPARE(!QFile::exists(m_tree->path(u"b/y2"_s)), gone);
        QVERIFY(QFile::exists(m_tree->path(u"b/y1"_s)) && QFile::exists(m_tree->path(u"a/x1"_s)));
        QCOMPARE(m_report.with(u"删除"_s).size(), gone ? 2 : 1);
        QVERIFY(m_report.with(u"另外程序"_s).isEmpty());
        QVERIFY(m_report.with(u"未删除"_s).isEmpty());
        // Only the deleted rows and the copies keep-at-least-one let go left; the sets are
        // numbered again once the command is over.
        QCOMPARE(listed(), gone ? QStringList() : QStringList({u"b/y1"_s, u"b/y2"_s}));
        if (!gone) {
            QCOMPARE(model().setOf(0), 1);
            QCOMPARE(model().markedCount(), 0);
        }
    }

    // Each single delete ends with the outside-deletion watch looking again: it must not take
    // the program's own removal for another program's, nor another row with it.
    void singleDeletesInARowTakeOnlyTheirRows()
    {
        list({{{u"a1"_s, false}, {u"a2"_s, false}, {u"a3"_s, false}},
              {{u"b1"_s, false}, {u"b2"_s, false}, {u"b3"_s, false}}});
        ScriptedPrompter prompter;
        for (const QString& name : {u"a1"_s, u"b1"_s, u"a2"_s}) {
            const int row = int(listed().indexOf(name));
            QVERIFY(row >= 0);
            model().setMark(row, true);
            prompter.setAnswers({true});
            trigger(u"PM_delete"_s);
            QTest::qWait(400);
            QVERIFY(!QFile::exists(m_tree->path(name)));
        }
        QCOMPARE(listed(), QStringList({u"b2"_s, u"b3"_s}));
        QVERIFY(QFile::exists(m_tree->path(u"a3"_s)));
        QCOMPARE(m_report.with(u"删除"_s).size(), 3);
        QVERIFY(m_report.with(u"另外程序"_s).isEmpty());
    }

    // A batch of moves leaves the window free, but no second command may change the list or
    // the disk before it ends; the folder typed is made.
    void aSecondCommandWaitsForAMoveToEnd()
    {
        list({{{u"a/r1"_s, true}, {u"a/r2"_s, true}, {u"a/r3"_s, false}}});
        const int readOnly = 1;
        ResultRow row = model().row(readOnly);
        row.attributes = u"R"_s;
        model().removeRow(readOnly);
        model().appendRows({row});
        model().setMark(model().rowCount() - 1, true);
        const QString target = m_tree->path(u"new/target"_s);
        QTimer::singleShot(0, this, [target] {
            auto* picker = qobject_cast<FolderPicker*>(QApplication::activeModalWidget());
            QVERIFY(picker);
            picker->setFolder(target);
            picker->accept();
        });
        ScriptedPrompter prompter({true});
        prompter.setChoices({int(FileCommands::ReadOnlyAnswer::Yes)});
        QString note;
        prompter.setWhileOpen([&] {
            if (prompter.texts().last().contains(u"只读"_s)) {
                trigger(u"PM_delete"_s);
                trigger(u"PM_remove"_s);
                note = m_form->status()->panel(1);
            }
        });
        trigger(u"PM_move"_s);
        QCOMPARE(note.trimmed(), u"请等待当前命令结束"_s);
        QCOMPARE(prompter.texts().filter(u"将被删除"_s).size(), 0);
        QVERIFY(QFile::exists(target + u"/r1"_s) && QFile::exists(target + u"/r2"_s));
        QCOMPARE(listed(), QStringList()); // r3, left alone in its set, left the list too
        QVERIFY(QFile::exists(m_tree->path(u"a/r3"_s)));
    }

    // With the Trash chosen nothing is lost for good: the archive as it was goes to the Trash
    // once for the command, and an emptied archive goes there too, its folder with it.
    void inTrashModeAnArchiveGoesToTheTrash_data()
    {
        QTest::addColumn<bool>("all");
        QTest::newRow("one member of two") << false;
        QTest::newRow("every member") << true;
    }
    void inTrashModeAnArchiveGoesToTheTrash()
    {
        QFETCH(bool, all);
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_tree->path(u"data"_s)));
        const auto restore = qScopeGuard([] { qunsetenv("XDG_DATA_HOME"); });
        m_form->options().useTrash = true;
        m_tree->folder(u"z"_s);
        const QString archive = m_tree->path(u"z/arc.zip"_s);
        QVERIFY(makeZip(archive, {{"m1.txt", "first content"}, {"m2.txt", "second content"}}));
        const QByteArray before = m_tree->read(u"z/arc.zip"_s);
        ResultRow m1 = listedMember(archive, u"m1.txt"_s, "first content", 1, 1);
        m1.mark = true;
        ResultRow m2 = listedMember(archive, u"m2.txt"_s, "second content", 2, 1);
        m2.mark = all;
        const ResultRow d1 = listedRow(m_tree->file(u"d1.txt"_s, "first content"), 1, 2);
        const ResultRow d2 = listedRow(m_tree->file(u"d2.txt"_s, "second content"), 2, 2);
        showList({m1, d1, m2, d2}, 2);

        ScriptedPrompter prompter({true, true, true});
        trigger(u"PM_delete"_s);

        QVERIFY2(prompter.texts().first().contains(u"原压缩包移到回收站"_s), qPrintable(prompter.texts().first()));
        QCOMPARE(m_tree->read(u"data/Trash/files/arc.zip"_s), before);
        QVERIFY(QFile::exists(m_tree->path(u"data/Trash/info/arc.zip.trashinfo"_s)));
        QCOMPARE(QFile::exists(archive), !all);
        QCOMPARE(QFile::exists(m_tree->path(u"z"_s)), !all);
        QCOMPARE(m_report.with(u"删除"_s).size(), all ? 2 : 1);
    }

    // A link needs a file on disk: a set whose other copy is a member is refused before the
    // question, and the summary says so.
    void linksPointOnlyAtFilesOnDisk()
    {
        const QString archive = m_tree->path(u"old.zip"_s);
        QVERIFY(makeZip(archive, {{"c.txt", "linked content"}, {"d.txt", "other content"}}));
        ResultRow member = listedMember(archive, u"c.txt"_s, "linked content", 1, 1);
        ResultRow a = listedRow(m_tree->file(u"a.txt"_s, "linked content"), 1, 2);
        a.mark = true;
        ResultRow c = listedRow(m_tree->file(u"c.txt"_s, "linked content"), 1, 3);
        ResultRow lone = listedMember(archive, u"d.txt"_s, "other content", 2, 1); // d's only other copy
        ResultRow d = listedRow(m_tree->file(u"d.txt"_s, "other content"), 2, 2);
        d.mark = true;
        showList({member, a, c, lone, d}, 2);

        ScriptedPrompter prompter({true});
        prompter.setChoices({0});
        trigger(u"PM_link"_s);

        QCOMPARE(inodeOf(m_tree->path(u"a.txt"_s)), inodeOf(m_tree->path(u"c.txt"_s)));
        QVERIFY(inodeOf(m_tree->path(u"d.txt"_s)) != 0);
        const QStringList texts = prompter.texts();
        QVERIFY2(texts.first().startsWith(u"总共 1 个文件将被替换为硬链接"_s), qPrintable(texts.first()));
        QVERIFY2(texts.last().startsWith(u"已替换 1 个文件，1 个文件未被替换"_s), qPrintable(texts.last()));
        QVERIFY(texts.last().contains(m_tree->path(u"d.txt"_s)));
        QCOMPARE(m_report.with(u"硬链接"_s).size(), 1);
        QCOMPARE(m_report.with(u"未替换"_s).size(), 1);
    }

    // A list saved, then one file deleted and one changed by someone else, opened again: the
    // gone row left, the changed row cannot be marked and is refused at removal, the rest act
    // as after a search; marks and kept copies come back exactly; recheck frees a row whose
    // bytes are still its set's.
    void aSavedListComesBackCheckedAgainstTheDisk()
    {
        list({{{u"a1"_s, false}, {u"a2"_s, true}, {u"a3"_s, false}},
              {{u"b1"_s, false}, {u"b2"_s, false}, {u"b3"_s, false}}});
        std::vector<bool> kept(6, false);
        kept[0] = true;
        model().setKept(kept);
        const QString file = m_tree->path(u"list.gsresults"_s);
        ResultListCommands& lists = m_form->resultLists();
        lists.chooseFile = [&file](ResultListCommands::Mode, const QString&) { return file; };
        ScriptedPrompter prompter;
        trigger(u"M_saveresults"_s);
        QVERIFY2(QFile::exists(file), qPrintable(prompter.texts().join(u'|')));

        model().clear();
        lists.openResultsFile(file);
        QCOMPARE(listed(), (QStringList{u"a1"_s, u"a2"_s, u"a3"_s, u"b1"_s, u"b2"_s, u"b3"_s}));
        QCOMPARE(model().markedCount(), 1);
        QVERIFY(model().isMarked(1) && model().isKept(0) && !model().isKept(1));
        QVERIFY(prompter.texts().isEmpty());

        QVERIFY(QFile::remove(m_tree->path(u"a3"_s)));
        m_tree->file(u"b2"_s, "content of set 1, changed");
        m_tree->setModified(u"b3"_s, QDateTime::currentDateTime().addSecs(-60)); // the same bytes
        trigger(u"M_openresults"_s);
        QCOMPARE(listed(), (QStringList{u"a1"_s, u"a2"_s, u"b1"_s, u"b2"_s, u"b3"_s}));
        QCOMPARE(prompter.texts().filter(u"1 个文件已不存在"_s).size(), 1);
        QCOMPARE(model().changedCount(), 2);
        QVERIFY(m_form->status()->panel(2).contains(u"2 个已更改"_s));
        QVERIFY(model().textColorOf(3) != model().textColorOf(2) && model().textColorOf(3).isValid());
        model().setMark(3, true);
        trigger(u"PM_markall"_s);
        QVERIFY(!model().isMarked(3) && !model().isMarked(4) && model().isMarked(2));

        // b3 holds its set's bytes still, b2 does not: after the recheck only b1 and b3 are b's.
        trigger(u"M_recheck"_s);
        QCOMPARE(model().changedCount(), 0);
        QCOMPARE(listed(), (QStringList{u"a1"_s, u"a2"_s, u"b1"_s, u"b3"_s}));
        QCOMPARE(model().setOf(3), 2);
        model().setMark(3, true);
        QVERIFY(model().isMarked(3));

        // The proof before removal is a fresh list's: a1, unmarked, stays as the kept copy.
        for (int r = 0; r < model().rowCount(); ++r)
            model().setMark(r, r == 1 || r == 3);
        prompter.setAnswers({true, true});
        trigger(u"PM_delete"_s);
        QVERIFY(!QFile::exists(m_tree->path(u"a2"_s)));
        QVERIFY(!QFile::exists(m_tree->path(u"b3"_s)));
        QVERIFY(QFile::exists(m_tree->path(u"a1"_s)) && QFile::exists(m_tree->path(u"b1"_s)));
    }

    // A changed row is never marked, whatever marks it, and never stands in for the copy that
    // stays: its file is not the one the list proved.
    void aChangedRowIsNeitherMarkedNorTheKeptCopy()
    {
        list({{{u"c1"_s, false}, {u"c2"_s, false}}});
        const QString file = m_tree->path(u"list.gsresults"_s);
        m_form->resultLists().chooseFile = [&file](ResultListCommands::Mode, const QString&) { return file; };
        ScriptedPrompter prompter;
        trigger(u"M_saveresults"_s);
        m_tree->file(u"c2"_s, "content of set 0"); // written again: the same bytes, a new time
        m_tree->setModified(u"c2"_s, QDateTime::currentDateTime().addSecs(-60));
        trigger(u"M_openresults"_s);
        QVERIFY(model().isChanged(1));
        model().setMarks({true, true});
        QCOMPARE(model().markedCount(), 1);
        QVERIFY(model().isMarked(0));
        prompter.setAnswers({true, true});
        trigger(u"PM_delete"_s);
        QVERIFY(QFile::exists(m_tree->path(u"c1"_s)));
        QVERIFY(QFile::exists(m_tree->path(u"c2"_s)));
        QCOMPARE(m_report.with(u"未删除"_s).filter(u"c1"_s).size(), 1);
    }

    // A permanent delete of many sets goes set by set on several workers: exactly the marked
    // files go, each proven against a copy of its own set; a file changed meanwhile stays.
    void aDeleteOfManySetsProvesEachAgainstItsOwnSet()
    {
        QList<QList<std::pair<QString, bool>>> sets;
        for (int s = 0; s < 40; ++s)
            sets.append({{u"s%1/keep"_s.arg(s), false}, {u"s%1/a"_s.arg(s), true}, {u"s%1/b"_s.arg(s), true}});
        list(sets);
        m_tree->file(u"s7/a"_s, "changed since the search");
        ScriptedPrompter prompter({true, true});
        trigger(u"PM_delete"_s);
        QTRY_VERIFY_WITH_TIMEOUT(!m_state.deleting, 20000);
        for (int s = 0; s < 40; ++s) {
            QVERIFY(QFile::exists(m_tree->path(u"s%1/keep"_s.arg(s))));
            QCOMPARE(QFile::exists(m_tree->path(u"s%1/a"_s.arg(s))), s == 7);
            QVERIFY(!QFile::exists(m_tree->path(u"s%1/b"_s.arg(s))));
        }
        QCOMPARE(m_report.with(u"未删除"_s).filter(u"s7/a"_s).size(), 1);
        QCOMPARE(m_report.with(u"删除"_s).filter(m_tree->root()).size() - 1, 79); // and the one refused
    }

    // The shared catalogue's sets in the window: this machine's rows act as a search's, each
    // proven against a copy here; another machine's rows are listed protected, named with their
    // machine, never looked for on this disk nor taken as the copy that stays.
    void theCatalogueListsOtherMachinesProtected()
    {
        PostgresServer server;
        if (!server.ready())
            QSKIP(qPrintable(server.why()));
        const QString a = m_tree->file(u"p/a.txt"_s, "the same report");
        const QString b = m_tree->file(u"p/b.txt"_s, "the same report");
        const QString c = m_tree->file(u"p/c.txt"_s, "a copy only elsewhere");
        {
            FileCatalogue catalogue;
            QVERIFY(catalogue.open(server.connection()).ok());
            const auto entryOf = [](const QString& path, const QString& as) {
                const Result<FileDigest> digest = computeFileDigest(path);
                CatalogueEntry entry;
                entry.path = as;
                entry.size = QFileInfo(path).size();
                entry.crc = digest->crc;
                entry.hash = digest->hash;
                entry.inode = 1;
                return entry;
            };
            // This machine's files as a publish finds them, and two of another machine.
            std::vector<CatalogueEntry> here;
            SearchCriteria criteria;
            criteria.folders = {{m_tree->path(u"p"_s), false}};
            SearchObserver quiet;
            std::atomic<bool> abort{false};
            QVERIFY(walkForCatalogue(criteria, quiet, abort, [&](int, const std::vector<CatalogueEntry>& entries) {
                        return catalogue.publish(FileCatalogue::defaultHost(), m_tree->path(u"p"_s), entries).ok();
                    }).ok());
            QVERIFY(catalogue.publish(u"nas"_s, u"/srv"_s, {entryOf(a, u"/srv/a.txt"_s), entryOf(c, u"/srv/c.txt"_s)})
                        .ok());
        }
        m_form->resultLists().chooseCatalogue = [&](const QString&) { return server.connection(); };
        trigger(u"M_opencatalogue"_s);
        QCOMPARE(model().rowCount(), 5);
        QStringList rows;
        for (int r = 0; r < model().rowCount(); ++r)
            rows.append(u"%1 %2%3"_s.arg(model().setOf(r))
                            .arg(model().fullName(r), model().isProtected(r) ? u" protected"_s : QString()));
        rows.sort();
        QCOMPARE(rows, (QStringList{u"1 "_s + c, u"1 nas:/srv/c.txt protected"_s, u"2 "_s + a, u"2 "_s + b,
                                    u"2 nas:/srv/a.txt protected"_s}));

        // Every row marked: the machine's own b goes, proven against a; a stays as the copy
        // here; c, whose only copy is elsewhere, stays; the other machine's rows are untouched.
        for (int r = 0; r < model().rowCount(); ++r)
            model().setMark(r, model().fullName(r) != a);
        ScriptedPrompter prompter;
        prompter.setAnswers({true, true, true, true});
        trigger(u"PM_delete"_s);
        QTRY_VERIFY_WITH_TIMEOUT(!m_state.deleting, 20000);
        QVERIFY(QFile::exists(a));
        QVERIFY(!QFile::exists(b));
        QVERIFY(QFile::exists(c));
    }
};

QTEST_MAIN(TestWindowCommands)
#include "TestWindowCommands.moc"
