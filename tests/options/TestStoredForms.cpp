#include "engine/CrcCache.h"
#include "options/Options.h"
#include "options/SettingsStore.h"
#include "support/TempTree.h"

#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;

// What the program writes to its settings and cache files is read back by every later version:
// the files written now must equal, byte for byte, the ones kept beside this test.
class TestStoredForms : public QObject
{
    Q_OBJECT

    TempTree m_tree;

    QString settingsPath() const { return m_tree.path(u"config/Tovrel/Gemelloscan.conf"_s); }

    static QByteArray kept(const QString& name)
    {
        QFile file(QStringLiteral(STORED_FORMS "/") + name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QByteArray writeSettings(Options& options)
    {
        QFile::remove(settingsPath());
        SettingsStore store;
        options.saveSettings(store);
        options.saveMainWindowState(store);
        store.sync();
        return m_tree.read(u"config/Tovrel/Gemelloscan.conf"_s);
    }

private slots:
    void initTestCase() { qputenv("XDG_CONFIG_HOME", m_tree.path(u"config"_s).toUtf8()); }

    void defaultSettingsAreWrittenAsKept()
    {
        Options options;
        // The only defaults that depend on the machine: which file manager and editor it has.
        options.fileManager = u"/usr/bin/dolphin"_s;
        options.textEditor = u"/usr/bin/kate"_s;
        const QByteArray expected = kept(u"defaults.conf"_s);
        QVERIFY(!expected.isEmpty());
        QCOMPARE(writeSettings(options), expected);
    }

    // Every stored value changed from its default, some of them to text the program would not
    // write itself: loaded and saved again, the file stays the same.
    void changedSettingsComeBackUnchanged()
    {
        const QByteArray expected = kept(u"changed.conf"_s);
        QVERIFY(!expected.isEmpty());
        m_tree.file(u"config/Tovrel/Gemelloscan.conf"_s, expected);
        Options options;
        {
            SettingsStore store;
            options.loadSettings(store);
            options.loadMainWindowState(store);
        }
        QCOMPARE(writeSettings(options), expected);
    }

    void cacheFileIsWrittenAsKept()
    {
        CrcCacheDict cache;
        cache.store(u"/home/ann/a.txt|1700000000|12"_s, 0x1234abcdU);
        cache.storeChecksum(u"/home/ann/Photos/b.jpg|1700000001|99"_s,
                            StoredChecksum{0xdeadbeefU, ContentHash{0x0123456789abcdefULL, 0xfedcba9876543210ULL}});
        cache.store(u"/srv/照片/c.png|1|2"_s, 7);
        const QString path = m_tree.path(u"cache.dat"_s);
        QVERIFY(cache.save(path).ok());
        const QByteArray expected = kept(u"cache.dat"_s);
        QVERIFY(!expected.isEmpty());
        QCOMPARE(m_tree.read(u"cache.dat"_s), expected);
    }
};

QTEST_GUILESS_MAIN(TestStoredForms)
#include "TestStoredForms.moc"
