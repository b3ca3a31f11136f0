#include "FileFacts.h"
#include "Formats.h"
#include "Log.h"
#include "SearchEngineImpl.h"
#include "ZipPath.h"

using namespace Qt::StringLiterals;

TFileDictRec* FileDictionary::find(const QString& key) const
{
    const auto it = m_records.constFind(key.toCaseFolded());
    return it == m_records.cend() ? nullptr : it->get();
}

TFileDictRec* FileDictionary::add(const QString& key, std::unique_ptr<TFileDictRec> record)
{
    std::shared_ptr<TFileDictRec> shared(std::move(record));
    m_records.insert(key.toCaseFolded(), shared);
    return shared.get();
}

QString Format_checksum(uint32_t checksum, const QString& md5)
{
    return md5.isEmpty() ? Format_crc(checksum) : md5;
}

std::unique_ptr<TFileDictRec> SearchEngine::Impl::newRecord(const QString& path, const FileFactsOfWalk& facts,
                                                            const QDateTime& date, bool isProtected) const
{
    auto record = std::make_unique<TFileDictRec>();
    record->Path = path;
    record->Attributes = facts.attributes;
    record->Size = facts.size;
    record->Size_on_disk = facts.onDisk != 0 ? facts.onDisk : facts.size;
    record->Modified = date;
    record->Protected = isProtected;
    return record;
}

void SearchEngine::Impl::Detect_duplicate(const QString& path, const FileFactsOfWalk& facts, const QDateTime& date,
                                          const QString& key, bool isProtected)
{
    const int64_t size = facts.size;
    TFileDictRec* R = FileDict.find(key);
    if (!R) {
        FileDict.add(key, newRecord(path, facts, date, isProtected));
        return;
    }
    if (R->Path == path)
        return;
    const QString dateText = Date_text(date);
    uint32_t h = 0;
    if (R->Head_checksum == 0 && !R->In_archive)
        R->Head_checksum = Head_crc(R->Path, R->Size, m_checksums);
    h = Head_crc(path, size, m_checksums);
    if (R->Head_checksum == h && R->Checksum == 0 && !R->In_archive)
        R->Checksum = File_crc(R->Path, Date_text(R->Modified), R->Size, m_checksums);
    uint32_t w = 0;
    if (R->Head_checksum == h || R->In_archive)
        w = File_crc(path, dateText, size, m_checksums);
    bool match = (R->Head_checksum == h || R->In_archive) && R->Checksum != Crc_unreadable && R->Checksum == w;
    QString m;
    if (match && !R->In_archive && m_run.Use_md5) {
        if (R->Md5.isEmpty())
            R->Md5 = File_md5(R->Path, m_checksums);
        m = File_md5(path, m_checksums);
        match = R->Md5 == m && m != Md5_failed;
    }
    if (aborted())
        return;
    if (match) {
        Add_duplicate(*R, path, facts, isProtected, m, w, date);
        return;
    }

    // The file differs from the reference: it is compared with, or becomes, the reference of
    // its own content. Without CRCs the MD5 text tells the contents apart, so every content
    // of a key finds its copies, not only the first two.
    if (w == 0)
        w = File_crc(path, dateText, size, m_checksums);
    const bool byMd5 = !m_options.CB_checkcrc && m_run.Use_md5;
    if (byMd5 && m.isEmpty())
        m = File_md5(path, m_checksums);
    if (aborted())
        return;
    const QString key2 = key + Key_separator + (byMd5 ? m : u"%1"_s.arg(w, 8, 16, QChar(u'0')).toUpper());
    if (TFileDictRec* S = SplitFileDict.find(key2)) {
        if (S->Path == path)
            return;
        bool splitMatch = S->Checksum != Crc_unreadable;
        if (m_run.Use_md5 && !S->In_archive) {
            if (S->Md5.isEmpty())
                S->Md5 = File_md5(S->Path, m_checksums);
            if (m.isEmpty())
                m = File_md5(path, m_checksums);
            splitMatch = splitMatch && S->Md5 == m && m != Md5_failed;
        }
        if (splitMatch && !aborted())
            Add_duplicate(*S, path, facts, isProtected, m, w, date);
        return;
    }
    auto record = newRecord(path, facts, date, isProtected);
    record->Checksum = w;
    if (byMd5)
        record->Md5 = m;
    SplitFileDict.add(key2, std::move(record));
}

ResultRow Make_row(const QString& path, bool member, int64_t size, int64_t onDisk, uint16_t attributes,
                   const QDateTime& date, const QString& checksum, bool isProtected, int set, int inum)
{
    ResultRow row;
    row.set = set;
    row.path = member ? Zip_display_name(Folder_part(path)) : Folder_part(path);
    row.file = File_name_part(path);
    row.type = Just_extension(path).toLower();
    row.size = size;
    row.dsiz = onDisk != 0 ? onDisk : size;
    row.date = date;
    row.csum = checksum;
    row.attr = Format_attributes(attributes);
    row.full = path;
    row.izip = member;
    row.prot = isProtected;
    row.inum = inum;
    return row;
}

ResultRow SearchEngine::Impl::rowOf(const TFileDictRec& record) const
{
    return Make_row(record.Path, record.In_archive, record.Size, record.Size_on_disk, record.Attributes,
                    record.Modified, Format_checksum(record.Checksum, record.Md5), record.Protected, record.Set_number,
                    1);
}

void SearchEngine::Impl::Add_duplicate(TFileDictRec& R, const QString& path, const FileFactsOfWalk& facts,
                                       bool isProtected, const QString& m, uint32_t w, const QDateTime& date)
{
    if (R.Set_number == 0)
        R.Set_number = ++m_run.Set_count;
    if (R.Members == 1) {
        Log_scanning(u"重复文件"_s, R.Path);
        m_observer.rowAdded(rowOf(R));
        ++m_run.Row_count;
    }
    R.Members += 1;
    Log_scanning(u"重复文件"_s, path);
    const ResultRow row = Make_row(path, false, facts.size, facts.onDisk, facts.attributes, date, Format_checksum(w, m),
                                   isProtected, R.Set_number, R.Members);
    m_observer.rowAdded(row);
    ++m_run.Row_count;
    Show_scan_progress(QString());
}
