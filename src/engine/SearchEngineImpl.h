#pragma once

// The parts of SearchEngine shared by the walk and detection; private to the engine.

#include "engine/CacheDatabase.h"
#include "engine/PathStore.h"
#include "engine/SearchRun.h"

#include <QElapsedTimer>
#include <QHash>
#include <QSet>
#include <deque>
#include <memory>
#include <set>
#include <sys/types.h>

// A file seen in the run that heads, or may come to head, a set.
struct TFileDictRec
{
    int setNumber = 0;
    QString Path;
    uint16_t Attributes = 0;
    int64_t Size = 0;
    int64_t sizeOnDisk = 0;
    QDateTime Modified;
    uint32_t headChecksum = 0;
    uint32_t Checksum = 0;
    QString Md5;
    int Members = 1;
    bool inArchive = false;
    bool Protected = false;
};

// A dictionary of records whose keys compare without regard to letter case.
class FileDictionary
{
public:
    TFileDictRec* find(const QString& key) const;
    TFileDictRec* add(const QString& key, std::unique_ptr<TFileDictRec> record);
    void clear() { m_records.clear(); }
    qsizetype size() const { return m_records.size(); }

private:
    QHash<QString, std::shared_ptr<TFileDictRec>> m_records;
};

QString formatChecksum(uint32_t checksum, const QString& md5);

// A results row for a file or an archive member; the size on disk stands in by the size when
// it is unknown (0).
ResultRow makeRow(const QString& path, bool member, int64_t size, int64_t onDisk, uint16_t attributes,
                  const QDateTime& date, const QString& checksum, bool isProtected, int set, int inum);

// What the walk learned about a file from its one stat, handed on so nothing asks again.
struct FileFactsOfWalk
{
    int64_t size = 0;
    int64_t onDisk = 0;
    uint16_t attributes = 0;
};

// A candidate the walk met, kept for the fingerprint stage and the replay of detection.
struct Candidate
{
    PathStore::Ref path;
    qint64 modifiedMs = 0; // local time is made only for the files that are listed
    QDateTime date() const { return QDateTime::fromMSecsSinceEpoch(modifiedMs, Qt::LocalTime); }
    FileFactsOfWalk facts;
    int keyGroup = 0;
    bool isProtected = false;
    bool member = false;
    uint32_t crc = 0; // a member's stored CRC, or the computed one
    enum class Content : uint8_t
    {
        None,
        Known,
        Unique
    } content = Content::None;
    bool hashedEarly = false; // its CRC was computed while the walk went on
};

class SearchEngine::Impl
{
public:
    Impl(Settings settings, ScanObserver& observer, const std::atomic<bool>& abort);
    ~Impl();
    // Sends a candidate to the hashing threads; opened, when the walk holds the file open, is
    // passed on or closed. Returns whether the file will be read.
    bool hashEarly(Candidate& candidate, OpenedFile opened = {});

    // The walk.
    void scanFolder(const QString& folder, bool recursion, bool isProtected, bool inPseudo);
    void showScanProgress(const QString& text);

    // Archive contents.
    struct Member
    {
        QString path;
        int64_t size;
        int64_t compressed;
        QDateTime date;
        uint16_t attributes;
        uint32_t crc;
    };
    void scanArchive(const QString& archive, const QString& ext, bool isProtected);
    void addArchiveDuplicate(TFileDictRec& reference, const Member& member, bool isProtected);

    // Detection.
    void detectDuplicate(const QString& path, const FileFactsOfWalk& facts, const QDateTime& date, const QString& key,
                         bool isProtected);
    void addDuplicate(TFileDictRec& reference, const QString& path, const FileFactsOfWalk& facts, bool isProtected,
                      const QString& md5, uint32_t checksum, const QDateTime& date);
    std::unique_ptr<TFileDictRec> newRecord(const QString& path, const FileFactsOfWalk& facts, const QDateTime& date,
                                            bool isProtected) const;
    ResultRow rowOf(const TFileDictRec& record) const;

    bool aborted() const { return m_abort.load(std::memory_order_relaxed); }

    // The fast path: collect the candidates in walk order, fingerprint the ones that share a key
    // on several threads, then replay detection in walk order with the fingerprints known.
    // key is ignored when the key is the size alone.
    void collect(const QString& path, const FileFactsOfWalk& facts, qint64 modifiedMs, const QString& key,
                 bool isProtected, bool member, uint32_t memberCrc, OpenedFile opened = {});
    void fingerprint();
    void replay();
    ResultRow rowOfCandidate(size_t index, int set, int inum) const;
    bool underProtectedFolder(const QString& path) const;

    Settings m_settings;
    const Options& m_options;
    ScanObserver& m_observer;
    const std::atomic<bool>& m_abort;
    SearchRun m_run;
    SearchStats m_stats;
    ChecksumContext m_checksums;
    Exclusions m_exclusions;
    MaskList m_masks;
    FileDictionary FileDict;
    FileDictionary SplitFileDict;
    QStringList m_protectedRoots;
    QSet<QString> m_pseudoMounts;
    bool m_collecting = false;
    // A deque: hashing threads write into candidates while the walk appends more.
    std::deque<Candidate> m_candidates;
    PathStore m_paths;
    QString pathOf(const Candidate& c) const { return m_paths.text(c.path); }
    std::unique_ptr<class HashPipeline> m_pipeline;
    std::vector<qsizetype> m_firstOfKey; // the first candidate of each key, while it is alone
    // The walk opens a file instead of a bare stat while most files it meets are read: the
    // descriptor then serves the read. Decided anew every 64 files by what the last ones needed;
    // a run starts with the bare stat.
    bool m_openInWalk = false;
    int m_walkFiles = 0;
    int m_walkFilesRead = 0;
    // Kept beside the candidates, only for the few that have them.
    QHash<const Candidate*, QString> m_earlyCacheKeys;
    std::vector<QString> m_md5s;
    QString md5Of(size_t index) const { return index < m_md5s.size() ? m_md5s[index] : QString(); }
    QHash<QString, int> m_keyGroups;
    // With the size as the whole key (the default) files group by the number, no text made.
    bool m_sizeOnlyKey = false;
    QHash<int64_t, int> m_sizeGroups;
    std::vector<int> m_keyGroupSizes;
    std::set<std::pair<dev_t, ino_t>> m_visited;
    QElapsedTimer m_statusShown;
    std::unique_ptr<CacheDatabase> m_database;
};
