/*
 * Loads, saves and connects the checksum cache as the options and the program state say. load
 * reads the cache file at start and may offer to clear an old one, save writes the file and closes
 * the database at exit, and selectStore connects the database store when one is configured. All
 * three report through the logs, the status text and prompts rather than by return values.
 */
#include "ui/CacheKeeper.h"

#include "common/ProgramState.h"
#include "common/Prompter.h"
#include "common/SideFiles.h"
#include "common/Text.h"
#include "engine/CacheStore.h"
#include "log/Log.h"
#include "options/Options.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

CacheKeeper::CacheKeeper(const Options& options, const ProgramState& state, CacheStore& cache)
    : m_options(options), m_state(state), m_cache(cache)
{}

void CacheKeeper::load()
{
    const QString path = m_state.cacheFilePath;
    // Nothing is read unless checksums are cached in a file and that file exists; a missing file
    // is no error.
    if (!m_options.cacheChecksums || !m_options.cacheInFile || path.isEmpty() || !QFileInfo::exists(path))
        return;
    const bool detail = m_state.cmdlineDebug || m_options.logSearch;
    if (detail)
        logDebug(Text::tr("CRC 缓存"), Text::tr("加载文件 ") + path);
    CrcCacheDict& dict = m_cache.dict();
    // The program starts either way. A damaged file is dropped whole, which the person learns
    // from the activity report and the next search's summary; it is replaced at exit.
    if (const Result<void> loaded = dict.load(path); !loaded) {
        // Only a damaged file reaches the person, through the activity report and the cache's load
        // notice; any other load failure goes to the debug log only.
        if (loaded.error() == CrcCacheDict::cacheFileDamaged) {
            const QString shown = CrcCacheDict::shownError(loaded.error());
            logOperation(Text::tr("CRC 缓存"), path + u"   "_s + Text::tr("原因: ") + shown);
            m_cache.setLoadNotice(shown + u": "_s + path);
        } else {
            logDebug(Text::tr("CRC 缓存"), path + u"   "_s + Text::tr("原因: ") + loaded.error());
        }
    }
    // Counted after the load, so a dropped file gives 0.
    const qsizetype count = dict.count();
    if (detail)
        logDebug(Text::tr("CRC 缓存"), Text::tr("缓存中项目 = ") + QString::number(count));
    const QDateTime modified = QFileInfo(path).lastModified();
    // Thirty days are 30 × 86400 × 1000 = 2,592,000,000 ms, more than an int holds, hence the
    // qint64. An invalid modification time skips the question.
    if (modified.isValid() && modified.msecsTo(QDateTime::currentDateTime()) > qint64(30) * 86400 * 1000) {
        if (askWarning(Text::tr("CRC 缓存文件相当旧了 - 请考虑现在将其清除。") + u"\r\n\n"_s +
                       Text::tr("%n 个项目当前在 CRC 缓存中。你真的要清除它吗？", nullptr, int(count)))) {
            logOperation(Text::tr("CRC 缓存"), Text::tr("%n 个项目已从 CRC 缓存中清除！", nullptr, int(count)));
            // Both the entries in memory and the file go; the count in the message was read before
            // clearing.
            dict.clear();
            QFile::remove(path);
        }
    }
}

void CacheKeeper::save()
{
    if (m_options.cacheChecksums && m_options.cacheInFile) {
        // Hourglass and status text are set and reset around the file step whether or not onDisk()
        // lets the file be written.
        showHourglass(true);
        setStatusText(Text::tr("CRC 缓存") + u": "_s + Text::tr("正在保存到文件 "));
        logScanning(Text::tr("CRC 缓存"), Text::tr("正在保存到文件 ") + m_state.cacheFilePath);
        if (m_cache.onDisk()) {
            // A file that cannot be written must not keep the program from closing.
            // The program's cache folder is made with its first file; a folder the person named
            // must be there already.
            Result<void> saved;
            // makeFolderFor runs only for a path inside the program's cache folder; when it fails,
            // the save is skipped and the reason logged.
            if (m_state.cacheFilePath.startsWith(m_state.folders.cache))
                saved = makeFolderFor(m_state.cacheFilePath);
            if (saved)
                saved = m_cache.dict().save(m_state.cacheFilePath);
            if (!saved)
                logDebug(Text::tr("CRC 缓存"), m_state.cacheFilePath + u"   "_s + Text::tr("原因: ") + saved.error());
        }
        showHourglass(false);
        setStatusText(QString());
    }
    // Independent of the file step: with both options on, the file is saved and the database then
    // closed.
    if (m_options.cacheChecksums && m_options.cacheInDatabase) {
        setStatusText(Text::tr("CRC 缓存") + u": "_s + Text::tr("正在关闭 CRC 缓存数据库"));
        logScanning(Text::tr("CRC 缓存"), Text::tr("正在关闭 CRC 缓存数据库"));
        m_cache.closeDatabase();
    }
}

void CacheKeeper::selectStore()
{
    const bool wantDatabase = m_options.cacheChecksums && m_options.cacheInDatabase &&
                              CacheDatabase::isConfigured(m_options.databaseConnection);
    if (wantDatabase)
        setStatusText(Text::tr("正在连接到数据库 ..."));
    // Called even when no database is wanted, with false; the status text shows only while a
    // connection is tried.
    const Result<void> connected = m_cache.connectCacheDatabase(wantDatabase, m_options.databaseConnection);
    if (wantDatabase)
        setStatusText(QString());
    if (!connected)
        showError(Text::tr("无法连接到数据库！\r\n原因: ") + connected.error());
}
