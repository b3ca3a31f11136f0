/*
 * Copies the English catalogue into a temporary tree, runs lupdate over every .cpp and .h file
 * under the source folder against that copy, and then reads the updated XML. Each message's source
 * text is remembered until its translation is seen. The source is listed as missing when the
 * translation is marked unfinished, when it is empty, or, for a plural message, when any
 * numerusform is empty. The test fails on any missing entry.
 */
#include "support/TempTree.h"

#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

// The English catalogue holds an English text for every text of the code: lupdate reads the
// sources over a copy of the catalogue, and no text may be left new, unfinished or empty.
class TestCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void everyTextHasItsEnglish()
    {
        TempTree tree;
        const QString catalogue = tree.path(u"gemelloscan_en.ts"_s);
        QVERIFY(QFile::copy(QStringLiteral(GEMELLOSCAN_CATALOGUE), catalogue));
        // lupdate rewrites the copy in place, so the owner must be able to write it whatever mode
        // the copy kept.
        QFile::setPermissions(catalogue, QFile::ReadOwner | QFile::WriteOwner);
        // -no-obsolete drops texts no longer in the sources, so stale entries are neither kept nor
        // checked.
        QStringList arguments = {u"-no-obsolete"_s, u"-locations"_s, u"none"_s, u"-silent"_s};
        QDirIterator sources(QStringLiteral(GEMELLOSCAN_SOURCES), {u"*.cpp"_s, u"*.h"_s}, QDir::Files,
                             QDirIterator::Subdirectories);
        while (sources.hasNext())
            arguments.append(sources.next());
        QProcess lupdate;
        lupdate.start(QStringLiteral(GEMELLOSCAN_LUPDATE), arguments + QStringList{u"-ts"_s, catalogue});
        QVERIFY(lupdate.waitForFinished(120000));
        QCOMPARE(lupdate.exitCode(), 0);

        QFile file(catalogue);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        QStringList missing;
        QString source;
        // Set at each message and read at its translation, because a plural message keeps its text
        // in numerusform children, which must be visited one by one.
        bool numerus = false;
        int messages = 0;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == u"message"_s) {
                numerus = xml.attributes().value(u"numerus"_s) == u"yes"_s;
            } else if (xml.name() == u"source"_s) {
                source = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                ++messages;
            } else if (xml.name() == u"translation"_s) {
                // Skipping the element keeps its numerusform children from being checked, so an
                // unfinished plural message is listed once.
                if (xml.attributes().value(u"type"_s) == u"unfinished"_s) {
                    missing.append(source);
                    xml.skipCurrentElement();
                } else if (!numerus && xml.readElementText(QXmlStreamReader::IncludeChildElements).isEmpty()) {
                    missing.append(source);
                }
            } else if (xml.name() == u"numerusform"_s &&
                       xml.readElementText(QXmlStreamReader::IncludeChildElements).isEmpty()) {
                missing.append(source);
            }
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        // Proves the parse really walked the catalogue; an empty or unreadable file would
        // otherwise pass with nothing missing.
        QVERIFY(messages > 100);
        QVERIFY2(missing.isEmpty(), qPrintable(u"no English for:\n"_s + missing.join(u"\n---\n"_s)));
    }
};

QTEST_GUILESS_MAIN(TestCatalogue)
#include "TestCatalogue.moc"
