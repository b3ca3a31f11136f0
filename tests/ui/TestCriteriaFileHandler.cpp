/*
 * Tests CriteriaFileHandler, which saves and loads search criteria (folders with their check
 * states, masks and options) in ini files and runs the Open, Save As and Clear commands for a
 * CriteriaPage. init replaces the handler's chooseFile hook with a lambda that records each
 * dialog's mode and start path in m_dialogStarts and returns m_answer, so no real file dialog
 * opens. An empty m_answer acts as a cancelled dialog. ScriptedPrompter records the confirmation
 * and error boxes.
 */
#include "options/Options.h"
#include "support/ScriptedPrompter.h"
#include "support/TempTree.h"
#include "ui/CriteriaFileHandler.h"
#include "ui/CriteriaPage.h"

#include <QComboBox>
#include <QTest>

using namespace Qt::StringLiterals;

// Criteria files and their dialogs, driven without a window.
class TestCriteriaFileHandler : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempTree> m_tree;
    std::unique_ptr<CriteriaPage> m_page;
    Options m_options;
    std::unique_ptr<CriteriaFileHandler> m_files;
    QStringList m_dialogStarts; // where each file dialog started
    QString m_answer;           // what each file dialog answers

private slots:
    void init()
    {
        m_tree = std::make_unique<TempTree>();
        m_page = std::make_unique<CriteriaPage>();
        m_options = Options();
        m_files = std::make_unique<CriteriaFileHandler>(*m_page, m_options);
        m_dialogStarts.clear();
        m_files->chooseFile = [this](CriteriaFileHandler::Mode mode, const QString& start) {
            m_dialogStarts.append((mode == CriteriaFileHandler::Mode::Open ? u"open:"_s : u"save:"_s) + start);
            return m_answer;
        };
    }

    void criteriaSavedAndLoadedWithAProtectedFolder()
    {
        // The protected state of a folder, the mask text and the matchName option all have to
        // survive a save followed by a load into a cleared page.
        m_page->setFolders({{u"/srv/keep"_s, CheckItem::Protected}, {u"/tmp"_s, CheckItem::Checked}});
        m_page->masks()->setCurrentText(u"*.iso"_s);
        m_options.matchName = true;
        const QString path = m_tree->path(u"mine.ini"_s);
        QVERIFY(m_files->save(path));
        m_page->setFolders({});
        m_page->masks()->setCurrentText(QString());
        m_options.matchName = false;
        m_files->load(path);
        QCOMPARE(m_page->folders(),
                 (CheckList{{u"/srv/keep"_s, CheckItem::Protected}, {u"/tmp"_s, CheckItem::Checked}}));
        QCOMPARE(m_page->masks()->currentText(), u"*.iso"_s);
        QVERIFY(m_options.matchName);
    }

    void dialogsStartAtTheNamesUsedLast()
    {
        ScriptedPrompter prompter;
        // Writes a criteria file by hand whose only setting is a "*.doc" mask.
        const QString loaded = m_tree->file(u"old.ini"_s, "[Criteria]\nFmasks.Text=*.doc\n");
        m_answer.clear(); // a first save offers the usual name, then the user cancels
        m_files->saveAs();
        m_answer = loaded;
        m_files->open();
        m_answer = m_tree->path(u"new.ini"_s);
        m_files->saveAs();
        m_files->saveAs();
        m_answer.clear(); // cancelled
        m_files->open();
        const QString saved = m_tree->path(u"new.ini"_s);
        // The first Save As starts at the usual name and is cancelled, so Open starts empty. After
        // loading, Save As starts at the loaded file; after a save, Save As and Open start at the
        // saved file.
        QCOMPARE(m_dialogStarts, (QStringList{u"save:Gemelloscan.ini"_s, u"open:"_s, u"save:"_s + loaded,
                                              u"save:"_s + saved, u"open:"_s + saved}));
        // Each of the two successful saves shows one box naming the file; the cancelled Open
        // leaves the mask from the loaded file.
        QCOMPARE(prompter.texts(), QStringList(2, u"搜索条件保存到: "_s + saved));
        QCOMPARE(m_page->masks()->currentText(), u"*.doc"_s);
    }

    void aFailedSaveSaysWhy()
    {
        ScriptedPrompter prompter;
        m_answer = u"/nonexistent/folder/c.ini"_s;
        m_files->saveAs();
        QCOMPARE(prompter.boxes().size(), 1);
        // A save into a folder that does not exist shows a single box with the path followed by
        // the reason.
        QVERIFY(prompter.texts().first().startsWith(u"写入文件时发生错误/nonexistent/folder/c.ini: \r\n原因: "_s));
    }

    void clearingAsksFirst()
    {
        m_page->setFolders({{u"/a"_s, CheckItem::Checked}});
        // The answers are No, then Yes. After No the list is unchanged; after Yes the folder stays
        // listed but unchecked.
        ScriptedPrompter prompter({false, true});
        m_files->clear();
        QCOMPARE(m_page->folders(), (CheckList{{u"/a"_s, CheckItem::Checked}}));
        m_files->clear();
        QCOMPARE(m_page->folders(), (CheckList{{u"/a"_s, CheckItem::Unchecked}}));
        QCOMPARE(prompter.texts(), QStringList(2, u"你要清除搜索条件吗？"_s));
    }
};

QTEST_MAIN(TestCriteriaFileHandler)
#include "TestCriteriaFileHandler.moc"
