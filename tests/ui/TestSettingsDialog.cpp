/*
 * Tests SettingsDialog together with help-topic lookup and FolderPicker. Most tests run the dialog
 * through runWith: a zero-delay timer edits the open dialog and then clicks Apply or Cancel. The
 * tests then check the in-memory Options and the values written to an IniFile. run returns true
 * when closed with Apply, and false on Cancel or Escape. ScriptedPrompter supplies the yes/no
 * answers and records every message text. m_state and m_cache are shared by every dialog the tests
 * build.
 */
#include "common/ProgramState.h"
#include "engine/CacheStore.h"
#include "options/IniFile.h"
#include "options/Options.h"
#include "support/ScriptedPrompter.h"
#include "support/TempTree.h"
#include "ui/FolderPicker.h"
#include "ui/HelpWindow.h"
#include "ui/SettingsDialog.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

class TestSettingsDialog : public QObject
{
    Q_OBJECT

    ProgramState m_state;
    // Shared by every dialog the tests build. The cache test fills it and expects it to be empty
    // afterwards.
    CacheStore m_cache;

    // Runs the dialog; while it is open, edit acts on it and closeWith clicks that button.
    static bool runWith(SettingsDialog& dialog, IniFile& store, const std::function<void()>& edit,
                        const QString& closeWith)
    {
        // A zero-delay timer runs only once run() is processing events, so the edits and the click
        // happen while the dialog is open.
        QTimer::singleShot(0, &dialog, [&] {
            edit();
            dialog.findChild<QPushButton*>(closeWith)->click();
        });
        // Returns whatever run returns: true after Apply, false after Cancel.
        return dialog.run(store);
    }

private slots:
    void applyStoresAndCancelRestores()
    {
        ScriptedPrompter prompter;
        IniFile store;
        Options options;
        options.loadSettings(store);
        FolderPicker picker;
        SettingsDialog dialog(options, picker, m_cache, m_state);

        QVERIFY(runWith(
            dialog, store,
            [&] {
                dialog.findChild<QCheckBox*>(u"CB_name"_s)->setChecked(true);
                // Surrounding spaces are trimmed. For the masks, "*.so\n\n *.bin \n" becomes just
                // *.so and *.bin, with blank lines dropped.
                dialog.findChild<QLineEdit*>(u"Loglabel"_s)->setText(u"  /tmp/g.log "_s);
                dialog.findChild<QPlainTextEdit*>(u"ProgramFiles"_s)->setPlainText(u"*.so\n\n *.bin \n"_s);
            },
            u"B_apply"_s));
        QVERIFY(options.matchName);
        QCOMPARE(options.logFileName, u"/tmp/g.log"_s);
        QCOMPARE(options.programFileMasks, (QStringList{u"*.so"_s, u"*.bin"_s}));
        // Apply also writes the checkbox state to the store as True under Settings.
        QCOMPARE(store.read(u"Settings"_s, u"CB_name.Checked"_s).value(), u"True"_s);

        // A criteria file sets a matching option in the meantime; cancelling undoes it too.
        options.useMd5 = true;
        // Cancel returns false and restores the options as they stood after the previous Apply.
        // That undoes the cleared size match and the useMd5 set outside the dialog, while the name
        // match applied earlier stays.
        QVERIFY(!runWith(
            dialog, store, [&] { dialog.findChild<QCheckBox*>(u"CB_size"_s)->setChecked(false); }, u"B_cancel"_s));
        QVERIFY(options.matchSize);
        QVERIFY(!options.useMd5);
        QVERIFY(options.matchName);
        QVERIFY(prompter.boxes().isEmpty());
    }

    void escapeCancels()
    {
        IniFile store;
        Options options;
        FolderPicker picker;
        SettingsDialog dialog(options, picker, m_cache, m_state);
        QTimer::singleShot(0, &dialog, [&] {
            dialog.findChild<QCheckBox*>(u"CB_recycle"_s)->setChecked(false);
            // Escape closes the dialog the same way Cancel does, so useTrash keeps its default of
            // true.
            QTest::keyClick(&dialog, Qt::Key_Escape);
        });
        QVERIFY(!dialog.run(store));
        QVERIFY(options.useTrash);
    }

    void enablingFollowsTheCacheAndColourOptions()
    {
        IniFile store;
        Options options;
        // With a database cache and sets coloured in any order, clear and connect start enabled,
        // the alternate-colour box starts disabled, and the test button is hidden.
        options.cacheChecksums = true;
        options.cacheInMemoryOnly = false;
        options.cacheInDatabase = true;
        options.colorSetsInAnyOrder = true;
        FolderPicker picker;
        SettingsDialog dialog(options, picker, m_cache, m_state);
        dialog.loadControls();
        dialog.show();
        auto* clear = dialog.findChild<QPushButton*>(u"B_clearcache"_s);
        auto* connectDb = dialog.findChild<QPushButton*>(u"B_dbconn"_s);
        auto* alt = dialog.findChild<QCheckBox*>(u"CB_altcolors"_s);
        QVERIFY(clear->isEnabled() && connectDb->isEnabled());
        QVERIFY(!alt->isEnabled());
        QVERIFY(dialog.findChild<QPushButton*>(u"B_testconn"_s)->isHidden());
        // The keep-checksums choice disables the database connect button but keeps clear enabled.
        dialog.findChild<QRadioButton*>(u"CB_keepcrc"_s)->setChecked(true);
        QVERIFY(clear->isEnabled() && !connectDb->isEnabled());
        // With caching off, there is nothing left to clear.
        dialog.findChild<QCheckBox*>(u"CB_cachecrc"_s)->setChecked(false);
        QVERIFY(!clear->isEnabled());
        dialog.findChild<QCheckBox*>(u"CB_colorall"_s)->setChecked(false);
        QVERIFY(alt->isEnabled());
    }

    void resetColoursAsksFirst()
    {
        IniFile store;
        Options options;
        options.setColor2 = 0;
        FolderPicker picker;
        SettingsDialog dialog(options, picker, m_cache, m_state);
        // The first reset is declined and the second accepted, so setColor2 stays 0 once and then
        // becomes the default.
        ScriptedPrompter prompter({false, true});
        QVERIFY(runWith(
            dialog, store, [&] { dialog.findChild<QPushButton*>(u"B_resetcolors"_s)->click(); }, u"B_apply"_s));
        QCOMPARE(options.setColor2, 0);
        QVERIFY(runWith(
            dialog, store, [&] { dialog.findChild<QPushButton*>(u"B_resetcolors"_s)->click(); }, u"B_apply"_s));
        QCOMPARE(options.setColor2, Options::defaultColor2);
        QCOMPARE(prompter.texts(), (QStringList{u"您确定要改变背景颜色吗？"_s, u"您确定要改变背景颜色吗？"_s}));
    }

    void exclusionListsKeepChecksAndSortOrder()
    {
        IniFile store;
        Options options;
        FolderPicker picker;
        SettingsDialog dialog(options, picker, m_cache, m_state);
        // Set after construction but before run, and still shown: run loads its controls from the
        // options.
        options.skipFolders = {{u"/a"_s, CheckItem::Checked}, {u"/b"_s, CheckItem::Unchecked}};
        QVERIFY(runWith(
            dialog, store,
            [&] {
                auto* list = dialog.findChild<QListWidget*>(u"Skipfolders"_s);
                // Check-all checks both entries. Removing row 0, which is /a, leaves /b checked.
                dialog.findChild<QPushButton*>(u"B_checkallSkipfolders"_s)->click();
                list->setCurrentRow(0);
                dialog.findChild<QPushButton*>(u"B_removeSkipfolders"_s)->click();
            },
            u"B_apply"_s));
        QCOMPARE(options.skipFolders, (CheckList{{u"/b"_s, CheckItem::Checked}}));
        // The remaining item's check state is stored as Checked under Item0s.
        QCOMPARE(store.read(u"Skipfolders.Items"_s, u"Item0s"_s).value(), u"Checked"_s);
    }

    void clearingTheCache()
    {
        TempTree tree;
        // Creates a cache file that a confirmed clear must delete.
        m_state.cacheFilePath = tree.file(u"cache.dat"_s, "x");
        Options options;
        FolderPicker picker;
        SettingsDialog dialog(options, picker, m_cache, m_state);
        ScriptedPrompter prompter({false, true});
        // With the cache empty, clearing only shows a message.
        dialog.clearCache();
        m_cache.dict().store(u"a"_s, 1);
        m_cache.dict().store(u"b"_s, 2);
        dialog.clearCache(); // No
        QCOMPARE(m_cache.dict().count(), 2);
        dialog.clearCache(); // Yes
        QCOMPARE(m_cache.dict().count(), 0);
        // Yes empties the dictionary and also deletes the cache file.
        QVERIFY(!QFile::exists(m_state.cacheFilePath));
        QCOMPARE(prompter.texts(),
                 (QStringList{u"CRC 缓存当前为空！"_s, u"2 个项目当前在 CRC 缓存中。你真的要清除它吗？"_s,
                              u"2 个项目当前在 CRC 缓存中。你真的要清除它吗？"_s}));
        // A connection text equal to the field's own name counts as no connection string.
        dialog.findChild<QLineEdit*>(u"DB_connect"_s)->setText(u"DB_connect"_s);
        dialog.testConnection();
        QCOMPARE(prompter.texts().last(), u"没有定义数据库连接字串！"_s);
        // A sqlite file inside the temporary tree connects.
        dialog.findChild<QLineEdit*>(u"DB_connect"_s)->setText(u"sqlite:"_s + tree.path(u"c.db"_s));
        dialog.testConnection();
        QCOMPARE(prompter.texts().last(), u"连接数据库成功！"_s);
    }

    void helpContextsNameTheirPages()
    {
        // Numbers outside the dialog's contexts, such as 1009, give an empty keyword.
        QCOMPARE(SettingsDialog::helpKeyword(1001), u"Settings"_s);
        QCOMPARE(SettingsDialog::helpKeyword(1003), u"SettingsProgress"_s);
        QCOMPARE(SettingsDialog::helpKeyword(1008), u"SettingsPrograms"_s);
        QCOMPARE(SettingsDialog::helpKeyword(1009), QString());
    }

    void helpTopicsComeFromTheResources()
    {
        ScriptedPrompter prompter;
        QCOMPARE(helpTopicPath(u"Settings"_s), u":/help/Settings.htm"_s);
        // A name with an extension is kept as it is; a bare name gets .htm appended.
        QCOMPARE(helpTopicPath(u"page.HTML"_s), u":/help/page.HTML"_s);
        // Every context from 1001 to 1008 names a help page that exists in the resources.
        for (int context = 1001; context <= 1008; ++context)
            QVERIFY(QFile::exists(helpTopicPath(SettingsDialog::helpKeyword(context))));
        showHelpTopic(u"Introduction"_s);
        QVERIFY(prompter.boxes().isEmpty());
        showHelpTopic(u"NoSuchTopic"_s);
        QCOMPARE(prompter.texts(), QStringList{u"此项目的帮助文本没有找到！"_s});
        // Hides the shared help window so it does not stay open after the test.
        HelpWindow::instance().hide();
    }

    void folderPickerRefusesWhatItMust()
    {
        FolderPicker picker;
        // Answers no to the one question the picker asks, whether to create the folder.
        ScriptedPrompter prompter({false});
        const auto pickWith = [&](const QString& text, bool mustExist, bool mayCreate) {
            QTimer::singleShot(0, &picker, [&] {
                picker.setFolder(text);
                picker.findChild<QPushButton*>(u"B_select"_s)->click();
                // After a refused pick the picker is still open, so it is rejected to make pick()
                // return.
                if (picker.isVisible())
                    picker.reject();
            });
            return picker.pick(u"选择文件夹"_s, mustExist, mayCreate);
        };
        // An empty folder is refused with a message. A missing folder is refused when it must
        // exist. When it may be created, declining creation still accepts the missing path.
        QVERIFY(!pickWith(QString(), true, false));
        QVERIFY(!pickWith(u"/nonexistent/gemello"_s, true, false));
        QVERIFY(pickWith(u"/nonexistent/gemello"_s, false, true)); // declined to create: accepted, missing
        QVERIFY(!picker.exists());
        QVERIFY(pickWith(u"/tmp"_s, true, false));
        QVERIFY(picker.exists());
        QCOMPARE(prompter.texts(), (QStringList{u"选择文件夹或取消"_s, u"此文件夹不存在！\r\n\n/nonexistent/gemello"_s,
                                                u"你要创建新的文件夹吗？"_s}));
    }
};

QTEST_MAIN(TestSettingsDialog)
#include "TestSettingsDialog.moc"
