/*
 * Drives CriteriaPage, which holds the folder list, the masks and the date fields of the search
 * criteria, with its dialogs answered by code. FolderPicker and QuickPickDialog reach the page
 * through lambdas that return the test's own objects. Each dialog is answered by a zero-delay
 * timer queued before the page opens it, so the answer runs while the page waits on the dialog.
 * shown turns the folder list into "path:mark" strings so that one comparison checks both order
 * and check state. init builds a temporary tree with folders whose names differ only in letter
 * case. The last slot tests resultsButtons, the enabling rule for the results page's buttons.
 */
#include "common/ProgramState.h"
#include "common/SideFiles.h"
#include "options/SettingsStore.h"
#include "support/ScriptedPrompter.h"
#include "support/TempTree.h"
#include "ui/CriteriaPage.h"
#include "ui/FolderPicker.h"
#include "ui/MainWindow.h"
#include "ui/QuickPickDialog.h"
#include "ui/ResultsPage.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QListWidgetItem>
#include <QMenu>
#include <QSettings>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

QStringList shown(const CriteriaPage& page)
{
    QStringList out;
    for (const CheckItem& item : page.folders()) {
        // C stands for checked and P for protected; every other state shows as U.
        const char16_t* mark = item.state == CheckItem::Checked     ? u"C"
                               : item.state == CheckItem::Protected ? u"P"
                                                                    : u"U";
        out.append(item.text + u':' + QString::fromUtf16(mark));
    }
    return out;
}

// Answers the folder picker with text once it is open.
void answerPicker(FolderPicker& picker, const QString& text)
{
    // The timer has the picker as its context, so it is dropped if the picker goes first. The
    // picker is captured by reference and must outlive the call that opens it.
    QTimer::singleShot(0, &picker, [&picker, text] {
        picker.setFolder(text);
        picker.acceptFolder();
    });
}

} // namespace

class TestCriteriaPage : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempTree> m_tree;
    std::unique_ptr<CriteriaPage> m_page;
    std::unique_ptr<FolderPicker> m_picker;

private slots:
    void init()
    {
        m_tree = std::make_unique<TempTree>();
        // Three folders differ only in case, which are separate folders on a case-sensitive file
        // system.
        for (const QString& name : {u"data"_s, u"Data"_s, u"DATA"_s, u"photos"_s})
            m_tree->folder(name);
        m_page = std::make_unique<CriteriaPage>();
        m_picker = std::make_unique<FolderPicker>();
        m_page->setPicker([this]() -> FolderPicker& { return *m_picker; });
    }

    void sameFolderInAnotherCaseIsAnotherFolderOnLinux()
    {
        // "Data" is added as a separate entry. Re-adding "data/" matches the existing entry
        // despite the trailing slash and leaves it checked instead of protected.
        m_page->setFolders({{m_tree->path(u"data"_s), CheckItem::Protected}});
        answerPicker(*m_picker, m_tree->path(u"Data"_s));
        m_page->addFolder();
        answerPicker(*m_picker, m_tree->path(u"data"_s) + u'/');
        m_page->addFolder();
        QCOMPARE(shown(*m_page), (QStringList{m_tree->path(u"data"_s) + u":C"_s, m_tree->path(u"Data"_s) + u":C"_s}));
    }

    void editingOnlyTheLetterCaseRenamesInPlaceOnLinux()
    {
        const QString data = m_tree->path(u"data"_s);
        const QString photos = m_tree->path(u"photos"_s);
        m_page->setFolders({{data, CheckItem::Unchecked}, {photos, CheckItem::Unchecked}});
        m_page->folderList()->setCurrentRow(0);
        answerPicker(*m_picker, m_tree->path(u"DATA"_s));
        // The edited entry takes the new text in the same row and becomes checked.
        m_page->editFolder();
        // Linux: the old text is found exactly and takes the new text in place.
        QCOMPARE(shown(*m_page), (QStringList{m_tree->path(u"DATA"_s) + u":C"_s, photos + u":U"_s}));
    }

    void movingAndProtecting()
    {
        m_page->setFolders(
            {{u"/a"_s, CheckItem::Checked}, {u"/b"_s, CheckItem::Protected}, {u"/c"_s, CheckItem::Unchecked}});
        m_page->folderList()->setCurrentRow(0);
        // Moving the first row up or the last row down changes nothing. Moving the protected row
        // up keeps its mark, and the current row follows it to 0.
        m_page->moveFolderUp();
        QCOMPARE(shown(*m_page), (QStringList{u"/a:C"_s, u"/b:P"_s, u"/c:U"_s}));
        m_page->folderList()->setCurrentRow(2);
        m_page->moveFolderDown();
        QCOMPARE(shown(*m_page), (QStringList{u"/a:C"_s, u"/b:P"_s, u"/c:U"_s}));
        m_page->folderList()->setCurrentRow(1);
        m_page->moveFolderUp(); // the protected folder keeps its protection
        QCOMPARE(shown(*m_page), (QStringList{u"/b:P"_s, u"/a:C"_s, u"/c:U"_s}));
        QCOMPARE(m_page->currentFolder(), 0);
        m_page->folderList()->setCurrentRow(1);
        // protectFolder toggles between protected and checked, and checkAllFolders turns protected
        // folders into checked ones as well.
        m_page->protectFolder();
        QCOMPARE(shown(*m_page).at(1), u"/a:P"_s);
        m_page->protectFolder();
        QCOMPARE(shown(*m_page).at(1), u"/a:C"_s);
        m_page->checkAllFolders();
        QCOMPARE(shown(*m_page), (QStringList{u"/b:C"_s, u"/a:C"_s, u"/c:C"_s}));
    }

    void folderPopupEnabling()
    {
        const auto enabled = [&](const QString& name) {
            return m_page->folderPopup()->findChild<QAction*>(name)->isEnabled();
        };
        // With an empty list only the select action is enabled. With two folders and the first row
        // current, Move Up is disabled, and the Minus key removes the current folder.
        m_page->updateFolderPopup();
        QVERIFY(enabled(u"FP_select"_s) && !enabled(u"FP_edit"_s) && !enabled(u"FP_clearlist"_s));
        m_page->setFolders({{u"/a"_s, CheckItem::Checked}, {u"/b"_s, CheckItem::Checked}});
        m_page->folderList()->setCurrentRow(0);
        m_page->updateFolderPopup();
        QVERIFY(enabled(u"FP_edit"_s) && enabled(u"FP_remove"_s) && enabled(u"FP_movedown"_s));
        QVERIFY(!enabled(u"FP_moveup"_s));
        QTest::keyClick(m_page->folderList(), Qt::Key_Minus);
        QCOMPARE(m_page->folders().size(), 1);
    }

    void clearingKeepsSevenUncheckedFolders()
    {
        CheckList ten;
        // Odd numbers are protected and even ones checked. Clearing keeps seven of the ten
        // folders, all unchecked, and empties the mask text while keeping the mask history.
        for (int i = 0; i < 10; ++i)
            ten.append({u"/f%1"_s.arg(i), i % 2 ? CheckItem::Protected : CheckItem::Checked});
        m_page->setFolders(ten);
        m_page->masks()->addItem(u"*.old"_s);
        m_page->masks()->setCurrentText(u"*.jpg"_s);
        m_page->clearCriteria();
        const QStringList after = shown(*m_page);
        QCOMPARE(after.size(), 7);
        QVERIFY(std::all_of(after.begin(), after.end(), [](const QString& s) { return s.endsWith(u":U"_s); }));
        QCOMPARE(m_page->masks()->currentText(), QString());
        QCOMPARE(m_page->masks()->findText(u"*.old"_s), 0); // the history stays
    }

    void fileGroupsFileWithAnEmptyLine()
    {
        QuickPickDialog pick;
        // There are 13 built-in groups. A groups file with a blank line keeps that line as an
        // empty group, and picking it (row 1) empties the mask field.
        QCOMPARE(pick.groups().size(), 13);
        m_tree->file(u"groups.txt"_s, "照片 (*.jpg *.png)\n\n文本 (*.txt)\n");
        m_page->setQuickPick([&pick]() -> QuickPickDialog& { return pick; });
        m_page->setFilegroupsPath(m_tree->path(u"groups.txt"_s));
        m_page->masks()->setCurrentText(u"*.doc"_s);
        QTimer::singleShot(0, &pick, [&pick] {
            pick.list()->setCurrentRow(1);
            pick.accept();
        });
        m_page->pickFileGroup();
        QCOMPARE(pick.groups(), (QStringList{u"照片 (*.jpg *.png)"_s, QString(), u"文本 (*.txt)"_s}));
        QCOMPARE(m_page->masks()->currentText(), QString()); // the empty entry empties the field
    }

    void datePicker()
    {
        auto* minimum = m_page->findChild<QLineEdit*>(u"Fmindat"_s);
        QDate startedAt;
        // The date hook gets the start date read from the field's text, here an ISO date. Its
        // answer is written back in the system's short date format.
        m_page->datePicker = [&](const QDate& start) {
            startedAt = start;
            return std::optional<QDate>(QDate(2024, 2, 29));
        };
        minimum->setText(u"2023-07-01"_s);
        m_page->pickMinDate();
        QCOMPARE(startedAt, QDate(2023, 7, 1));
        QCOMPARE(minimum->text(), QLocale::system().toString(QDate(2024, 2, 29), QLocale::ShortFormat));
        minimum->setText(u"yesterday"_s);
        startedAt = {};
        ScriptedPrompter prompter;
        // Text that is not a date shows an error box, opens no calendar and leaves the field
        // unchanged.
        m_page->pickMinDate();
        QCOMPARE(prompter.texts(), QStringList{u"异常错误: \r\n\n\"yesterday\" 不是有效的日期"_s});
        QVERIFY(!startedAt.isValid()); // no calendar for a text that is no date
        QCOMPARE(minimum->text(), u"yesterday"_s);
    }

    // A protected folder is greyed, with a lock before its path and a tooltip that says what
    // it means; a click on its box checks it and takes them away. Only the look changes.
    void aProtectedFolderShowsALock_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("locked");
        QTest::newRow("a protected folder has the lock and the tooltip") << int(CheckItem::Protected) << true;
        QTest::newRow("a checked folder has neither") << int(CheckItem::Checked) << false;
        QTest::newRow("an unchecked folder has neither") << int(CheckItem::Unchecked) << false;
    }
    void aProtectedFolderShowsALock()
    {
        QFETCH(int, state);
        QFETCH(bool, locked);
        m_page->setFolders({{u"/srv/a"_s, CheckItem::State(state)}});
        QListWidgetItem* item = m_page->folderList()->item(0);
        QCOMPARE(item->text(), u"/srv/a"_s);
        QCOMPARE(!item->icon().isNull(), locked);
        QCOMPARE(item->toolTip(), locked ? u"受保护: 搜索，但不删除"_s : QString());
        QCOMPARE(item->foreground().color() == QColor(Qt::gray), locked);
        QCOMPARE(m_page->folders(), (CheckList{{u"/srv/a"_s, CheckItem::State(state)}}));

        // What a click on the box does: a checked folder is unchecked, any other checked.
        const bool checks = item->checkState() != Qt::Checked;
        item->setCheckState(checks ? Qt::Checked : Qt::Unchecked);
        QVERIFY(item->icon().isNull());
        QCOMPARE(item->toolTip(), QString());
        QVERIFY(item->foreground().color() != QColor(Qt::gray));
        QCOMPARE(m_page->folders().first().state, checks ? CheckItem::Checked : CheckItem::Unchecked);
    }

    void resultsButtonsFollowMarksAndSelection()
    {
        // The toolbar is on whenever the first count is nonzero, and a nonzero third count enables
        // Move, Remove and Delete. The second count together with true enables the zip and view
        // buttons but not Open or Properties.
        const ResultsButtons none = resultsButtons(5, 0, 0, false);
        QVERIFY(none.toolbar && !none.move && !none.remove && !none.deleteFiles && !none.view);
        const ResultsButtons marked = resultsButtons(5, 0, 1, false);
        QVERIFY(marked.move && marked.remove && marked.deleteFiles && !marked.view);
        const ResultsButtons member = resultsButtons(5, 1, 0, true);
        QVERIFY(member.openZip && member.view && !member.open && !member.properties);
        QVERIFY(!resultsButtons(0, 0, 0, false).toolbar);
    }
};

QTEST_MAIN(TestCriteriaPage)
#include "TestCriteriaPage.moc"
