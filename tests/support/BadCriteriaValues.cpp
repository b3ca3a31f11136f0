/*
 * Fills a QTest data table with sixteen rows, each of four size and date fields paired with four
 * unusable texts, and the warning names the field by its label and stored name, as in 最小文件大小
 * (Fminsize) 无法识别，不作限制: abc.
 */
#include "support/BadCriteriaValues.h"

#include <QList>
#include <QString>
#include <QTest>
#include <utility>

using namespace Qt::StringLiterals;

void addBadCriteriaValueRows(const char* rowFormat)
{
    // Must run inside a test's data function, before any row is added.
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("text");
    const QList<std::pair<QString, QString>> fields = {{u"Fminsize"_s, u"最小文件大小"_s},
                                                       {u"Fmaxsize"_s, u"最大文件大小"_s},
                                                       {u"Fmindat"_s, u"最早日期"_s},
                                                       {u"Fmaxdat"_s, u"最晚日期"_s}};
    for (const auto& [field, name] : fields) {
        for (const QString& value : {u"abc"_s, u"-1"_s, u"12345678901234567890123"_s, u"2024/13/45"_s})
            QTest::addRow(rowFormat, qPrintable(field), qPrintable(value))
                << field << value << name + u" ("_s + field + u") 无法识别，不作限制: "_s + value;
    }
}
