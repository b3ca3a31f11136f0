/*
 * Tests how options are encoded to stored text and decoded again, by kind: check marks,
 * enumerations, colours, texts, lists, check lists, fonts, style sets and window placement. Both
 * an IniFile and the SettingsStore serve as the store. initTestCase points the QSettings
 * user-scope native path at a temporary folder, so every SettingsStore in this class reads and
 * writes storeFile there. init deletes that file before each test, so each test starts as a first
 * start unless it writes the store itself.
 */
#include "options/IniFile.h"
#include "options/Options.h"
#include "options/PropertyCodec.h"
#include "options/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestPropertyCodec : public QObject
{
    Q_OBJECT

    QTemporaryDir m_config;

    // The file the SettingsStore reads under the redirected QSettings path, as the hand-edited
    // test shows by writing it directly.
    QString storeFile() const { return m_config.filePath(u"Tovrel/Gemelloscan.conf"_s); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_config.isValid());
        // Must run before any SettingsStore is made, or the store would use the real user
        // configuration.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_config.path());
    }
    void init() { QFile::remove(storeFile()); }

    void storedTextIsDecodedByKind_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("expected"); // the option's value afterwards, encoded again
        QTest::newRow("a check mark in lower case reads as checked") << u"CB_name.Checked"_s << u"true"_s << u"True"_s;
        // An unrecognised name is not read as false; the option keeps its default, True.
        QTest::newRow("an unknown enumeration name leaves the default")
            << u"CB_checkcrc.Checked"_s << u"yes"_s << u"True"_s;
        QTest::newRow("a colour that is no number becomes black") << u"Psetcolor1.Color"_s << u"abc"_s << u"0"_s;
        QTest::newRow("a negative number reads back") << u"Psetcolor2.Color"_s << u"-16777201"_s << u"-16777201"_s;
        QTest::newRow("texts are trimmed") << u"Loglabel.Text"_s << u"  /tmp/x.log  "_s << u"/tmp/x.log"_s;
        // An empty stored text must still be written back as a present, empty value.
        QTest::newRow("an empty text is a value, not an absence") << u"Fexplore.Text"_s << QString() << QString();
    }
    // Loads one stored text and saves the options into a fresh store, so the comparison sees the
    // option's decoded value as it is encoded again.
    void storedTextIsDecodedByKind()
    {
        QFETCH(QString, item);
        QFETCH(QString, stored);
        QFETCH(QString, expected);
        IniFile store;
        store.write(Sections::settings, item, stored);
        Options options;
        options.loadSettings(store);
        IniFile written;
        options.saveSettings(written);
        QCOMPARE(written.read(Sections::settings, item).value(), expected);
    }

    void everyKindRoundTripsThroughTheSettingsStore()
    {
        Options changed;
        changed.matchName = true;
        changed.matchSize = false;
        changed.setColor3 = 0x123456;
        changed.logFileName = u"/var/log/gemello scan.log"_s;
        // The second mask holds a comma and must come back as one entry, not two.
        changed.programFileMasks = {u"*.so"_s, u"*.a,b"_s};
        changed.skipFolders = {{u"/b"_s, CheckItem::Unchecked}, {u"/a"_s, CheckItem::Checked}};
        changed.skipFileMasks = {{u"*.tmp"_s, CheckItem::Checked}};
        changed.viewerFont =
            FontSpec{134, 255, -13, u"Noto Sans Mono CJK SC"_s, 0, u"fpFixed"_s, 10, {u"fsBold"_s, u"fsUnderline"_s}};
        changed.showArchiveBrowser = true;
        changed.splitterPosition = 300;
        changed.fileReportFont.name = u"DejaVu Sans"_s;
        changed.fileReportFont.size = 11;
        changed.recentFileMasks = {u"*.c;*.h"_s};
        changed.columns[u"FRC_size"_s] = {7, 99};
        {
            // This store is destroyed at the end of the block before a second one reads, so the
            // values must come back from the file itself.
            SettingsStore store;
            changed.saveSettings(store);
            changed.saveMainWindowState(store);
        }
        Options loaded;
        SettingsStore store;
        loaded.loadSettings(store);
        loaded.loadMainWindowState(store);
        QCOMPARE(loaded.matchName, true);
        QCOMPARE(loaded.matchSize, false);
        QCOMPARE(loaded.setColor3, 0x123456);
        QCOMPARE(loaded.logFileName, changed.logFileName);
        QCOMPARE(loaded.programFileMasks, changed.programFileMasks);
        // The exclusion lists come back sorted.
        QCOMPARE(loaded.skipFolders, (CheckList{{u"/a"_s, CheckItem::Checked}, {u"/b"_s, CheckItem::Unchecked}}));
        QCOMPARE(loaded.skipFileMasks, changed.skipFileMasks);
        QCOMPARE(loaded.viewerFont, changed.viewerFont);
        QCOMPARE(loaded.showArchiveBrowser, true);
        QCOMPARE(loaded.splitterPosition, 300);
        QCOMPARE(loaded.fileReportFont, changed.fileReportFont);
        QCOMPARE(loaded.recentFileMasks, changed.recentFileMasks);
        QCOMPARE(loaded.columns.value(u"FRC_size"_s), (ColumnLayout{7, 99}));
    }

    void itemNamesFollowTheStoredLayout()
    {
        Options options;
        options.activityLogFont.name = u"Sans"_s;
        options.activityLogFont.style = {u"fsBold"_s, u"fsUnderline"_s};
        options.skipFolders = {{u"/srv"_s, CheckItem::Checked}, {u"/tmp"_s, CheckItem::Unchecked}};
        IniFile store;
        options.saveSettings(store);
        options.saveMainWindowState(store);
        QCOMPARE(store.read(u"Settings"_s, u"ActivityLog.FontName"_s).value(), u"Sans"_s);
        // The style set is stored bracketed and comma-separated, and an unset pitch is written as
        // fpDefault.
        QCOMPARE(store.read(u"Settings"_s, u"ActivityLog.FontStyle"_s).value(), u"[fsBold,fsUnderline]"_s);
        QCOMPARE(store.read(u"Settings"_s, u"ActivityLog.FontPitch"_s).value(), u"fpDefault"_s);
        // These are the default program masks: twenty-two of them, the last at Item21.
        QCOMPARE(store.read(u"Settings.ProgramFiles.Lines"_s, u"Count"_s).value(), u"22"_s);
        QCOMPARE(store.read(u"Settings.ProgramFiles.Lines"_s, u"Item21"_s).value(), u"*.msi"_s);
        QCOMPARE(store.read(u"Settings.Fmasks.Items"_s, u"Item2"_s).value(), u"*.xl?;*.ppt"_s);
        QCOMPARE(store.read(u"Skipfolders.Items"_s, u"Count"_s).value(), u"2"_s);
        QCOMPARE(store.read(u"Skipfolders.Items"_s, u"Item0s"_s).value(), u"Checked"_s);
        // An unchecked exclusion gets no status line, as in the criteria file.
        QVERIFY(!store.read(u"Skipfolders.Items"_s, u"Item1s"_s).has_value());
        // The word-wrap option is never stored, which the reset test below relies on.
        QVERIFY(!store.read(u"Settings"_s, u"CB_wordwrap.Checked"_s).has_value());
        QCOMPARE(store.read(u"Settings"_s, u"Psetcolor1.Color"_s).value(), u"14024703"_s);
    }

    void aCountBeyondTheEntriesStopsAtTheLastOne()
    {
        // A count of two billion must neither hang the start nor fill memory.
        IniFile store;
        // Each list claims two billion items but holds only two or one.
        store.parse(u"[Settings.Fmasks.Items]\nCount=2000000000\nItem0=*.a\nItem1=*.b\n"
                    u"[Skipfolders.Items]\nCount=2000000000\nItem0=/srv\nItem0s=Checked\n"_s);
        Options options;
        options.loadSettings(store);
        options.loadMainWindowState(store);
        // Reading stops after the last item present instead of counting to the claimed number.
        QCOMPARE(options.recentFileMasks, (QStringList{u"*.a"_s, u"*.b"_s}));
        QCOMPARE(options.skipFolders, (CheckList{{u"/srv"_s, CheckItem::Checked}}));
    }

    void setsReadWithBlanksCommasOrBrackets()
    {
        const QStringList& known = PropertyCodec::fontStyleNames();
        QCOMPARE(PropertyCodec::decodeSet(u"[fsBold,fsItalic]"_s, known), (QStringList{u"fsBold"_s, u"fsItalic"_s}));
        // Blanks separate names as well as commas do. A name in another letter case is given its
        // known spelling.
        QCOMPARE(PropertyCodec::decodeSet(u"fsbold  fsStrikeOut"_s, known),
                 (QStringList{u"fsBold"_s, u"fsStrikeOut"_s}));
        QCOMPARE(PropertyCodec::decodeSet(u"[]"_s, known), QStringList());
        // An unknown style name is dropped while the known ones are kept.
        QCOMPARE(PropertyCodec::decodeSet(u"[fsBold,fsWobbly]"_s, known), QStringList{u"fsBold"_s});
    }

    void firstStartShowsEveryDefault()
    {
        SettingsStore store;
        Options options;
        // The value set before loading must be cleared by loading an empty store, not kept.
        options.skipFolders = {{u"*uninstall.*"_s, CheckItem::Checked}}; // design-time content
        options.loadSettings(store);
        options.loadMainWindowState(store);
        QVERIFY(options.skipFolders.isEmpty());
        QVERIFY(options.skipFileMasks.isEmpty());
        QCOMPARE(options.programFileMasks.size(), 22);
        QCOMPARE(options.programFileMasks.first(), u"*.exe"_s);
        QCOMPARE(options.setColor1, 14024703);
        QCOMPARE(options.setColor2, 16766421);
        QCOMPARE(options.setColor3, 16777215);
        QCOMPARE(options.setColor4, 14938339);
        QCOMPARE(options.minSizeText, u"10"_s);
        QCOMPARE(options.databaseConnection, u"DB_connect"_s);
        QCOMPARE(options.recentFileMasks.size(), 4);
        QCOMPARE(options.splitterPosition, 215);
        QVERIFY(options.compareChecksums && options.matchSize && !options.matchName);
    }

    void emptiedProgramFilesComeBackWithTheDefaults()
    {
        {
            Options options;
            options.programFileMasks.clear();
            SettingsStore store;
            options.saveSettings(store);
        }
        Options restarted;
        SettingsStore store;
        restarted.loadSettings(store);
        // An empty program-mask list is not kept as empty; the next start restores the defaults.
        QCOMPARE(restarted.programFileMasks, Options::defaultProgramFileMasks());
    }

    void viewerOptionsThatAreNotStoredResetAtEveryStart()
    {
        {
            Options options;
            options.wordWrap = options.lineNumbers = options.highlightUrls = true;
            SettingsStore store;
            options.saveSettings(store);
        }
        Options restarted;
        SettingsStore store;
        restarted.loadSettings(store);
        QVERIFY(!restarted.wordWrap && !restarted.lineNumbers && !restarted.highlightUrls);
    }

    void handEditedValueWithACommaReadsAsWritten()
    {
        // The folder is made first, because nothing may have written the store yet after init
        // removed the file.
        QDir().mkpath(QFileInfo(storeFile()).absolutePath());
        QFile file(storeFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Written with QFile, so the unquoted comma stands as a person would type it.
        file.write("[Settings]\nLoglabel.Text=/tmp/a,b.log\n");
        file.close();
        Options options;
        SettingsStore store;
        options.loadSettings(store);
        QCOMPARE(options.logFileName, u"/tmp/a,b.log"_s);
    }

    void placementUsesLeftTopRightBottom()
    {
        IniFile store;
        WindowPlacement placement;
        placement.normalRect = QRect(10, 20, 800, 600);
        placement.pixelsPerInch = 96;
        placement.showCommand = 3;
        PropertyCodec::writePlacement(store, u"Settings"_s, placement);
        // Right and bottom are left plus width and top plus height: 10+800=810 and 20+600=620.
        QCOMPARE(store.read(u"Settings"_s, u"NormalPos"_s).value(), u"10,20,810,620"_s);
        WindowPlacement back;
        PropertyCodec::readPlacement(store, u"Settings"_s, back);
        // Reading converts back to a rectangle and must restore every field, including the pixels
        // per inch and show command.
        QCOMPARE(back, placement);
    }

    void excludedFoldersLoseOneTrailingSeparator_data()
    {
        QTest::addColumn<QString>("added");
        QTest::addColumn<QString>("stored");
        QTest::newRow("a folder with a trailing slash") << u"/data/"_s << u"/data"_s;
        // The root's only slash stays, since removing it would leave an empty name.
        QTest::newRow("the root keeps its slash") << u"/"_s << u"/"_s;
        QTest::newRow("a folder without one") << u"/data"_s << u"/data"_s;
    }
    void excludedFoldersLoseOneTrailingSeparator()
    {
        QFETCH(QString, added);
        QFETCH(QString, stored);
        Options options;
        options.addSkipFolder(added);
        // Adding the same folder twice keeps a single entry, checked.
        options.addSkipFolder(added);
        QCOMPARE(options.skipFolders, (CheckList{{stored, CheckItem::Checked}}));
    }
};

QTEST_GUILESS_MAIN(TestPropertyCodec)
#include "TestPropertyCodec.moc"
