/*
 * Tests how a criteria file is saved and loaded. The exact text that is written is checked, and
 * hand-written files are read leniently: any letter case, blanks around values and CR LF line
 * ends. Folder names holding line breaks are quoted and escaped so they read back exactly. IniFile
 * and CheckLists rewrite the folder section. A missing section, a zero or non-numeric count, or an
 * unreadable file leaves the folder list empty.
 */
#include "options/CriteriaFile.h"
#include "options/IniFile.h"
#include "options/Options.h"
#include "support/TempTree.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestCriteriaFile : public QObject
{
    Q_OBJECT

private slots:
    void writtenExactlyAsAPersonWouldWriteIt()
    {
        TempTree tree;
        Options options;
        options.fileMasks = u"*.jpg;*.png"_s;
        options.minDateText = u"2024/01/01"_s;
        options.searchArchives = true;
        options.useMd5 = true;
        const CheckList folders = {{u"/home/ann/Photos"_s, CheckItem::Checked},
                                   {u"/mnt/old disk"_s, CheckItem::Unchecked},
                                   {u"/srv/keep"_s, CheckItem::Protected}};
        const QString path = tree.path(u"criteria.ini"_s);
        QVERIFY(CriteriaFile::save(path, options, folders).ok());
        // Every option is written, including defaults such as Fminsize.Text=10. An unchecked
        // folder gets no ItemNs line, sections are separated by an empty line, and the text ends
        // with a line feed.
        QCOMPARE(QString::fromUtf8(tree.read(u"criteria.ini"_s)), uR"([Criteria]
Fmasks.Text=*.jpg;*.png
Fminsize.Text=10
Fmaxsize.Text=
Fmindat.Text=2024/01/01
Fmaxdat.Text=
CB_zips.Checked=True
CB_subfolders.Checked=True

[Settings]
CB_name.Checked=False
CB_type.Checked=False
CB_date.Checked=False
CB_time.Checked=False
CB_checkcrc.Checked=True
CB_size.Checked=True
CB_hidden.Checked=False
CB_hidfolders.Checked=False
CB_system.Checked=False
CB_sysfolders.Checked=False
CB_selfextract.Checked=False
CB_usemd5.Checked=True
CB_ignore_id3.Checked=False

[Folderlist.Items]
Count=3
Item0=/home/ann/Photos
Item0s=Checked
Item1=/mnt/old disk
Item2=/srv/keep
Item2s=Protected
)"_s);

        Options loaded;
        CheckList back;
        QVERIFY(CriteriaFile::load(path, loaded, back));
        QCOMPARE(back, folders);
        QCOMPARE(loaded.fileMasks, options.fileMasks);
        QCOMPARE(loaded.minDateText, options.minDateText);
        QVERIFY(loaded.searchArchives && loaded.useMd5);
    }

    void handWrittenFileWithoutSettings()
    {
        TempTree tree;
        // The key's letter case differs from the written form, its value carries blanks, and a
        // comment line and CR LF endings are mixed in.
        tree.file(u"hand.ini"_s, "; my photo search\r\n"
                                 "[criteria]\r\n"
                                 "fmasks.text =  *.jpg  \r\n"
                                 "Fminsize.Text=\r\n"
                                 "[Folderlist.Items]\r\n"
                                 "Count=3\r\n"
                                 "Item0=/home/ann/Bilder\r\n"
                                 "Item0s=Protected\r\n"
                                 "Item1=\r\n"
                                 "Item2=/tmp\r\n");
        Options options;
        options.matchName = true; // not in the file, so it stays
        options.maxSizeText = u"500"_s;
        CheckList folders = {{u"/old"_s, CheckItem::Checked}};
        QVERIFY(CriteriaFile::load(tree.path(u"hand.ini"_s), options, folders));
        // The blanks around the value are trimmed.
        QCOMPARE(options.fileMasks, u"*.jpg"_s);
        // An empty value in the file replaces the option's text; only keys absent from the file
        // leave an option alone.
        QCOMPARE(options.minSizeText, QString());
        QCOMPARE(options.maxSizeText, u"500"_s);
        QVERIFY(options.matchName);
        // The old list is replaced, not merged. The empty Item1 is skipped, and Item2 without a
        // status line reads as Unchecked.
        QCOMPARE(folders,
                 (CheckList{{u"/home/ann/Bilder"_s, CheckItem::Protected}, {u"/tmp"_s, CheckItem::Unchecked}}));
    }

    void folderNamesReadBackExactly_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("line");
        // A name holding a line break is wrapped in quotes, with backslashes, quotes, CR and LF
        // escaped inside.
        QTest::newRow("a line feed is written quoted and escaped")
            << u"/data/two\nlines"_s << QByteArray("Item0=\"/data/two\\nlines\"");
        QTest::newRow("a carriage return and a line feed")
            << u"/data/a\r\nb"_s << QByteArray("Item0=\"/data/a\\r\\nb\"");
        QTest::newRow("a line break beside a backslash and a quote")
            << u"/data/x\\\"y\nz"_s << QByteArray("Item0=\"/data/x\\\\\\\"y\\nz\"");
        QTest::newRow("a line break at the end of the name")
            << u"/data/last \n"_s << QByteArray("Item0=\"/data/last \\n\"");
        // Without a line break the name is written raw, so its backslash and n stay two plain
        // characters.
        QTest::newRow("a backslash and an n without a line break stay as they are")
            << u"/data/back\\nslash"_s << QByteArray("Item0=/data/back\\nslash");
        // Quoted because it both begins and ends with a quote, which reading would otherwise
        // strip.
        QTest::newRow("a name wrapped in quotes keeps them")
            << u"\"/data/quoted\""_s << QByteArray("Item0=\"\\\"/data/quoted\\\"\"");
        QTest::newRow("a name that only begins with a quote stays as it is")
            << u"\"/data/half"_s << QByteArray("Item0=\"/data/half");
    }
    void folderNamesReadBackExactly()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, line);
        TempTree tree;
        Options options;
        const CheckList folders = {{name, CheckItem::Checked}, {u"/data/next"_s, CheckItem::Unchecked}};
        const QString path = tree.path(u"c.ini"_s);
        QVERIFY(CriteriaFile::save(path, options, folders).ok());
        const QByteArray written = tree.read(u"c.ini"_s);
        // Requiring the newline before and the status line after proves the expected text is the
        // whole Item0 line.
        QVERIFY2(written.contains("\n" + line + "\nItem0s=Checked\nItem1=/data/next\n"), written.constData());
        CheckList back;
        QVERIFY(CriteriaFile::load(path, options, back));
        QCOMPARE(back, folders);
    }

    void aRewrittenFolderListLeavesTheOtherItemsInPlace()
    {
        // The folder list is erased and written anew between the sections around it.
        IniFile file;
        // The two keys differ only in case. The expected text shows they become one item with the
        // first spelling and the last value.
        file.parse(u"[Criteria]\nFmasks.Text=*.a\nfmasks.text=*.b\n"
                   u"[Folderlist.Items]\nCount=1\nItem0=/old\n"
                   u"[Settings]\nCB_name.Checked=True\n"_s);
        // The old folder section is removed from its place and appended after the others, as the
        // expected text shows.
        CheckLists::write(file, Sections::folderList, {{u"/new"_s, CheckItem::Protected}});
        // The lower-case section name finds the existing Settings section and adds the key at its
        // end.
        file.write(u"settings"_s, u"CB_type.Checked"_s, u"False"_s);
        QCOMPARE(file.toText(), uR"([Criteria]
Fmasks.Text=*.b

[Settings]
CB_name.Checked=True
CB_type.Checked=False

[Folderlist.Items]
Count=1
Item0=/new
Item0s=Protected
)"_s);
        // The section name is matched without regard to case on reading as well.
        QCOMPARE(CheckLists::read(file, u"FOLDERLIST.ITEMS"_s, true), (CheckList{{u"/new"_s, CheckItem::Protected}}));
    }

    void missingFolderSectionEmptiesTheList_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("no folder section") << QByteArray("[Criteria]\nFmasks.Text=*.doc\n");
        QTest::newRow("a folder count of zero") << QByteArray("[Folderlist.Items]\nCount=0\n");
        // A count that is not a number empties the list even though an Item0 is present.
        QTest::newRow("a count that is no number") << QByteArray("[Folderlist.Items]\nCount=many\nItem0=/x\n");
    }
    void missingFolderSectionEmptiesTheList()
    {
        QFETCH(QByteArray, content);
        TempTree tree;
        tree.file(u"c.ini"_s, content);
        Options options;
        CheckList folders = {{u"/old"_s, CheckItem::Checked}};
        CriteriaFile::load(tree.path(u"c.ini"_s), options, folders);
        QVERIFY(folders.isEmpty());
    }

    void unreadableFileKeepsEveryOption()
    {
        Options options;
        options.fileMasks = u"*.txt"_s;
        CheckList folders = {{u"/old"_s, CheckItem::Checked}};
        // Loading reports failure and changes no option, but still empties the folder list.
        QVERIFY(!CriteriaFile::load(u"/nonexistent/criteria.ini"_s, options, folders));
        QCOMPARE(options.fileMasks, u"*.txt"_s);
        QVERIFY(folders.isEmpty());
    }

    void savingIntoAMissingFolderReportsTheError()
    {
        Options options;
        // The failure comes back as a non-empty error text rather than only a flag.
        QVERIFY(!CriteriaFile::save(u"/nonexistent/folder/c.ini"_s, options, {}).error().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestCriteriaFile)
#include "TestCriteriaFile.moc"
