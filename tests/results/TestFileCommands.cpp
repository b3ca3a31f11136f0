/*
 * Drives the FileCommands delete, move and link commands against real files in a temporary tree. A
 * ScriptedPrompter supplies the answers and records every text shown. Fixture wires a
 * ResultsModel, ProgramState, CacheStore and a scripted CommandHost into FileCommands, which reads
 * CommandSettings through a lambda, so a case may change settings after construction. Cases check
 * the order and wording of questions, which files leave disk and list, the counts in ProgramState,
 * and refusals when files or folders changed since the search. archiveRewriteHook and
 * beforeRemovalAct are set for single cases and cleared by scope guards.
 */
#include "common/Formats.h"
#include "common/ProgramState.h"
#include "engine/CacheStore.h"
#include "engine/Checksums.h"
#include "options/Options.h"
#include "results/FileCommands.h"
#include "results/ResultsModel.h"
#include "results/ZipMembers.h"
#include "support/ArchiveMaker.h"
#include "support/ListedRow.h"
#include "support/ScriptedPrompter.h"
#include "support/TempTree.h"

#include <QFile>
#include <QScopeGuard>
#include <QTest>
#include <QThread>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

// The window's part, scripted: read-only answers in turn, a fixed folder to move into.
class TestHost : public CommandHost
{
public:
    // Returned for every move whatever the flag; a case sets it before moveMarked.
    QString moveFolder;
    bool batchSeen = false;
    QString chooseMoveFolder(bool) override { return moveFolder; }
    // Latches once setBatch(true) is seen, so a later setBatch(false) cannot hide that a batch
    // ran.
    void setBatch(bool on) override { batchSeen = batchSeen || on; }
};

// A row of set as the search lists the file now, marked.
ResultRow rowFor(const QString& path, int set, int inum, const QString& root = QString())
{
    // Marked so the commands act on it; callers unmark the copies they mean to keep.
    ResultRow row = listedRow(path, set, inum, root);
    row.mark = true;
    return row;
}

// A marked row of set for the member name of archive holding content, as the search lists it.
ResultRow memberRowFor(const QString& archive, const QString& name, const QByteArray& content, int set, int inum)
{
    ResultRow member = listedMember(archive, name, content, set, inum);
    member.mark = true;
    return member;
}

struct Fixture
{
    TempTree tree;
    Options options;
    ProgramState state;
    CacheStore cache;
    ResultsModel model;
    TestHost host;
    CommandSettings settings;
    // Declared last, so model, state, cache and host are built before it. The lambda returns
    // settings at each call, so changes a case makes later are seen.
    FileCommands commands{model, [this] { return settings; }, state, cache, host};

    Fixture()
    {
        // Deletion is permanent here, which the expected question texts reflect.
        settings.removal.useTrash = false;
        settings.warnings.programFileMasks = Options::defaultProgramFileMasks();
        model.setListKind(ListKind::Duplicates);
    }
    // Files of one set with the same content; each row marked unless told otherwise.
    QStringList set(int number, const QStringList& names, const QByteArray& content = "same content")
    {
        QStringList paths;
        QList<ResultRow> rows;
        for (int i = 0; i < names.size(); ++i) {
            paths.append(tree.file(names[i], content));
            rows.append(rowFor(paths.last(), number, i + 1));
        }
        model.appendRows(rows);
        return paths;
    }
    // Names only, so files of the same name in different folders show up twice, as in b.txt,
    // b.txt.
    QStringList listed() const
    {
        QStringList out;
        for (int r = 0; r < model.rowCount(); ++r)
            out.append(QFileInfo(model.fullName(r)).fileName());
        return out;
    }
};

} // namespace

class TestFileCommands : public QObject
{
    Q_OBJECT

private slots:
    // A boxes entry is the text after the file's path and a \r\n\n separator. An entry starting
    // with ! is the whole text, with no path before it.
    void oneFileAsksItsQuestionsInOrder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind"); // plain, readonly, protected
        QTest::addColumn<bool>("warnDelete");
        QTest::addColumn<QList<bool>>("answers");
        QTest::addColumn<QStringList>("boxes"); // after "<path>\r\n\n" where they name the file
        QTest::addColumn<bool>("gone");
        QTest::newRow("a plain file goes without a question")
            << u"a.txt"_s << u"plain"_s << false << QList<bool>{} << QStringList{} << true;
        QTest::newRow("asked before deleting, and No keeps it")
            << u"a.txt"_s << u"plain"_s << true << QList<bool>{false}
            << QStringList{u"你真的要删除此文件？\n(将被永久删除)"_s}
            << false;
        QTest::newRow("a read-only file is asked about once")
            << u"a.txt"_s << u"readonly"_s << true << QList<bool>{true}
            << QStringList{u"此文件只读。你真的要删除它吗？"_s} << true;
        QTest::newRow("a read-only program file is asked about as a program only")
            << u"setup.exe"_s << u"readonly"_s << true << QList<bool>{true}
            << QStringList{u"此文件是程序或系统文件。你真的要删除它吗？"_s} << true;
        QTest::newRow("a protected file is refused")
            << u"a.txt"_s << u"protected"_s << false << QList<bool>{}
            << QStringList{u"!此文件不能被删除，因为此搜索路径是被保护的！"_s} << false;
    }
    // The file is paired with an unmarked copy, so the set keeps one copy and only the file's own
    // questions are asked.
    void oneFileAsksItsQuestionsInOrder()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(bool, warnDelete);
        QFETCH(QList<bool>, answers);
        QFETCH(QStringList, boxes);
        QFETCH(bool, gone);
        Fixture f;
        f.settings.warnings.everyFile = warnDelete;
        const QString path = f.tree.file(name, "same content");
        const QString copy = f.tree.file(u"copy/"_s + name, "same content");
        ResultRow row = rowFor(path, 1, 1);
        // R in the attributes makes the command treat the row as read-only; protection is a
        // separate row flag.
        row.attributes = kind == u"readonly"_s ? u"R"_s : QString();
        row.isProtected = kind == u"protected"_s;
        ResultRow kept = rowFor(copy, 1, 2);
        kept.mark = false;
        f.model.appendRows({row, kept});
        ScriptedPrompter prompter(answers);
        f.commands.deleteMarked({});
        QStringList expected;
        for (const QString& box : boxes)
            expected.append(box.startsWith(u'!') ? box.mid(1) : path + u"\r\n\n"_s + box);
        QCOMPARE(prompter.texts(), expected);
        QCOMPARE(!QFile::exists(path), gone);
        // The unmarked copy must survive in every row.
        QVERIFY(QFile::exists(copy));
    }

    // With keep-one on, one of the three marked copies stays as the set's last copy: 2 deleted, 1
    // kept. With it off all 3 go, and the question text changes to match.
    void keepAtLeastOneLeavesTheLastCopyOnDisk_data()
    {
        QTest::addColumn<bool>("keepOne");
        QTest::addColumn<QStringList>("onDisk");
        QTest::addColumn<QString>("question");
        QTest::newRow("keep at least one")
            << true << QStringList{u"c.txt"_s}
            << u"总共 3 个文件将被删除。你确定吗？\n(2 个将被永久删除，1 个作为组中最后的副本保留)"_s;
        QTest::newRow("every copy may go")
            << false << QStringList{} << u"3 个文件将被删除。你确定吗？\n(3 个将被永久删除)"_s;
    }
    void keepAtLeastOneLeavesTheLastCopyOnDisk()
    {
        QFETCH(bool, keepOne);
        QFETCH(QStringList, onDisk);
        QFETCH(QString, question);
        Fixture f;
        f.settings.removal.removeOrphans = keepOne;
        const QStringList paths = f.set(1, {u"a.txt"_s, u"b.txt"_s, u"c.txt"_s});
        ScriptedPrompter prompter({true});
        f.commands.deleteMarked({});
        QCOMPARE(prompter.texts(), QStringList{question});
        QStringList left;
        for (const QString& path : paths)
            if (QFile::exists(path))
                left.append(QFileInfo(path).fileName());
        QCOMPARE(left, onDisk);
        // Every row leaves the list either way: deleted files go, and c.txt leaves once it is
        // alone in its set.
        QCOMPARE(f.model.rowCount(), 0);
        QCOMPARE(f.state.deletedFileCount, uint32_t(keepOne ? 2 : 3));
        // The command ran as a batch and clears the deleting state when it ends.
        QVERIFY(f.host.batchSeen);
        QVERIFY(!f.state.deleting);
    }

    // The filter shows only set 1. Unmarking its row 0 leaves shown/a.txt as the one deletion,
    // while set 2's marked rows, hidden by the filter, stay marked and on disk.
    void aFilteredListDeletesOnlyTheShownMarkedRows()
    {
        Fixture f;
        const QStringList shown = f.set(1, {u"keep/a.txt"_s, u"shown/a.txt"_s});
        const QStringList hidden = f.set(2, {u"keep/b.txt"_s, u"other/b.txt"_s}, "other content");
        f.model.setFilter(u"a.txt"_s);
        QCOMPARE(f.model.rowCount(), 2);
        f.model.setMark(0, false);
        ScriptedPrompter prompter({true});
        f.commands.deleteMarked({});
        QVERIFY(!QFile::exists(shown[1]));
        for (const QString& path : {shown[0], hidden[0], hidden[1]})
            QVERIFY2(QFile::exists(path), qPrintable(path));
        f.model.setFilter(QString());
        QCOMPARE(f.listed(), QStringList({u"b.txt"_s, u"b.txt"_s})); // still marked, still listed
        QCOMPARE(f.model.markedCount(), 2);
    }

    // The members of a batch leave their archive in one rewrite; two members that are each
    // other's only copy never both go, however the batch meets them.
    void membersOfABatchLeaveTheirArchiveInOneRewrite()
    {
        Fixture f;
        f.settings.warnings.wholeSet = false;
        f.settings.warnings.archive = false;
        const QString archive = f.tree.path(u"many.zip"_s);
        QList<ArchiveMember> members;
        QList<ResultRow> rows;
        // Forty members form twenty sets. i / 2 + 1 gives the set (members 0 and 1 in set 1, 38
        // and 39 in set 20), and i % 2 + 1 the number within it. Each pair shares the content i /
        // 2.
        for (int i = 0; i < 40; ++i) {
            const QByteArray content = "content " + QByteArray::number(i / 2);
            const QString name = u"m%1.txt"_s.arg(i);
            members.append(ArchiveMember{name.toUtf8(), content});
            // Pairs inside the archive: each member's only copy is its twin.
            rows.append(memberRowFor(archive, name, content, i / 2 + 1, i % 2 + 1));
        }
        // An unlisted member that must survive the single rewrite.
        members.append(ArchiveMember{"other.txt", "stays"});
        QVERIFY(makeZip(archive, members));
        f.model.appendRows(rows);
        int rewrites = 0;
        // Counts archive rewrites. The scope guard clears the hook even when a failed check
        // returns early.
        archiveRewriteHook = [&rewrites] { ++rewrites; };
        const auto unhook = qScopeGuard([] { archiveRewriteHook = nullptr; });
        f.commands.deleteMarked({});
        QCOMPARE(rewrites, 1);
        QCOMPARE(f.state.deletedFileCount, 20u); // one of each pair
        const Result<std::optional<MemberFacts>> other = findMember({archive, u"other.txt"_s});
        QVERIFY(other.ok() && other->has_value());
        // Each pair must keep exactly one twin, whichever one the batch reached first.
        for (int set = 0; set < 20; ++set) {
            int left = 0;
            for (int twin = 0; twin < 2; ++twin) {
                const Result<std::optional<MemberFacts>> found =
                    findMember({archive, u"m%1.txt"_s.arg(set * 2 + twin)});
                QVERIFY(found.ok());
                left += found->has_value() ? 1 : 0;
            }
            QCOMPARE(left, 1);
        }
    }

    // A folder of the search swapped for a link to another folder between the search and the
    // command: the file is refused with the reason, and nothing the link leads to is touched.
    void aFolderSwappedForALinkSinceTheSearchIsRefusedWithItsReason()
    {
        // kept, unmarked, is in search/keep; the marked file is in search/swap. After listing,
        // swap is renamed and replaced by a link to outside, which holds an f.txt with the same
        // content.
        Fixture f;
        const QString root = f.tree.path(u"search"_s);
        ResultRow kept = rowFor(f.tree.file(u"search/keep/f.txt"_s, "same"), 1, 1, root);
        kept.mark = false;
        const ResultRow swapped = rowFor(f.tree.file(u"search/swap/f.txt"_s, "same"), 1, 2, root);
        f.tree.file(u"outside/f.txt"_s, "same");
        f.model.appendRows({kept, swapped});
        QVERIFY(::rename(QFile::encodeName(f.tree.path(u"search/swap"_s)).constData(),
                         QFile::encodeName(f.tree.path(u"search/swapped"_s)).constData()) == 0);
        f.tree.link(u"search/swap"_s, f.tree.path(u"outside"_s));
        ScriptedPrompter prompter({true});
        f.commands.deleteMarked({});
        const QStringList texts = prompter.texts();
        QVERIFY2(!texts.isEmpty(), "no refusal shown");
        // The last text must mention a symbolic link and end with the notice that the file will
        // not be deleted.
        QVERIFY2(texts.last().contains(u"符号链接"_s) && texts.last().endsWith(u"此文件不会被删除！"_s),
                 qPrintable(texts.last()));
        // Neither the file behind the link nor the original under swapped is touched, and both
        // rows remain.
        QCOMPARE(f.tree.read(u"outside/f.txt"_s), QByteArray("same"));
        QCOMPARE(f.tree.read(u"search/swapped/f.txt"_s), QByteArray("same"));
        QCOMPARE(f.model.rowCount(), 2);
        QCOMPARE(f.state.deletedFileCount, 0u);
    }

    // a, p/b and c are set 1, numbered 1 to 3; p/d and e are set 2, numbered 1 and 2 (i - 2 for i
    // = 3, 4). The p/ rows are protected, so only three deletions are confirmed and counted.
    void protectedRowsAreSkippedAndCountedOut()
    {
        Fixture f;
        f.state.protectedInSearch = true;
        QList<ResultRow> rows;
        const QStringList names = {u"a.txt"_s, u"p/b.txt"_s, u"c.txt"_s, u"p/d.txt"_s, u"e.txt"_s};
        for (int i = 0; i < names.size(); ++i) {
            ResultRow row = rowFor(f.tree.file(names[i], "same content"), i < 3 ? 1 : 2, i < 3 ? i + 1 : i - 2);
            row.isProtected = names[i].startsWith(u"p/"_s);
            rows.append(row);
        }
        f.model.appendRows(rows);
        ScriptedPrompter prompter({true});
        f.commands.deleteMarked({});
        QCOMPARE(prompter.texts(), QStringList{u"总共 3 个文件将被删除。你确定吗？\n(3 个将被永久删除)"_s});
        for (const ResultRow& row : rows)
            QCOMPARE(QFile::exists(row.fullPath), row.isProtected);
        QCOMPARE(f.state.deletedFileCount, 3u);
        // Each protected copy was the last of its set: it left the list, its file stayed.
        QCOMPARE(f.model.rowCount(), 0);
    }

    // Answers are ReadOnlyAnswer values stored as int. YesToAll deletes all three after one
    // question. NoToAll keeps all three and leaves none marked. Cancel leaves two marked. Yes, No,
    // Yes asks three times and deletes two.
    void readOnlyAnswersApplyToTheRestOfTheBatch_data()
    {
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<int>("questions");
        QTest::addColumn<int>("deleted");
        QTest::addColumn<int>("markedAfter");
        using A = FileCommands::ReadOnlyAnswer;
        QTest::newRow("yes to all at the first") << QList<int>{int(A::YesToAll)} << 1 << 3 << 0;
        QTest::newRow("no to all at the first") << QList<int>{int(A::NoToAll)} << 1 << 0 << 0;
        QTest::newRow("cancel at the first") << QList<int>{int(A::Cancel)} << 1 << 0 << 2;
        QTest::newRow("yes, then no, then yes") << QList<int>{int(A::Yes), int(A::No), int(A::Yes)} << 3 << 2 << 0;
    }
    void readOnlyAnswersApplyToTheRestOfTheBatch()
    {
        QFETCH(QList<int>, answers);
        QFETCH(int, questions);
        QFETCH(int, deleted);
        QFETCH(int, markedAfter);
        Fixture f;
        f.settings.removal.removeOrphans = false; // every marked copy may go: only the read-only rule decides
        QList<ResultRow> rows;
        for (int i = 0; i < 3; ++i) {
            const QString path = f.tree.file(u"ro%1.txt"_s.arg(i), "read only");
            // Mode 0444 makes the file read-only on disk, matching the R attribute on its row.
            f.tree.setMode(u"ro%1.txt"_s.arg(i), 0444);
            ResultRow row = rowFor(path, 1, i + 1);
            row.attributes = u"R"_s;
            rows.append(row);
        }
        f.model.appendRows(rows);
        // The single true confirms the batch; the read-only questions take their answers from
        // setChoices.
        ScriptedPrompter prompter({true});
        prompter.setChoices(answers);
        f.commands.deleteMarked({});
        // Only texts holding the read-only question are counted, which leaves the batch
        // confirmation out.
        const QStringList readOnlyQuestions = prompter.texts().filter(u"此文件只读"_s);
        QCOMPARE(readOnlyQuestions.size(), questions);
        QCOMPARE(readOnlyQuestions.first(), rows[0].fullPath + u"\r\n\n此文件只读。你真的要删除它吗？"_s);
        int gone = 0;
        for (const ResultRow& row : rows)
            gone += QFile::exists(row.fullPath) ? 0 : 1;
        QCOMPARE(gone, deleted);
        QCOMPARE(f.model.markedCount(), markedAfter);
        // A file kept keeps its mode: the read-only bit is cleared only for a file that goes.
        for (const ResultRow& row : rows) {
            if (QFile::exists(row.fullPath))
                QCOMPARE(QFileInfo(row.fullPath).permissions() & QFileDevice::WriteOwner, QFileDevice::Permissions());
        }
    }

    // The marked a.txt is rewritten with new content after listing, so the command must refuse it
    // with one notice and change nothing.
    void aFileChangedSinceTheSearchIsNeverRemoved()
    {
        Fixture f;
        const QStringList paths = f.set(1, {u"a.txt"_s, u"b.txt"_s});
        f.model.setMark(1, false);
        // The pause gives the rewrite a later modification time than the one recorded at listing.
        QThread::msleep(5);
        f.tree.file(u"a.txt"_s, "new content");
        // No answers are scripted: only the refusal notice is expected.
        ScriptedPrompter prompter;
        f.commands.deleteMarked({});
        QCOMPARE(prompter.texts(), QStringList{paths[0] + u"\r\n\n此文件在搜索后已被修改，不会被删除！"_s});
        QCOMPARE(f.tree.read(u"a.txt"_s), QByteArray("new content"));
        QCOMPARE(f.model.rowCount(), 2);
        QCOMPARE(f.state.deletedFileCount, 0u);
    }

    // Rewriting the unmarked copy with identical bytes is still enough to refuse deleting a.txt.
    void aKeptCopyChangedSinceTheSearchKeepsTheMarkedFile()
    {
        Fixture f;
        const QStringList paths = f.set(1, {u"a.txt"_s, u"b.txt"_s});
        f.model.setMark(1, false);
        QThread::msleep(5);
        f.tree.file(u"b.txt"_s, "same content"); // rewritten: no longer the file the search compared
        ScriptedPrompter prompter;
        f.commands.deleteMarked({});
        QCOMPARE(prompter.texts(),
                 QStringList{paths[0] + u"\r\n\n无法证明保留的副本与此文件完全相同。它不会被删除！"_s});
        QVERIFY(QFile::exists(paths[0]));
    }

    // a.txt, the only marked row, is gone before the command runs. It counts as deleted with no
    // question, and its row leaves the list.
    void aFileDeletedMeanwhileCountsAsDeleted()
    {
        Fixture f;
        const QStringList paths = f.set(1, {u"a.txt"_s, u"b.txt"_s, u"c.txt"_s});
        f.model.setMark(1, false);
        f.model.setMark(2, false);
        QFile::remove(paths[0]);
        ScriptedPrompter prompter;
        f.commands.deleteMarked({});
        QVERIFY(prompter.texts().isEmpty());
        QCOMPARE(f.state.deletedFileCount, 1u);
        QCOMPARE(f.listed(), QStringList({u"b.txt"_s, u"c.txt"_s}));
    }

    // a.txt and x/b.txt move into a folder that already holds a.txt. The moved one becomes a
    // (2).txt, b.txt keeps its name, the emptied x is removed, and moves are not counted as
    // deletions.
    void aMoveNeverOverwritesAndAFailedMoveStopsTheBatch()
    {
        Fixture f;
        const QString target = f.tree.folder(u"target"_s);
        f.tree.file(u"target/a.txt"_s, "there before");
        f.set(1, {u"a.txt"_s, u"x/b.txt"_s, u"c.txt"_s});
        f.model.setMark(2, false);
        f.host.moveFolder = target;
        ScriptedPrompter prompter({true});
        f.commands.moveMarked({});
        QCOMPARE(prompter.texts(), QStringList{u"2 个文件将被移动。你确定吗？"_s});
        QCOMPARE(f.tree.read(u"target/a.txt"_s), QByteArray("there before"));
        QCOMPARE(f.tree.read(u"target/a (2).txt"_s), QByteArray("same content"));
        QCOMPARE(f.tree.read(u"target/b.txt"_s), QByteArray("same content"));
        QVERIFY(!QFile::exists(f.tree.path(u"x"_s))); // emptied by the move
        QCOMPARE(f.state.deletedFileCount, 0u);
        QCOMPARE(f.model.rowCount(), 0); // c, the last of its set, left the list; its file stayed

        // The target folder goes after the first file is in it: the second move fails and ends
        // the command, the summary names it.
        Fixture g;
        g.set(1, {u"c.txt"_s, u"d.txt"_s, u"e.txt"_s});
        const QString missing = g.tree.path(u"new/folder"_s);
        g.host.moveFolder = missing;
        int acts = 0;
        // Runs before each removal act. On the second it deletes the target folder, so the second
        // move fails after the first one succeeded.
        beforeRemovalAct = [&] {
            if (++acts == 2)
                QDir(g.tree.path(u"new"_s)).removeRecursively();
        };
        const auto unhook = qScopeGuard([] { beforeRemovalAct = nullptr; });
        ScriptedPrompter again({true});
        g.commands.moveMarked({});
        QCOMPARE(again.texts().size(), 3); // the question, the one failure, the summary
        QVERIFY(again.texts()[1].startsWith(u"无法移动文件 "_s));
        QVERIFY(again.texts()[2].startsWith(u"已移动 1 个文件，1 个文件未被移动"_s));
        QCOMPARE(g.model.markedCount(), 1); // the one not tried stays marked
        QCOMPARE(g.model.rowCount(), 2);

        // A folder that cannot be made is said, and nothing moves.
        Fixture h;
        h.set(1, {u"f.txt"_s, u"g.txt"_s});
        // The target path runs through a regular file, so the folder cannot be made, no file
        // moves, and both rows stay marked.
        h.host.moveFolder = h.tree.file(u"blocker"_s, "a file") + u"/sub"_s;
        ScriptedPrompter third({true});
        h.commands.moveMarked({});
        QVERIFY(third.texts().last().startsWith(u"无法创建文件夹！"_s));
        QCOMPARE(h.model.markedCount(), 2);
    }

    // Set 1 keeps a.txt and links b and c to it. Set 2 keeps d.txt, which is rewritten after
    // listing, so e.txt has no proven copy and stays as it is. The question still counts three
    // files: b, c and e.
    void markedCopiesBecomeHardLinksToTheCopyThatStays()
    {
        Fixture f;
        const QStringList paths = f.set(1, {u"a.txt"_s, u"b.txt"_s, u"c.txt"_s});
        f.set(2, {u"d.txt"_s, u"e.txt"_s}, "other content");
        f.model.setMark(0, false);
        f.model.setMark(3, false);
        QThread::msleep(5);
        f.tree.file(u"d.txt"_s, "other content"); // the copy to link to changed since the search
        ScriptedPrompter prompter({true});
        f.commands.linkMarked(LinkKind::Hard, {});
        QCOMPARE(prompter.texts().first(), u"总共 3 个文件将被替换为硬链接。你确定吗？"_s);
        // Zeroed stat buffers; inode numbers and link counts show which files now share one inode.
        struct stat a
        {
        }, b{}, c{}, e{};
        ::stat(QFile::encodeName(paths[0]).constData(), &a);
        ::stat(QFile::encodeName(paths[1]).constData(), &b);
        ::stat(QFile::encodeName(paths[2]).constData(), &c);
        ::stat(QFile::encodeName(f.tree.path(u"e.txt"_s)).constData(), &e);
        QCOMPARE(b.st_ino, a.st_ino);
        QCOMPARE(c.st_ino, a.st_ino);
        // Three names on one inode: a, b and c.
        QCOMPARE(a.st_nlink, nlink_t(3));
        QCOMPARE(e.st_nlink, nlink_t(1)); // no proven copy: left as it was
        // b and c leave the list as links; a, then alone in set 1, leaves too; d and e stay as set
        // 2.
        QCOMPARE(f.listed(), QStringList({u"d.txt"_s, u"e.txt"_s}));
        QCOMPARE(f.model.markedCount(), 0);
    }

    void aReadOnlyFileKeepsItsModeInTheTrash()
    {
        Fixture f;
        // Points the trash into the temporary tree, so the trashed file can be inspected under
        // data/Trash/files.
        qputenv("XDG_DATA_HOME", QFile::encodeName(f.tree.path(u"data"_s)));
        const auto restore = qScopeGuard([] { qunsetenv("XDG_DATA_HOME"); });
        f.settings.removal.useTrash = true;
        f.settings.warnings.readOnly = false;
        const QStringList paths = f.set(1, {u"ro.txt"_s, u"kept.txt"_s});
        f.tree.setMode(u"ro.txt"_s, 0444);
        // The row is re-appended carrying R, which makes kept.txt row 0; unmarking row 0 then
        // keeps kept.txt.
        ResultRow row = f.model.row(0);
        row.attributes = u"R"_s;
        f.model.removeRow(0);
        f.model.appendRows({row});
        f.model.setMark(0, false);
        ScriptedPrompter prompter;
        f.commands.deleteMarked({});
        QVERIFY(!QFile::exists(paths[0]));
        struct stat st
        {
        };
        QCOMPARE(::stat(QFile::encodeName(f.tree.path(u"data/Trash/files/ro.txt"_s)).constData(), &st), 0);
        // The mode bits must still read 0444 in the trash.
        QCOMPARE(st.st_mode & 0777, 0444u);
    }

    void theLastArchiveMemberTakesItsArchive()
    {
        Fixture f;
        const QString disk = f.tree.file(u"report.txt"_s, "member data");
        f.tree.folder(u"old"_s);
        const QString archive = f.tree.path(u"old/old.zip"_s);
        QVERIFY(makeZip(archive, {{"docs/report.txt", "member data"}}));
        ResultRow kept = rowFor(disk, 1, 1);
        kept.mark = false;
        const ResultRow member = memberRowFor(archive, u"docs/report.txt"_s, "member data", 1, 2);
        f.model.appendRows({kept, member});
        ScriptedPrompter prompter({true});
        f.commands.deleteMarked({});
        // One archive question for the member, its full path first, and no further confirmation.
        QCOMPARE(prompter.texts(),
                 QStringList{member.fullPath +
                             u"\r\n\n此文件存储在一个存档文件中。你仍然要删除它吗？\n(压缩包成员将被永久删除)"_s});
        // Its last member gone, with empty folders removed: the archive, then its folder.
        QVERIFY(!QFile::exists(f.tree.path(u"old"_s)));
        QCOMPARE(f.tree.read(u"report.txt"_s), QByteArray("member data"));
        QCOMPARE(f.state.deletedFileCount, 1u);
        QCOMPARE(f.model.rowCount(), 0); // the copy on disk was the last of its set
    }
};

QTEST_GUILESS_MAIN(TestFileCommands)
#include "TestFileCommands.moc"
