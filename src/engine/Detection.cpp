/*
 * Finds duplicate files by key: the first file of a key becomes its reference record in FileDict,
 * and each later file is compared with it by head CRC, then full CRC, then MD5 when that is in
 * use. A match reports the reference (once) and the copy as result rows through addDuplicate,
 * under a set number shared by the group. A file that differs goes to SplitFileDict under the key
 * plus its CRC or MD5 text, where it either matches that content's reference or becomes it.
 * makeRow and rowOf turn paths and records into the rows the observer receives.
 */
#include "common/FileFacts.h"
#include "common/Formats.h"
#include "common/ZipPath.h"
#include "engine/SearchEngineImpl.h"
#include "log/Log.h"

using namespace Qt::StringLiterals;

// Keys are case-folded on both find and add, so keys differing only in letter case reach the same
// record.
TFileDictRec* FileDictionary::find(const QString& key) const
{
    const auto it = m_records.constFind(key.toCaseFolded());
    return it == m_records.cend() ? nullptr : it->get();
}

// QHash::insert replaces any record already under the folded key; the returned pointer stays valid
// while the map holds the shared pointer.
TFileDictRec* FileDictionary::add(const QString& key, std::unique_ptr<TFileDictRec> record)
{
    std::shared_ptr<TFileDictRec> shared(std::move(record));
    m_records.insert(key.toCaseFolded(), shared);
    return shared.get();
}

// An MD5 text, when one was computed, is shown instead of the CRC.
QString formatChecksum(uint32_t checksum, const QString& md5)
{
    return md5.isEmpty() ? formatCrc(checksum) : md5;
}

std::unique_ptr<TFileDictRec> SearchEngine::Impl::newRecord(const QString& path, const FileFactsOfWalk& facts,
                                                            const QDateTime& date, bool isProtected) const
{
    auto record = std::make_unique<TFileDictRec>();
    record->Path = path;
    record->Attributes = facts.attributes;
    record->Size = facts.size;
    // An on-disk size of 0 falls back to the logical size.
    record->sizeOnDisk = facts.onDisk != 0 ? facts.onDisk : facts.size;
    record->Modified = date;
    record->Protected = isProtected;
    return record;
}

void SearchEngine::Impl::detectDuplicate(const QString& path, const FileFactsOfWalk& facts, const QDateTime& date,
                                         const QString& key, bool isProtected)
{
    const int64_t size = facts.size;
    TFileDictRec* R = FileDict.find(key);
    if (!R) {
        FileDict.add(key, newRecord(path, facts, date, isProtected));
        return;
    }
    // The same path reached again is never counted as its own duplicate.
    if (R->Path == path)
        return;
    const QString dateString = dateText(date);
    uint32_t h = 0;
    // The reference's head CRC is computed only once a second file with its key arrives; archive
    // members get none here.
    if (R->headChecksum == 0 && !R->inArchive)
        R->headChecksum = headCrc(R->Path, R->Size, m_checksums);
    h = headCrc(path, size, m_checksums);
    // The reference's full CRC is read only when the heads agree, so files with different heads
    // cost only head reads.
    if (R->headChecksum == h && R->Checksum == 0 && !R->inArchive)
        R->Checksum = fileCrc(R->Path, dateText(R->Modified), R->Size, m_checksums);
    uint32_t w = 0;
    // For archive members the head comparison is bypassed and the candidate's full CRC is always
    // taken.
    if (R->headChecksum == h || R->inArchive)
        w = fileCrc(path, dateString, size, m_checksums);
    // A reference whose CRC is crcUnreadable never matches, even if the candidate's read gives the
    // same value.
    bool match = (R->headChecksum == h || R->inArchive) && R->Checksum != crcUnreadable && R->Checksum == w;
    QString m;
    if (match && !R->inArchive && m_run.useMd5) {
        if (R->Md5.isEmpty())
            R->Md5 = fileMd5(R->Path, m_checksums);
        m = fileMd5(path, m_checksums);
        match = R->Md5 == m && m != md5Failed;
    }
    // Reads may have stopped on abort, so nothing computed after that is reported.
    if (aborted())
        return;
    if (match) {
        addDuplicate(*R, path, facts, isProtected, m, w, date);
        return;
    }

    // The file differs from the reference: it is compared with, or becomes, the reference of
    // its own content. Without CRCs the MD5 text tells the contents apart, so every content
    // of a key finds its copies, not only the first two.
    if (w == 0)
        w = fileCrc(path, dateString, size, m_checksums);
    // With the CRC check option off and MD5 in use, the MD5 text tells contents apart in the
    // second key.
    const bool byMd5 = !m_options.CB_checkcrc && m_run.useMd5;
    if (byMd5 && m.isEmpty())
        m = fileMd5(path, m_checksums);
    if (aborted())
        return;
    // Example: key "k" and CRC 0x1a2b give "k", the separator, then "00001A2B": eight upper-case
    // hex digits, zero-padded.
    const QString key2 = key + Key_separator + (byMd5 ? m : u"%1"_s.arg(w, 8, 16, QChar(u'0')).toUpper());
    if (TFileDictRec* S = SplitFileDict.find(key2)) {
        if (S->Path == path)
            return;
        // The second key already carries the CRC or MD5 text, so only an unreadable reference is
        // excluded, with MD5 rechecked when in use.
        bool splitMatch = S->Checksum != crcUnreadable;
        if (m_run.useMd5 && !S->inArchive) {
            if (S->Md5.isEmpty())
                S->Md5 = fileMd5(S->Path, m_checksums);
            if (m.isEmpty())
                m = fileMd5(path, m_checksums);
            splitMatch = splitMatch && S->Md5 == m && m != md5Failed;
        }
        if (splitMatch && !aborted())
            addDuplicate(*S, path, facts, isProtected, m, w, date);
        return;
    }
    // The first file of this content becomes its reference, keeping the CRC, and the MD5 when it
    // named the key.
    auto record = newRecord(path, facts, date, isProtected);
    record->Checksum = w;
    if (byMd5)
        record->Md5 = m;
    SplitFileDict.add(key2, std::move(record));
}

ResultRow makeRow(const QString& path, bool member, int64_t size, int64_t onDisk, uint16_t attributes,
                  const QDateTime& date, const QString& checksum, bool isProtected, int set, int inum)
{
    ResultRow row;
    row.set = set;
    // Archive members show their folder through zipDisplayName.
    row.path = member ? zipDisplayName(folderPart(path)) : folderPart(path);
    row.file = fileNamePart(path);
    row.type = justExtension(path).toLower();
    row.size = size;
    row.dsiz = onDisk != 0 ? onDisk : size;
    row.date = date;
    row.csum = checksum;
    row.attr = formatAttributes(attributes);
    row.full = path;
    row.izip = member;
    row.prot = isProtected;
    row.inum = inum;
    return row;
}

ResultRow SearchEngine::Impl::rowOf(const TFileDictRec& record) const
{
    // The reference's row is always numbered 1 within its set.
    return makeRow(record.Path, record.inArchive, record.Size, record.sizeOnDisk, record.Attributes, record.Modified,
                   formatChecksum(record.Checksum, record.Md5), record.Protected, record.setNumber, 1);
}

void SearchEngine::Impl::addDuplicate(TFileDictRec& R, const QString& path, const FileFactsOfWalk& facts,
                                      bool isProtected, const QString& m, uint32_t w, const QDateTime& date)
{
    // A set number is given on the first copy found; numbering starts at 1.
    if (R.setNumber == 0)
        R.setNumber = ++m_run.setCount;
    // While Members is 1 the reference has no row yet; it is emitted once, just before its first
    // copy's row.
    if (R.Members == 1) {
        logScanning(u"重复文件"_s, R.Path);
        m_observer.rowAdded(rowOf(R));
        ++m_run.rowCount;
    }
    R.Members += 1;
    logScanning(u"重复文件"_s, path);
    // The copy's number is the member count after the increment, so the first copy is 2; it is
    // never marked as an archive member.
    const ResultRow row = makeRow(path, false, facts.size, facts.onDisk, facts.attributes, date, formatChecksum(w, m),
                                  isProtected, R.setNumber, R.Members);
    m_observer.rowAdded(row);
    ++m_run.rowCount;
    showScanProgress(QString());
}
