/*
 * Tests the search wizard in two layers. WizardAnswers::apply turns answers into option fields and
 * folder check states for a given moment. The SearchWizard dialog is driven by next and back, with
 * a ScriptedPrompter recording its messages. Widgets are reached by their object names through
 * findChild.
 */
#include "options/Options.h"
#include "support/ScriptedPrompter.h"
#include "support/TempTree.h"
#include "tools/SearchWizard.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QTest>

using namespace Qt::StringLiterals;

class TestSearchWizard : public QObject
{
    Q_OBJECT

private slots:
    void classesBecomeSizeAndDateFields_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("age");
        QTest::addColumn<QString>("minSize");
        QTest::addColumn<QString>("maxSize");
        // Days before now for the expected dates; day() turns them into short local dates.
        QTest::addColumn<int>("minDays"); // -1: empty
        QTest::addColumn<int>("maxDays");
        QTest::newRow("any size, any date") << 0 << 0 << QString() << QString() << -1 << -1;
        QTest::newRow("tiny, last week") << 1 << 1 << QString() << u"10"_s << 7 << -1;
        QTest::newRow("huge: no upper bound; twelve months are 366 days")
            << 6 << 3 << u"102400"_s << QString() << 366 << -1;
        // Age class 4 gives a window from 1827 days back to 365 days back.
        QTest::newRow("medium, rather old") << 3 << 4 << u"100"_s << u"1024"_s << 1827 << 365;
        // Age class 6 has only a max date, 3660 days back, and leaves the min date empty.
        QTest::newRow("very old") << 5 << 6 << u"10240"_s << u"102400"_s << -1 << 3660;
    }
    void classesBecomeSizeAndDateFields()
    {
        QFETCH(int, size);
        QFETCH(int, age);
        QFETCH(QString, minSize);
        QFETCH(QString, maxSize);
        QFETCH(int, minDays);
        QFETCH(int, maxDays);
        Options options;
        // Both date texts start non-empty, so an empty expected date shows that apply clears them.
        options.minDateText = u"old"_s;
        options.maxDateText = u"old"_s;
        CheckList folders;
        WizardAnswers answers;
        answers.folder = u"/data"_s;
        answers.sizeClass = size;
        answers.ageClass = age;
        // A fixed now makes the expected dates reproducible.
        const QDateTime now(QDate(2026, 12, 13), QTime(12, 0));
        answers.apply(folders, options, now);
        QCOMPARE(options.minSizeText, minSize);
        QCOMPARE(options.maxSizeText, maxSize);
        const auto day = [&](int days) {
            // Dates compare in the system locale's short format.
            return days < 0 ? QString() : QLocale::system().toString(now.date().addDays(-days), QLocale::ShortFormat);
        };
        QCOMPARE(options.minDateText, day(minDays));
        QCOMPARE(options.maxDateText, day(maxDays));
    }

    // The folder asked for is the one checked; the others are unchecked, a protected one stays
    // protected; paths compare exactly.
    void theFolderBecomesTheOneChecked()
    {
        CheckList folders = {{u"/a"_s, CheckItem::Checked},
                             {u"/p"_s, CheckItem::Protected},
                             {u"/Data"_s, CheckItem::Unchecked},
                             {u"/data"_s, CheckItem::Unchecked}};
        Options options;
        WizardAnswers answers;
        answers.folder = u"/data"_s;
        answers.masks = u"*.jpg"_s;
        answers.zips = true;
        answers.apply(folders, options, QDateTime::currentDateTime());
        QCOMPARE(folders.size(), 4);
        QCOMPARE(folders[0].state, CheckItem::Unchecked);
        QCOMPARE(folders[1].state, CheckItem::Protected);
        QCOMPARE(folders[2].state, CheckItem::Unchecked);
        // Only the exact /data is checked: /Data stays unchecked, and the previously checked /a is
        // unchecked.
        QCOMPARE(folders[3].state, CheckItem::Checked);
        QCOMPARE(options.fileMasks, u"*.jpg"_s);
        QVERIFY(options.searchArchives);
        // A folder not yet in the list is put first and checked, shifting the others down. The old
        // /data, now fifth, is unchecked again.
        answers.folder = u"/new"_s;
        answers.apply(folders, options, QDateTime::currentDateTime());
        QCOMPARE(folders.first().text, u"/new"_s);
        QCOMPARE(folders.first().state, CheckItem::Checked);
        QCOMPARE(folders[4].state, CheckItem::Unchecked);
    }

    void pagesAndTheFolderCheck()
    {
        TempTree tree;
        Options options;
        options.fileMasks = u"*.png"_s;
        SearchWizard wizard;
        wizard.begin({{u"/unchecked"_s, CheckItem::Unchecked}}, options);
        ScriptedPrompter prompter;
        // With no folder entered, next stays on page 0 and shows one prompt.
        wizard.next();
        QCOMPARE(wizard.page(), 0);
        QCOMPARE(prompter.texts(), QStringList{u"选择要搜索的文件夹"_s});
        wizard.findChild<QLineEdit*>(u"Sfolder"_s)->setText(tree.path(u"gone"_s));
        // A path that does not exist is refused with a message ending in that path.
        wizard.next();
        QCOMPARE(prompter.texts().last(), u"路径不存在: "_s + tree.path(u"gone"_s));
        wizard.findChild<QLineEdit*>(u"Sfolder"_s)->setText(tree.root());
        // Pages 1 to 4 are passed in turn; the masks change on page 1 and the size class on page
        // 2.
        for (int page = 1; page <= 4; ++page) {
            wizard.next();
            QCOMPARE(wizard.page(), page);
            if (page == 1) {
                // Similar pictures are offered while the types name pictures.
                auto* similar = wizard.findChild<QCheckBox*>(u"CB_similar"_s);
                QVERIFY(!similar->isHidden());
                similar->setChecked(true);
                wizard.findChild<QLineEdit*>(u"Smask"_s)->setText(u"*.txt"_s);
                // Masks naming no pictures hide the box and drop the answer, even though the box
                // stays checked.
                QVERIFY(similar->isHidden());
                QVERIFY(!wizard.answers().similarPictures);
                // Back to *.png, the box shows again with its check kept, as the final answers
                // confirm.
                wizard.findChild<QLineEdit*>(u"Smask"_s)->setText(u"*.png"_s);
            }
            if (page == 2)
                wizard.findChild<QRadioButton*>(u"RG_size_6"_s)->setChecked(true);
        }
        // Back and then forward returns to page 4, and one more next accepts the dialog.
        wizard.back();
        QCOMPARE(wizard.page(), 3);
        wizard.next();
        wizard.next();
        QCOMPARE(wizard.result(), int(QDialog::Accepted));
        const WizardAnswers answers = wizard.answers();
        QCOMPARE(answers.folder, tree.root());
        QCOMPARE(answers.masks, u"*.png"_s);
        QCOMPARE(answers.sizeClass, 6);
        QVERIFY(answers.similarPictures);
    }
};

QTEST_MAIN(TestSearchWizard)
#include "TestSearchWizard.moc"
