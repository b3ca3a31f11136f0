/*
 * Lists the members of one ZIP or self-extracting archive as candidates for the walk. scanArchive
 * opens the archive, stats each member, decodes its stored name with memberName and reads its
 * attributes with memberAttributes. It then applies the criteria's size, date, mask, system-file
 * and exclusion tests in that order. Each member that passes is counted and handed to m_candidates
 * under the path "archive/stored name", with its match key and, when CRC checking is on, the CRC
 * the archive stored. The archive stays open while ZipArchive holds it and closes when the
 * function returns.
 */
#include "engine/Walk.h"

#include "common/FileFacts.h"
#include "common/FileName.h"
#include "common/Formats.h"
#include "common/Text.h"
#include "common/ZipPath.h"
#include "engine/Candidates.h"
#include "engine/Filters.h"
#include "engine/SearchState.h"
#include "engine/ZipAccess.h"

#include <QFile>

#include <zip.h>

using namespace Qt::StringLiterals;

namespace {

// The member's attribute bits as the lists show them: DOS attributes where the archive kept
// them, read-only from the Unix mode otherwise.
uint16_t memberAttributes(zip_t* zip, zip_uint64_t index)
{
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(zip, index, 0, &system, &attributes) != 0)
        return 0;
    if (system == ZIP_OPSYS_UNIX) {
        // A Unix-made archive keeps the file's mode in the upper 16 bits, and 0200 is the owner's
        // write bit: mode 0644 gives 0, while 0444 gives read-only.
        const uint32_t mode = attributes >> 16;
        return (mode & 0200) ? 0 : faReadOnly;
    }
    // Otherwise only the four attribute bits the lists use are kept from the low bits. A failed
    // read above gives 0, meaning no attributes.
    return uint16_t(attributes & (faReadOnly | faHidden | faSystem | faArchive));
}

} // namespace

void Walk::scanArchive(const QString& archive, const PathStore::Place& place, const QString& ext, bool isProtected)
{
    const SearchCriteria& criteria = m_state.criteria;
    if (m_state.scanLogging())
        m_state.logScanning(Text::tr("ZIP 扫描"), archive);
    m_state.progress(archive);
    QString error;
    ZipArchive opened;
    opened.zip = openArchive(archive, error);
    if (!opened.zip) {
        // A failure to open is logged only when the extension is zip; for any other extension,
        // such as exe, the failure is silent.
        if (ext == u"zip"_s)
            m_state.logError(Text::tr("ZIP 错误"), archive + u"   "_s + Text::tr("原因: ") + error);
        return;
    }
    // Each archive that opens counts as one folder in the run's totals.
    ++m_state.counts.folderCount;
    const zip_int64_t count = zip_get_num_entries(opened.zip, 0);
    for (zip_int64_t i = 0; i < count && !m_state.aborted(); ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(opened.zip, zip_uint64_t(i), 0, &st) != 0)
            continue;
        const QString stored = memberName(opened.zip, zip_uint64_t(i));
        if (stored.isEmpty() || stored.endsWith(u'/'))
            continue; // folder entries are never listed
        // An unknown size becomes 0, and the size > 0 test below then turns the member away.
        const int64_t size = (st.valid & ZIP_STAT_SIZE) ? int64_t(st.size) : 0;
        const QString name = fileNamePart(stored);

        // A date the archive cannot give stands as now, in the key, the record and the row.
        QDateTime date;
        if ((st.valid & ZIP_STAT_MTIME) && st.mtime > 0)
            date = QDateTime::fromSecsSinceEpoch(st.mtime, Qt::LocalTime);
        if (!date.isValid()) {
            date = QDateTime::currentDateTime();
            m_state.logError(Text::tr("数据错误"), stored + u"   "_s + Text::tr("原因: 无效的日期"));
        }
        const uint16_t attributes = memberAttributes(opened.zip, zip_uint64_t(i));

        bool candidate = size > 0 && criteria.minSize <= size && size <= criteria.maxSize;
        if (candidate && criteria.dateFilter())
            candidate = criteria.inDateRange(date);
        if (candidate && !criteria.masks.isEmpty())
            candidate = criteria.masks.matches(name);
        if (candidate && !criteria.systemFiles)
            candidate = !(attributes & faSystem);
        if (candidate && criteria.exclusions.masksOn())
            candidate = !criteria.exclusions.isSkippedFile(name);
        if (!candidate)
            continue;

        ++m_state.counts.fileCount;
        // Progress is shown at every 100th counted file (100, 200, and so on), not only at the
        // archive's own line above.
        if (m_state.counts.fileCount % 100 == 0)
            m_state.progress(QString());
        // The stored name is kept as it is: a name with "..", a leading "/" or a backslash is
        // text inside this archive's path, never a way out of it.
        const QString memberPath = archive + u'/' + stored;
        const uint32_t storedCrc = (st.valid & ZIP_STAT_CRC) ? st.crc : 0;
        const bool encrypted = (st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE;
        // An encrypted member with no stored CRC is dropped while CRCs are checked, after it has
        // been counted above.
        if (storedCrc == 0 && encrypted && criteria.hashing.crc)
            continue;
        const QString key = matchKey(name, size, date, criteria.keys);
        const uint32_t crc = criteria.hashing.crc ? storedCrc : 0;
        const int64_t compressed = (st.valid & ZIP_STAT_COMP_SIZE) ? int64_t(st.comp_size) : size;
        FileFactsOfWalk facts;
        facts.size = size;
        facts.onDisk = compressed;
        facts.attributes = attributes;
        // Milliseconds times a million: a date 1,500 ms after the epoch is kept as 1,500,000,000
        // ns.
        facts.mtimeNs = date.toMSecsSinceEpoch() * 1000000;
        m_candidates.add(memberPath, place, facts, key, isProtected, stored.size(), crc);
    }
}
