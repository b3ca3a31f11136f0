/*
 * Exercises search preparation. parseMasks and maskHistory are checked on their own. prepareSearch
 * is given either Options texts or a SearchRequest of parsed values, together with a folder
 * CheckList and a current time. Each case then inspects the PreparedSearch: the ordered checks
 * shown to the user, whether the search is refused, and the SearchCriteria built. Size texts are
 * read as kilobytes and bounded by maxFileSize. A date range with only one end set is closed at
 * one day after now. The last case reads a criteria file over a request and checks that only the
 * fields the file holds are replaced.
 */
#include "options/Options.h"
#include "options/SearchPreparation.h"

#include "support/BadCriteriaValues.h"
#include "support/TempTree.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Clears the default minimum-size and mask texts, so the checks a case sees come from the change
// it makes.
Options plainOptions()
{
    Options options;
    options.minSizeText.clear();
    options.fileMasks.clear();
    return options;
}

} // namespace

class TestSearchPreparation : public QObject
{
    Q_OBJECT

private slots:
    // Blanks and semicolons both separate masks, and masks come back lower-cased (*.JPG becomes
    // *.jpg). *.* is dropped, so alone it leaves an empty list. A label before parentheses
    // contributes only what the parentheses hold.
    void maskParsing_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("masks");
        QTest::newRow("blank separated") << u"*.jpg *.gif"_s << QStringList{u"*.jpg"_s, u"*.gif"_s};
        QTest::newRow("star dot star alone means every file") << u"*.*"_s << QStringList();
        QTest::newRow("star dot star is dropped") << u"*.*;*.txt"_s << QStringList{u"*.txt"_s};
        QTest::newRow("a group line keeps its parentheses' content")
            << u"图片 (*.JPG;*.png)"_s << QStringList{u"*.jpg"_s, u"*.png"_s};
        QTest::newRow("only separators") << u" ; ;"_s << QStringList();
    }
    void maskParsing()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, masks);
        QCOMPARE(parseMasks(text), masks);
    }

    // Fifteen masks fill the history; a sixteenth goes first and pushes out the oldest, *.0,
    // keeping the size at fifteen.
    void maskHistoryHoldsFifteen()
    {
        QStringList history;
        for (int i = 0; i < 15; ++i)
            history = maskHistory(history, u"*.%1"_s.arg(i));
        QCOMPARE(history.size(), 15);
        history = maskHistory(history, u"*.new"_s);
        QCOMPARE(history.size(), 15);
        QCOMPARE(history.first(), u"*.new"_s);
        QVERIFY(!history.contains(u"*.0"_s));
        QCOMPARE(maskHistory(history, u"*.5"_s), history); // already there: not moved
        // The match is case-insensitive: *.NEW equals the *.new already at the front, so the list
        // comes back unchanged.
        QCOMPARE(maskHistory(history, u"*.NEW"_s), history);
    }

    // Each row names one change and the exact check texts, in order, that prepareSearch must
    // produce. The 100 GB limit in KB is 100 × 1024 × 1024 = 104857600, so max100 passes and
    // 104857601 is refused. maxhuge is the largest int64, which must be refused rather than wrap
    // when scaled by 1024.
    void criteriaChecks_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("no folder") << u"nofolder"_s << QStringList{u"没有选择要搜索的文件夹！"_s};
        QTest::newRow("a folder that does not exist") << u"missing"_s << QStringList{u"路径不存在: /nonexistent/x"_s};
        QTest::newRow("minimum above maximum") << u"minmax"_s << QStringList{u"最小的文件大小大于最大的文件大小！"_s};
        QTest::newRow("100 GB in KB passes") << u"max100"_s << QStringList();
        QTest::newRow("one KB more is refused")
            << u"max100+1"_s << QStringList{u"此程序能处理的最大文件大小是 100 Gb"_s};
        QTest::newRow("earliest after latest date") << u"dates"_s << QStringList{u"开始日期大于结束日期！"_s};
        // With size and checksums off, MD5 alone is not a match key, so nothing is selected and
        // the search is refused.
        QTest::newRow("only MD5 among the match options")
            << u"md5only"_s << QStringList{u"没有项目已选定用于文件搜索！"_s};
        QTest::newRow("size off asks first, then the vague-criteria question")
            << u"nosize"_s
            << QStringList{u"文件大小是列出真实重复必需的。你真的要继续吗？"_s,
                           u"禁用 CRC/MD5 计算后比较条件是相当模糊的。\r\n你确定要继续吗？"_s};
        QTest::newRow("MD5 with archives is switched off for the run")
            << u"md5zips"_s << QStringList{u"当搜索存档文件时无法使用 MD5 校验。\r\n这次搜索操作中被禁用！"_s};
        QTest::newRow("a size too large for a number is refused, not wrapped")
            << u"maxhuge"_s << QStringList{u"此程序能处理的最大文件大小是 100 Gb"_s};
        QTest::newRow("a malformed mask") << u"badmask"_s << QStringList{u"文件类型 \"*.[ab\" 无效: 缺少 \"]\""_s};
    }
    // Starts from one checked folder and applies the row's change. nofolder unchecks that folder.
    // missing adds a protected folder that does not exist.
    void criteriaChecks()
    {
        QFETCH(QString, change);
        QFETCH(QStringList, texts);
        Options options = plainOptions();
        CheckList folders = {{u"/tmp"_s, CheckItem::Checked}};
        if (change == u"nofolder"_s)
            folders = {{u"/tmp"_s, CheckItem::Unchecked}};
        else if (change == u"missing"_s)
            folders.prepend({u"/nonexistent/x"_s, CheckItem::Protected});
        else if (change == u"minmax"_s)
            options.minSizeText = u"20"_s, options.maxSizeText = u"10"_s;
        else if (change == u"max100"_s)
            options.maxSizeText = u"104857600"_s;
        else if (change == u"max100+1"_s)
            options.maxSizeText = u"104857601"_s;
        else if (change == u"dates"_s)
            options.minDateText = u"2024-02-02"_s, options.maxDateText = u"2024-02-01"_s;
        else if (change == u"md5only"_s)
            options.matchSize = options.compareChecksums = false, options.useMd5 = true;
        else if (change == u"nosize"_s)
            options.matchSize = options.compareChecksums = false, options.matchName = true;
        else if (change == u"md5zips"_s)
            options.useMd5 = options.searchArchives = true;
        else if (change == u"maxhuge"_s)
            options.maxSizeText = u"9223372036854775807"_s;
        else if (change == u"badmask"_s)
            options.fileMasks = u"*.[ab"_s;
        const PreparedSearch prepared = prepareSearch(options, folders, QDateTime::currentDateTime());
        QStringList shown;
        for (const CriteriaCheck& check : prepared.checks)
            shown.append(check.text);
        // The whole ordered list is compared, so an extra or reordered check fails as surely as a
        // missing one.
        QCOMPARE(shown, texts);
        // MD5 with archives only gives a notice: the search is not refused, and MD5 is cleared
        // from the prepared hashing.
        if (change == u"md5zips"_s) {
            QVERIFY(!prepared.criteria.hashing.md5);
            QVERIFY(!prepared.refused());
        }
        // 104857600 KB × 1024 = 107374182400 bytes, which must equal maxFileSize exactly, so the
        // boundary value is accepted.
        if (change == u"max100"_s)
            QCOMPARE(prepared.criteria.maxSize, maxFileSize);
    }

    // Rows come from addBadCriteriaValueRows: a field key, a text that holds no number or date,
    // and the notice expected for it.
    void valuesThatAreNotValuesBoundNothingAndAreTold_data()
    {
        addBadCriteriaValueRows("%s holding %s is told and bounds nothing");
    }
    void valuesThatAreNotValuesBoundNothingAndAreTold()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QString, text);
        // Maps each row's field key to a pointer to the Options member, so one body can set
        // whichever text field a row names.
        static const QHash<QString, QString Options::*> members = {{u"Fminsize"_s, &Options::minSizeText},
                                                                   {u"Fmaxsize"_s, &Options::maxSizeText},
                                                                   {u"Fmindat"_s, &Options::minDateText},
                                                                   {u"Fmaxdat"_s, &Options::maxDateText}};
        // A fixed time makes the one-day-after-now bound the same on every run.
        const QDateTime now(QDate(2026, 1, 10), QTime(12, 0));
        const CheckList folders = {{u"/tmp"_s, CheckItem::Checked}};
        Options options = plainOptions();
        // The row's field must be one of the four keys above.
        options.*members[field] = value;
        const PreparedSearch prepared = prepareSearch(options, folders, now);
        // Exactly one check, a Notice rather than a refusal, reports the unreadable text.
        QCOMPARE(prepared.checks.size(), 1);
        QCOMPARE(prepared.checks.first().kind, CriteriaCheck::Notice);
        QCOMPARE(prepared.checks.first().text, text);
        QVERIFY(!prepared.refused());

        // Read as an empty field would be: no bound at all.
        const SearchCriteria& got = prepared.criteria;
        // Prepares again with the field emptied, so the bounds from the bad text can be compared
        // with those from no text at all.
        options.*members[field] = QString();
        const SearchCriteria empty = prepareSearch(options, folders, now).criteria;
        QCOMPARE(got.minSize, empty.minSize);
        QCOMPARE(got.maxSize, empty.maxSize);
        QVERIFY(!got.minDate.isValid());
        // A date field with text closes the range, at tomorrow as when only the other one is set.
        QVERIFY(!got.maxDate.isValid() || got.maxDate == now.addDays(1));
    }

    // 3000000 KB × 1024 = 3072000000 bytes, past the signed 32-bit range, so the minimum needs 64
    // bits. With no maximum text, the upper bound falls back to maxFileSize.
    void sizeBoundsAreKilobytes()
    {
        Options options = plainOptions();
        options.minSizeText = u"3000000"_s;
        // A null QDateTime is enough because no date field is set.
        const PreparedSearch prepared = prepareSearch(options, {{u"/tmp"_s, CheckItem::Checked}}, QDateTime());
        QCOMPARE(prepared.criteria.minSize, 3072000000);
        QVERIFY(prepared.criteria.sizeFilter());
        QCOMPARE(prepared.criteria.maxSize, maxFileSize);
    }

    // A minimum of 20 above a maximum of 10 refuses the search. The last check must name the
    // minimum-size field as the one to focus.
    void checksNameTheFieldToFocus()
    {
        Options options = plainOptions();
        options.minSizeText = u"20"_s;
        options.maxSizeText = u"10"_s;
        const PreparedSearch prepared = prepareSearch(options, {{u"/tmp"_s, CheckItem::Checked}}, QDateTime());
        QVERIFY(prepared.refused());
        QCOMPARE(prepared.checks.last().field, CriteriaField::MinSize);
    }

    // With no date texts there is no date filter. A minimum alone starts at midnight of its day
    // and ends one day after now.
    void dateFieldsCloseTheRange()
    {
        Options options = plainOptions();
        const QDateTime now(QDate(2026, 1, 10), QTime(12, 0));
        PreparedSearch prepared = prepareSearch(options, {{u"/tmp"_s, CheckItem::Checked}}, now);
        QVERIFY(!prepared.criteria.dateFilter());
        options.minDateText = u"2026-01-01"_s;
        prepared = prepareSearch(options, {{u"/tmp"_s, CheckItem::Checked}}, now);
        QCOMPARE(prepared.criteria.minDate, QDateTime(QDate(2026, 1, 1), QTime(0, 0)));
        QCOMPARE(prepared.criteria.maxDate, now.addDays(1));
        // A latest date takes in its whole last second.
        options.maxDateText = u"2026-01-05"_s;
        prepared = prepareSearch(options, {{u"/tmp"_s, CheckItem::Checked}}, now);
        // Checked on both sides of the boundary: the last millisecond of the maximum day is in
        // range, the next midnight is not.
        QVERIFY(prepared.criteria.inDateRange(QDateTime(QDate(2026, 1, 5), QTime(23, 59, 59, 999))));
        QVERIFY(!prepared.criteria.inDateRange(QDateTime(QDate(2026, 1, 6), QTime(0, 0))));
    }

    // Parsed values (3 KB as 3 × 1024 = 3072 bytes, the maximum day at midnight) and the
    // equivalent texts must give the same criteria and the same MD5-with-archives notice through
    // both prepareSearch overloads.
    void valuesAskForTheSameSearchAsTheFieldsTexts()
    {
        const QDateTime now(QDate(2026, 1, 10), QTime(12, 0));
        const CheckList folders = {{u"/tmp"_s, CheckItem::Checked}};
        Options options = plainOptions();
        options.fileMasks = u"*.txt"_s;
        options.minSizeText = u"3"_s;
        options.maxDateText = u"2026-01-05"_s;
        options.matchName = options.useMd5 = options.searchArchives = true;
        SearchRequest request;
        request.masks = u"*.txt"_s;
        request.criteria.minSize = 3 * 1024;
        request.criteria.maxDate = QDateTime(QDate(2026, 1, 5), QTime(0, 0));
        request.criteria.keys.name = request.criteria.hashing.md5 = request.criteria.zipArchives = true;

        const PreparedSearch fromTexts = prepareSearch(options, folders, now);
        const PreparedSearch fromValues = prepareSearch(request, folders, now);
        QCOMPARE(fromValues.checks.size(), 1); // MD5 is off in archives
        QCOMPARE(fromValues.checks.first().text, fromTexts.checks.first().text);
        const SearchCriteria& got = fromValues.criteria;
        const SearchCriteria& expected = fromTexts.criteria;
        QCOMPARE(got.minSize, int64_t(3 * 1024));
        QCOMPARE(got.minSize, expected.minSize);
        QCOMPARE(got.maxSize, maxFileSize);
        QCOMPARE(got.minDate, expected.minDate);
        QCOMPARE(got.maxDate, expected.maxDate);
        // MD5 is asked for on both sides but comes out cleared, because archives are searched.
        QVERIFY(got.keys.name && got.zipArchives && !got.hashing.md5);
        QVERIFY(got.masks.matches(u"a.txt"_s) && !got.masks.matches(u"a.jpg"_s));
    }

    // A criteria file is read over a request that already holds values. Fields in the file replace
    // what is there, and an unparsable date is kept as unread text. Everything the file lacks
    // stays, including keys.size and hashing.crc, which this test never sets.
    void aCriteriaFileReadOverARequestReplacesOnlyWhatItHolds()
    {
        TempTree tree;
        const QString file = tree.file(u"c.ini"_s, "[Criteria]\nFmaxsize.Text=20\nFmindat.Text=abc\n"
                                                   "[Settings]\nCB_name.Checked=True\n"
                                                   "[Folderlist.Items]\nCount=1\nItem0=/tmp\nItem0s=Checked\n");
        SearchRequest request;
        request.masks = u"*.jpg"_s;
        request.criteria.maxSize = 50 * 1024;
        request.criteria.maxDate = QDateTime(QDate(2026, 1, 5), QTime(0, 0));
        request.criteria.keys.type = true;
        // A text that held no value lives in unread, keyed by field, not in criteria.
        request.unread.insert(CriteriaField::MinSize, u"5 KB"_s);
        CheckList folders;
        QVERIFY(loadCriteriaFile(file, request, folders));

        // The folder list comes wholly from the file's item section.
        QCOMPARE(folders, (CheckList{{u"/tmp"_s, CheckItem::Checked}}));
        // The file's 20 is in kilobytes: 20 × 1024 = 20480 bytes replaces the request's 50 KB.
        QCOMPARE(request.criteria.maxSize, int64_t(20 * 1024));
        QVERIFY(request.criteria.keys.name);
        // The unreadable minimum date sets no bound, and its text is recorded instead.
        QVERIFY(!request.criteria.minDate.isValid());
        QCOMPARE(request.unread.value(CriteriaField::MinDate), u"abc"_s);
        // What the file does not hold stays as it was, a text that held no value too.
        QCOMPARE(request.masks, u"*.jpg"_s);
        QCOMPARE(request.unread.value(CriteriaField::MinSize), u"5 KB"_s);
        QCOMPARE(request.criteria.maxDate, QDateTime(QDate(2026, 1, 5), QTime(0, 0)));
        QVERIFY(request.criteria.keys.type && request.criteria.keys.size && request.criteria.hashing.crc);
    }
};

// QTEST_GUILESS_MAIN runs under a QCoreApplication, since no widgets are needed.
QTEST_GUILESS_MAIN(TestSearchPreparation)
#include "TestSearchPreparation.moc"
