/*
 * Drives the export wizard and the export command through their pages and prompts. The tests check
 * which pages each format visits, how a refusal keeps the current page, how each format's values
 * are stored in and restored from the settings store, and how unwritable or failing output names
 * are reported. Each test builds its own SettingsStore on a config path set in init.
 * ScriptedPrompter stands in for message boxes, recording their texts and answering questions in
 * order. Tests that run a modal export queue their page steps on a zero-delay single-shot timer
 * before the blocking call, so the steps run inside the wizard's event loop.
 */
#include "common/ProgramState.h"
#include "options/Options.h"
#include "options/SettingsStore.h"
#include "results/ResultsModel.h"
#include "support/ListedRow.h"
#include "support/ScriptedPrompter.h"
#include "support/TempTree.h"
#include "ui/ExportCommand.h"
#include "ui/ExportWizard.h"
#include "ui/ResultsPage.h"

#include <QApplication>
#include <QCheckBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <unistd.h>

using namespace Qt::StringLiterals;

// Fixture holding a config tree for settings and cache, and a tree of unwritable names built once
// in initTestCase and shared by every row of the name test.
class TestExportWizard : public QObject
{
    Q_OBJECT

    TempTree m_config;
    // Names no program could write: a file on the way, a folder in the file's place, a place
    // nobody may write (as root only a read-only file system is one).
    TempTree m_places;
    // True when a read-only small disk could be mounted at "locked". Otherwise that folder is made
    // read-only by its mode, and the expected reason text differs.
    bool m_readOnlyDisk = false;

    // Finds a named child control and stops the whole run with qFatal when it is missing, so a
    // renamed control fails loudly instead of leaving a null pointer to dereference.
    template <typename T> static T* control(QWidget* wizard, const QString& name)
    {
        T* found = wizard->findChild<T*>(name);
        if (!found)
            qFatal("no control %s", qPrintable(name));
        return found;
    }

    // The wizard walked to the name page of the delimited text.
    static void toNamePage(ExportWizard& wizard)
    {
        // Zero as the first argument means no marked rows, as the later tests show: with two, the
        // selected-files choice is preselected instead.
        wizard.begin(0, false);
        // Steps forward until the output page, however many pages the current format passes.
        while (wizard.page() != ExportWizard::Output)
            wizard.next();
    }

private slots:
    void initTestCase()
    {
        // del.sh is a plain file that a later row uses as if it were a folder; folder.txt is a
        // folder standing where a file name is expected.
        m_places.file(u"del.sh"_s, "old");
        m_places.folder(u"folder.txt"_s);
        // smallDisk returns an empty path when nothing can be mounted. The fallback is mode 0555,
        // which root ignores, hence the skip in the name test.
        m_readOnlyDisk = !m_places.smallDisk(u"locked"_s, u"64k"_s, true).isEmpty();
        if (!m_readOnlyDisk)
            m_places.setMode(u"locked"_s, 0555);
    }

    void init()
    {
        // Native user-scope settings go to a throwaway folder, so no test reads or writes real
        // configuration.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_config.path(u"config"_s));
        // The cache lives under the same tree; the print test later checks that the default print
        // file lies beneath it.
        qputenv("XDG_CACHE_HOME", QFile::encodeName(m_config.path(u"cache"_s)));
        SettingsStore store;
        // The config tree lives for the whole run, so every export section is erased before each
        // test to give each one a format's first-use defaults.
        for (const QString& section :
             {u"ExportOptions"_s, u"ExportText"_s, u"ExportHTML"_s, u"ExportXML"_s, u"ExportList"_s, u"ExportPrint"_s})
            store.eraseSection(section);
    }

    // Each format walks its own pages: XML has no delimiter page, print neither the delimiter
    // nor the framing page; Back takes the same way home.
    void pagesFollowTheFormat_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<QList<int>>("pages");
        // The full forward walk after the file-type page; rows whose format skips pages use
        // shorter lists.
        const QList<int> all = {ExportWizard::Fields, ExportWizard::Delimiter, ExportWizard::Framing,
                                ExportWizard::Output};
        QTest::newRow("text") << int(ExportSettings::Text) << all;
        QTest::newRow("html") << int(ExportSettings::Html) << all;
        QTest::newRow("xml") << int(ExportSettings::Xml)
                             << QList<int>{ExportWizard::Fields, ExportWizard::Framing, ExportWizard::Output};
        QTest::newRow("list") << int(ExportSettings::List) << all;
        QTest::newRow("print") << int(ExportSettings::Print) << QList<int>{ExportWizard::Fields, ExportWizard::Output};
    }

    void pagesFollowTheFormat()
    {
        QFETCH(int, format);
        QFETCH(QList<int>, pages);
        SettingsStore store;
        ExportWizard wizard(store);
        wizard.begin(0, false);
        // Format buttons are named by the format's enum value, so the row's int picks the button.
        control<QRadioButton>(&wizard, u"RG_format_%1"_s.arg(format))->setChecked(true);
        for (int page : pages) {
            wizard.next();
            QCOMPARE(wizard.page(), page);
        }
        // The back walk is the forward list reversed, without the page where the walk stands,
        // ending at file type. For xml, Output, Framing, Fields becomes Framing, Fields, FileType.
        std::reverse(pages.begin(), pages.end());
        pages.removeFirst();
        pages.append(ExportWizard::FileType);
        for (int page : pages) {
            wizard.back();
            QCOMPARE(wizard.page(), page);
        }
    }

    void refusalsKeepThePage()
    {
        SettingsStore store;
        ExportWizard wizard(store);
        TempTree tree;
        const QString existing = tree.file(u"list.txt"_s, "old");
        // Only questions take these answers: No to the first replace question and Yes to the
        // second. The warnings before them take none, as the later steps show.
        ScriptedPrompter prompter({false, true});
        wizard.begin(0, false);
        // With no marked rows, the selected-files choice is refused and the wizard stays on the
        // file-type page.
        control<QRadioButton>(&wizard, u"RG_exselect_1"_s)->setChecked(true);
        wizard.next();
        QCOMPARE(wizard.page(), int(ExportWizard::FileType));
        QCOMPARE(prompter.texts().last(),
                 u"在列表中没有选定文件。\r\n勾选 \"所有文件\" 或选择首先你要保持信息的文件。"_s);

        control<QRadioButton>(&wizard, u"RG_exselect_0"_s)->setChecked(true);
        wizard.next();
        // Every field check box is cleared, so the fields page must refuse to go on.
        for (QCheckBox* field : wizard.findChild<QWidget*>(u"GB_fields"_s)->findChildren<QCheckBox*>())
            field->setChecked(false);
        wizard.next();
        QCOMPARE(wizard.page(), int(ExportWizard::Fields));
        QCOMPARE(prompter.texts().last(), u"没有选择内容，请至少勾选一个然后继续。"_s);

        // With one field back on, three steps pass delimiter and framing to reach the output page.
        control<QCheckBox>(&wizard, u"CB_showname"_s)->setChecked(true);
        wizard.next();
        wizard.next();
        wizard.next();
        QCOMPARE(wizard.page(), int(ExportWizard::Output));
        // An empty name is refused with a warning before any file is looked at.
        control<QLineEdit>(&wizard, u"Fexlabel"_s)->clear();
        wizard.next();
        QCOMPARE(prompter.texts().last(), u"请输入输出文件名！"_s);
        control<QLineEdit>(&wizard, u"Fexlabel"_s)->setText(existing);
        wizard.next(); // No to replacing
        QCOMPARE(prompter.texts().last(), u"此文件已经存在。你要替换它吗？"_s);
        // Declining the replace question keeps the dialog open, so its result is still Rejected.
        QCOMPARE(wizard.result(), int(QDialog::Rejected));
        wizard.next(); // Yes
        QCOMPARE(wizard.result(), int(QDialog::Accepted));
        // Only the file-name column is exported, since only CB_showname is checked.
        QCOMPARE(wizard.choices().settings(false).fields, QList<int>{ResultColumn::File});
        // Accepting writes the page values to the text format's section and the chosen format
        // index to the options section.
        QCOMPARE(store.read(u"ExportText"_s, u"CB_showname.Checked"_s), u"True"_s);
        QCOMPARE(store.read(u"ExportText"_s, u"Fexlabel.Text"_s), existing);
        QCOMPARE(store.read(u"ExportOptions"_s, u"RG_format.ItemIndex"_s), u"0"_s);
    }

    // A format's first use starts from its own framing and gives the file name its extension;
    // its values go to its section on the way back to the first page, and come back when it
    // is chosen again; Return on the framing page goes on, adding no line to a frame.
    void eachFormatStartsFromItsOwnFramingAndKeepsItsValues()
    {
        SettingsStore store;
        ExportWizard wizard(store);
        // Two marked rows make the selected-files choice the preselected one.
        wizard.begin(2, false);
        QVERIFY(control<QRadioButton>(&wizard, u"RG_exselect_1"_s)->isChecked()); // more than one marked
        // Four steps reach the output page for the text format, where a .txt name is set.
        wizard.next();
        wizard.next();
        wizard.next();
        wizard.next();
        control<QLineEdit>(&wizard, u"Fexlabel"_s)->setText(u"/tmp/list.txt"_s);
        // Four steps back return to the file-type page with the text values kept.
        wizard.back();
        wizard.back();
        wizard.back();
        wizard.back();
        // HTML on its first use loads its own framing and changes the name's extension, so
        // /tmp/list.txt becomes /tmp/list.htm.
        control<QRadioButton>(&wizard, u"RG_format_1"_s)->setChecked(true);
        wizard.next();
        QVERIFY(control<QPlainTextEdit>(&wizard, u"Mexprefix"_s)->toPlainText().startsWith(u"<!DOCTYPE html>"_s));
        QCOMPARE(control<QLineEdit>(&wizard, u"Fexlabel"_s)->text(), u"/tmp/list.htm"_s);
        wizard.next();
        QCOMPARE(control<QLineEdit>(&wizard, u"Fdelother"_s)->text(), u"</td><td%ALIGN%>"_s);
        control<QLineEdit>(&wizard, u"Fdelother"_s)->clear();
        // Typing into the other-delimiter field selects its radio button.
        QTest::keyClicks(control<QLineEdit>(&wizard, u"Fdelother"_s), u";;"_s);
        QVERIFY(control<QRadioButton>(&wizard, u"RB_delother"_s)->isChecked()); // typing chooses it
        // Shown so that focus and key events reach the controls.
        wizard.show();
        wizard.next();
        // Entering the framing page puts the focus on Fexline.
        QCOMPARE(wizard.focusWidget(), control<QWidget>(&wizard, u"Fexline"_s));
        // Return there moves on to the output page rather than adding a line to the frame text.
        QTest::keyClick(wizard.focusWidget(), Qt::Key_Return);
        QCOMPARE(wizard.page(), int(ExportWizard::Output));
        QVERIFY(control<QPlainTextEdit>(&wizard, u"Mexprefix"_s)->toPlainText().startsWith(u"<!DOCTYPE html>"_s));
        wizard.back();
        // B_template is clicked through the meta-object and is expected to restore the format's
        // default delimiter.
        control<QWidget>(&wizard, u"B_template"_s)
            ->metaObject()
            ->invokeMethod(control<QWidget>(&wizard, u"B_template"_s), "click");
        QCOMPARE(control<QLineEdit>(&wizard, u"Fdelother"_s)->text(), u"</td><td%ALIGN%>"_s); // restored
        // Appending "!" gives a value that differs from the default, so its storage can be seen.
        QTest::keyClicks(control<QLineEdit>(&wizard, u"Fdelother"_s), u"!"_s);
        // Three steps back from the delimiter page reach file type and store the HTML values in
        // ExportHTML.
        wizard.back();
        wizard.back();
        wizard.back();
        QCOMPARE(wizard.page(), int(ExportWizard::FileType));
        QCOMPARE(store.read(u"ExportHTML"_s, u"Fdelother.Text"_s), u"</td><td%ALIGN%>!"_s);

        // Text on its first use starts from its own empty prefix and tab delimiter, not from the
        // HTML values.
        control<QRadioButton>(&wizard, u"RG_format_0"_s)->setChecked(true);
        wizard.next();
        QVERIFY(control<QPlainTextEdit>(&wizard, u"Mexprefix"_s)->toPlainText().isEmpty());
        QVERIFY(control<QRadioButton>(&wizard, u"RB_deltab"_s)->isChecked());
        wizard.back();
        // Choosing HTML again brings back its stored, edited delimiter.
        control<QRadioButton>(&wizard, u"RG_format_1"_s)->setChecked(true);
        wizard.next();
        QCOMPARE(control<QLineEdit>(&wizard, u"Fdelother"_s)->text(), u"</td><td%ALIGN%>!"_s);
        wizard.hide();
    }

    // The name page selects the whole name whenever it shows: what is typed replaces the last
    // export's name rather than running into it.
    void typingOnTheNamePageReplacesTheName()
    {
        TempTree tree;
        SettingsStore store;
        // A stored name and folder stand for the last export's choices.
        store.write(u"ExportText"_s, u"Fexlabel.Text"_s, tree.path(u"del.sh"_s));
        store.write(u"ExportText"_s, u"SD_export.InitialDir"_s, tree.root());
        ExportWizard wizard(store);
        // Shown so that keyboard input goes to the focused name field.
        wizard.show();
        toNamePage(wizard);
        // Typed keys replace the stored name, since the whole name is selected when the page
        // shows.
        QTest::keyClicks(wizard.focusWidget(), u"list 1.txt"_s);
        QCOMPARE(control<QLineEdit>(&wizard, u"Fexlabel"_s)->text(), u"list 1.txt"_s);
        // Leaving and re-entering the page selects the name again.
        wizard.back();
        wizard.next();
        // Chinese comes from an input method, as one committed string.
        QInputMethodEvent typed;
        typed.setCommitString(u"列表 2.txt"_s);
        // Sent to the focused control, so the commit also replaces the whole selected name.
        QApplication::sendEvent(wizard.focusWidget(), &typed);
        QCOMPARE(control<QLineEdit>(&wizard, u"Fexlabel"_s)->text(), u"列表 2.txt"_s);
        wizard.next();
        QCOMPARE(wizard.result(), int(QDialog::Accepted));
        QCOMPARE(wizard.choices().path, tree.path(u"列表 2.txt"_s)); // a bare name goes to the folder
        wizard.hide();
    }

    // A name no program could write is an error saying why, and the name page stays.
    void aNameThatCannotBeWrittenKeepsTheNamePage_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason"); // %1: the folder of the names
        QTest::newRow("a folder that does not exist") << u"missing/列表.txt"_s << u"文件夹 “%1/missing” 不存在。"_s;
        QTest::newRow("a path through a file") << u"del.sh/列表 1.txt"_s << u"“%1/del.sh” 是一个文件，不是文件夹。"_s;
        QTest::newRow("a folder in the file's place") << u"folder.txt"_s << u"这是一个文件夹，不是文件。"_s;
        // The expected reason follows how initTestCase made the locked folder unwritable.
        QTest::newRow("a place nobody may write") << u"locked/列表.txt"_s
                                                  << (m_readOnlyDisk ? u"文件夹 “%1/locked” 在只读的文件系统上。"_s
                                                                     : u"没有写入文件夹 “%1/locked” 的权限。"_s);
    }

    void aNameThatCannotBeWrittenKeepsTheNamePage()
    {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        // When neither the mount nor the mode stops writing, as for root, the locked row cannot
        // fail and is skipped.
        if (!m_readOnlyDisk && ::access(QFile::encodeName(m_places.path(u"locked"_s)).constData(), W_OK) == 0 &&
            name.startsWith(u"locked/"_s))
            QSKIP("every folder is writable here");
        SettingsStore store;
        ExportWizard wizard(store);
        toNamePage(wizard);
        const QString path = m_places.path(name);
        control<QLineEdit>(&wizard, u"Fexlabel"_s)->setText(path);
        // One answer is scripted, and exactly one box, an error, is expected.
        ScriptedPrompter prompter({true});
        wizard.next();
        QCOMPARE(wizard.page(), int(ExportWizard::Output));
        QCOMPARE(wizard.result(), int(QDialog::Rejected));
        QCOMPARE(prompter.boxes().size(), 1);
        QCOMPARE(prompter.boxes().first().kind, Prompter::Kind::Error);
        // %1 in the reason becomes the places root, so the text names the full folder.
        QCOMPARE(prompter.texts().first(),
                 u"写入文件时发生错误"_s + path + u": \r\n原因: "_s + reason.arg(m_places.root()));
    }

    // Written after all and failed (the disk filled up): the error alone, never a result box.
    void aWriteThatFailsShowsTheErrorAndNoResult()
    {
        TempTree tree;
        // Empty when no small disk can be mounted, and the test is skipped.
        const QString disk = tree.smallDisk(u"full"_s, u"64k"_s);
        if (disk.isEmpty())
            QSKIP("no tmpfs can be mounted here");
        // Unbuffered 4 KiB writes fill the 64k disk until a write returns 0 or -1, leaving the
        // export no room.
        QFile filler(disk + u"/filler"_s);
        QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        while (filler.write(QByteArray(4096, 'f')) > 0) {
        }
        filler.close();
        Options options;
        ProgramState state;
        ResultsPage page(options, state);
        SettingsStore store;
        ExportCommand command(page, options, state, store, nullptr);
        page.model()->appendRows(
            {listedRow(tree.file(u"a/x.txt"_s, "x"), 1, 1), listedRow(tree.file(u"b/x.txt"_s, "x"), 1, 2)});
        const QString out = disk + u"/列表.txt"_s;
        // exportList blocks in the wizard's modal loop. This timer fires inside that loop and
        // drives the wizard to the output page.
        QTimer::singleShot(0, this, [&] {
            ExportWizard& wizard = command.wizard();
            while (wizard.page() != ExportWizard::Output)
                wizard.next();
            control<QLineEdit>(&wizard, u"Fexlabel"_s)->setText(out);
            // After-export choice 0 shows a result box on success, as the print test shows, so its
            // absence here comes from the failure.
            control<QRadioButton>(&wizard, u"RG_exafter_0"_s)->setChecked(true);
            wizard.next();
        });
        ScriptedPrompter prompter;
        command.exportList();
        // The disk-full reason is the only text recorded; no record-count box follows.
        QCOMPARE(prompter.texts(), QStringList{u"写入文件时发生错误"_s + out + u": \r\n原因: 磁盘空间不足。"_s});
        QCOMPARE(prompter.boxes().first().kind, Prompter::Kind::Error);
        // No partial file is left under the output name.
        QVERIFY(!QFile::exists(out));
    }

    void printWritesThePageAndUnattendedPrintUsesTheStoredSettings()
    {
        Options options;
        ProgramState state;
        ResultsPage page(options, state);
        SettingsStore store;
        ExportCommand command(page, options, state, store, nullptr);
        ScriptedPrompter prompter;
        // An empty list gives a warning instead of opening the wizard.
        command.print();
        QCOMPARE(prompter.texts(), QStringList{u"列表中没有文件。\r\n请首先执行一个搜索并要至少查找出一个文件。"_s});
        QVERIFY(command.printUnattended()); // nothing to print is no failure

        TempTree tree;
        // Names with angle brackets check that the print page escapes HTML.
        page.model()->appendRows({listedRow(tree.file(u"a/<script>.txt"_s, "x"), 1, 1),
                                  listedRow(tree.file(u"b/<script>.txt"_s, "x"), 1, 2)});
        prompter.clear();
        // Never printed: the print page goes to a file of the program's own.
        QVERIFY(command.printUnattended());
        QVERIFY(QFile::exists(ExportChoices::defaultPrintFile()));
        QVERIFY(ExportChoices::defaultPrintFile().startsWith(m_config.root()));
        QVERIFY(prompter.boxes().isEmpty());
        // A print file name taken away by hand: a failure, said once.
        store.write(u"ExportPrint"_s, u"Fexline.Text"_s, u"%DATA%"_s);
        QVERIFY(!command.printUnattended());
        QCOMPARE(prompter.boxes().size(), 1);
        // Erased so the later prints start from the defaults again.
        store.eraseSection(u"ExportPrint"_s);

        // Printed once in the window: the print page, with the file named and an information
        // box instead of the browser.
        const QString out = tree.path(u"print.htm"_s);
        // print opens the wizard on the print format, so two steps, fields then output, reach the
        // name page.
        QTimer::singleShot(0, this, [&] {
            ExportWizard& wizard = command.wizard();
            QVERIFY(control<QRadioButton>(&wizard, u"RG_format_4"_s)->isChecked());
            wizard.next();
            wizard.next();
            control<QLineEdit>(&wizard, u"Fexlabel"_s)->setText(out);
            control<QRadioButton>(&wizard, u"RG_exafter_0"_s)->setChecked(true);
            wizard.next();
        });
        prompter.clear();
        command.print();
        // The information box names the file and the record count, 2.
        QCOMPARE(prompter.texts(), QStringList{out + u"\r\n\n导出的记录总数: 2"_s});
        const QString html = QString::fromUtf8(tree.read(u"print.htm"_s));
        QVERIFY(html.startsWith(u"<!DOCTYPE html>"_s));
        QVERIFY(html.contains(u"&lt;script&gt;.txt"_s));
        // No raw script tag survives anywhere in the page.
        QVERIFY(!html.contains(u"<script>"_s));

        // After a print in the window, unattended printing reuses the stored name and writes
        // identical bytes to it.
        QFile::remove(out);
        prompter.clear();
        QVERIFY(command.printUnattended());
        QVERIFY(prompter.boxes().isEmpty());
        QCOMPARE(tree.read(u"print.htm"_s), html.toUtf8());

        // Printed to the browser where the desktop's opener finds none: said, not silent.
        const QString bin = tree.folder(u"bin"_s);
        // A fake opener that exits 3 goes first on PATH; the guard restores PATH when the test
        // ends.
        tree.file(u"bin/xdg-open"_s, "#!/bin/sh\nexit 3\n");
        tree.setMode(u"bin/xdg-open"_s, 0755);
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(bin) + ':' + path);
        const auto restore = qScopeGuard([path] { qputenv("PATH", path); });
        // The last print's choices are stored, so two steps reach the output page again; choice 2
        // hands the result to the browser.
        QTimer::singleShot(0, this, [&] {
            ExportWizard& wizard = command.wizard();
            wizard.next();
            wizard.next();
            control<QRadioButton>(&wizard, u"RG_exafter_2"_s)->setChecked(true);
            wizard.next();
        });
        prompter.clear();
        command.print();
        // QTRY_COMPARE keeps the event loop turning until the box arrives, since the opener's
        // failure may only be reported after print returns.
        QTRY_COMPARE(prompter.texts().size(), 1);
        QVERIFY2(prompter.texts().first().startsWith(u"无法打开: "_s + out + u"\r\n\n没有程序可以打开此文件"_s),
                 qPrintable(prompter.texts().first()));
        QCOMPARE(prompter.boxes().first().kind, Prompter::Kind::Error);
    }
};

// Builds a main that starts a QApplication and runs each private slot in turn.
QTEST_MAIN(TestExportWizard)
#include "TestExportWizard.moc"
