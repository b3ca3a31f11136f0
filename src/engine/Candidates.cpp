#include "engine/Candidates.h"

#include "common/Text.h"
#include "engine/EarlyHashing.h"
#include "engine/Filters.h"
#include "engine/PictureLikeness.h"

using namespace Qt::StringLiterals;

CandidateList::CandidateList(SearchState& state) : m_state(state) {}

CandidateList::~CandidateList() = default;

void CandidateList::add(const QString& path, const PathStore::Place& place, const FileFactsOfWalk& facts,
                        const QString& key, bool isProtected, qsizetype memberName, uint32_t memberCrc,
                        OpenedFile opened)
{
    std::vector<int>& sizes = m_state.keyGroupSizes;
    const auto groupOf = [&sizes](auto& groups, const auto& value) {
        auto it = groups.constFind(value);
        if (it != groups.cend())
            return *it;
        const int group = int(sizes.size());
        groups.insert(value, group);
        sizes.push_back(0);
        return group;
    };
    // A picture matched by likeness is compared by no other stage: its key group counts no file.
    const bool picture = m_state.criteria.similarPictures && memberName == 0 && PictureLikeness::isPictureName(path);
    if (picture && m_state.pictureKeyGroup < 0) {
        m_state.pictureKeyGroup = int(sizes.size());
        sizes.push_back(0);
    }
    const int group = picture                            ? m_state.pictureKeyGroup
                      : m_state.criteria.keys.sizeOnly() ? groupOf(m_sizeGroups, facts.size)
                                                         : groupOf(m_keyGroups, key.toCaseFolded());
    if (!picture)
        ++sizes[size_t(group)];
    Candidate c;
    c.path = m_state.paths.add(path);
    m_state.paths.setPlace(c.path.folder, place);
    c.facts = facts;
    c.keyGroup = group;
    c.isProtected = isProtected;
    const bool member = memberName > 0;
    c.member = member;
    c.memberNameLength = uint16_t(std::min<qsizetype>(memberName, 0xFFFF));
    if (member)
        settleStoredCrc(c, {memberCrc, std::nullopt});
    m_state.candidates.push_back(std::move(c));
    if (picture) {
        m_state.pictures.push_back(uint32_t(m_state.candidates.size() - 1));
        return;
    }
    // The second file of a key makes both worth hashing, and every later one too.
    if (size_t(group) >= m_firstOfKey.size())
        m_firstOfKey.resize(size_t(group) + 1, -1);
    const int count = sizes[size_t(group)];
    bool read = false;
    if (count == 1) {
        m_firstOfKey[size_t(group)] = qsizetype(m_state.candidates.size() - 1);
    } else {
        if (count == 2)
            hashEarly(m_state.candidates[size_t(m_firstOfKey[size_t(group)])]);
        read = hashEarly(m_state.candidates.back(), std::move(opened));
    }
    if (!member) {
        m_walkFilesRead += read ? 1 : 0;
        if (++m_walkFiles == 64) {
            m_openInWalk = m_walkFilesRead * 2 >= m_walkFiles;
            m_walkFiles = 0;
            m_walkFilesRead = 0;
        }
    }
}

bool CandidateList::hashEarly(Candidate& c, OpenedFile opened)
{
    const HashPolicy& hashing = m_state.criteria.hashing;
    // Only disk files below the head bound: larger ones wait until every file of their key is
    // known, so that their head and tail can decide.
    if (c.member || c.hashedEarly || !hashing.crc || c.facts.size >= hashing.headDecisionMinSize)
        return false;
    // The path text is made only when something needs it, and then once.
    QString path;
    const auto text = [&]() -> const QString& {
        if (path.isNull())
            path = m_state.pathOf(c);
        return path;
    };
    ChecksumCache* const cache = m_state.cache();
    // A cache across a connection is asked in batches once the walk is over.
    if (cache && !cache->answersAtOnce())
        return false;
    c.hashedEarly = true;
    if (cache) {
        const QString key = cacheKey(text(), c.facts.size, c.facts.mtimeNs, c.facts.inode, c.facts.ctimeNs);
        m_state.stats.cacheRequests += 1;
        if (const std::optional<StoredChecksum> cached = cache->lookupChecksum(key)) {
            m_state.stats.cacheHits += 1;
            settleStoredCrc(c, *cached);
            return false;
        }
        // The key is made again when the CRC is stored: a million keys held meanwhile would
        // cost more than making them twice.
        c.cacheMissed = true;
    }
    if (!m_hashing)
        m_hashing = std::make_unique<EarlyHashing>(std::max(0, hashing.threads - 1), m_state);
    if (m_state.scanLogging())
        m_state.logScanning(Text::tr("文件 CRC"), text());
    const bool byDescriptor = opened.fd.isOpen();
    m_hashing->submit(&c, byDescriptor ? QString() : text(), std::move(opened));
    return true;
}

void CandidateList::finishEarlyHashing()
{
    if (!m_hashing)
        return;
    m_hashing->finish();
    for (const auto& [c, error] : m_hashing->failures())
        m_state.logError(Text::tr("CRC 错误"), m_state.pathOf(*c) + u"   "_s + Text::tr("原因: ") + error);
    m_state.stats.bytesRead += m_hashing->bytesRead.load();
    m_state.stats.crcCount += m_hashing->crcCount.load();
    m_hashing.reset();
}
