#include "engine/Grouping.h"

#include "common/Formats.h"
#include "common/Text.h"
#include "engine/Rows.h"
#include "engine/SearchState.h"

#include <QHash>
#include <QSet>

#include <vector>

using namespace Qt::StringLiterals;

namespace {

QString hexCrc(uint32_t crc)
{
    return u"%1"_s.arg(crc, 8, 16, QChar(u'0')).toUpper();
}

} // namespace

ResultRow rowOfCandidate(const SearchState& state, size_t index, int set, int inum)
{
    const Candidate& c = state.candidates[index];
    if (state.pathsOnly()) {
        ResultRow row;
        row.set = set;
        row.memberNumber = inum;
        row.fullPath = state.pathOf(c);
        return row;
    }
    const uint32_t crc = state.criteria.hashing.crc ? c.crc : 0;
    ResultRow row =
        makeRow(state.pathOf(c), c.member, c.facts.size, c.facts.onDisk, c.facts.attributes, c.date(),
                c.member ? formatCrc(crc) : formatChecksum(crc, state.md5Of(index)), c.isProtected, set, inum);
    const PathStore::Place& place = state.paths.place(c.path.folder);
    row.folderDevice = place.device;
    row.folderInode = place.inode;
    if (place.root >= 0 && place.root < state.criteria.folders.size())
        row.root = state.criteria.folders[place.root].path;
    if (c.member) {
        row.archive = row.fullPath.left(row.fullPath.size() - c.memberNameLength - 1);
    } else {
        row.device = c.facts.device;
        row.inode = c.facts.inode;
        row.links = c.facts.links;
        row.mtimeNs = c.facts.mtimeNs;
        row.ctimeNs = c.facts.ctimeNs;
        row.hash = c.hash;
        row.hashKnown = c.hashKnown;
    }
    return row;
}

namespace {

std::pair<quint64, quint64> identity(const Candidate& c)
{
    return {c.facts.device, c.facts.inode};
}

bool oneLink(const Candidate& c)
{
    return !c.member && c.facts.links == 1;
}

// Files of one key and content. Kept small: a search over millions of files has about one group
// per file.
struct Group
{
    uint32_t reference = 0;
    int set = 0;
    int members = 0;
    int hashOf = -1;    // the candidate whose 128-bit hash the group's files share, if any
    int collision = -1; // the next group of the same key and CRC, with another hash
    int held = -1;      // more names of the reference's file, waiting for another file
};

// Detection in walk order with every fingerprint known: files group by key and content, a set
// is numbered when its second file arrives, rows come in the order files came.
struct Grouping
{
    explicit Grouping(SearchState& state)
        : state(state), criteria(state.criteria), candidates(state.candidates),
          firstOfKey(state.keyGroupSizes.size(), -1)
    {}

    Group* groupOf(size_t index);
    Group& groupOfHash(Group& first, size_t index);
    void join(Group& group, size_t index);
    void numberSet(Group& group);
    void list(Group& group, size_t index);

    SearchState& state;
    const SearchCriteria& criteria;
    const BlockList<Candidate>& candidates;
    std::vector<qsizetype> firstOfKey;
    // Content is the CRC, or the MD5 text when MD5 confirms: the common case keys groups by
    // number, which keeps the table small on millions of files.
    QHash<quint64, Group> byCrc;
    QHash<QString, Group> byText;
    // Names of one file (hard links) are no copies of each other: a group is a set once it
    // holds a second file, and the names met before it wait here to be listed with it.
    std::vector<std::vector<size_t>> heldNames;
    // (device, inode) of the files with one link listed so far: a second path of such a file (a
    // file bind-mounted onto another name) is the same file reached twice, never its own copy.
    // Both paths always meet in one group, so only files that joined a set need remembering.
    QSet<std::pair<quint64, quint64>> listed;
    // Files of one key and CRC whose 128-bit hashes differ are a CRC collision, never copies:
    // each hash has a group of its own, chained from the first. A file without a hash (its CRC
    // came from the cache or an archive's directory) joins the first, as found.
    std::vector<Group> collisions;
};

// The group the file at index belongs to, or nothing when it joins none.
Group* Grouping::groupOf(size_t index)
{
    const Candidate& c = candidates[index];
    if (state.keyGroupSizes[size_t(c.keyGroup)] < 2)
        return nullptr;
    qsizetype& first = firstOfKey[size_t(c.keyGroup)];
    if (first < 0)
        first = qsizetype(index);
    else if (state.paths.same(candidates[size_t(first)].path, c.path))
        return nullptr; // the same file reached again
    // A file no other can equal (unreadable, or alone with its head and tail) starts a group
    // nobody joins: it needs no entry.
    const QString md5 = state.md5Of(index);
    if (c.content == Candidate::Content::Unique || md5 == md5Failed)
        return nullptr;
    // A file a stop left without its fingerprint is compared with nothing.
    if (criteria.hashing.crc && c.content == Candidate::Content::None)
        return nullptr;
    const bool byMd5 = criteria.hashing.md5 && !c.member;
    if (byMd5 && md5.isEmpty())
        return nullptr;
    return &groupOfHash(
        byMd5 ? byText[QString::number(c.keyGroup) + u'|' + (criteria.hashing.crc ? hexCrc(c.crc) : QString()) + md5]
              : byCrc[(quint64(uint32_t(c.keyGroup)) << 32) | (criteria.hashing.crc ? c.crc : 0)],
        index);
}

Group& Grouping::groupOfHash(Group& first, size_t index)
{
    const Candidate& c = candidates[index];
    if (!c.hashKnown)
        return first;
    Group* group = &first;
    for (;;) {
        if (group->hashOf < 0) {
            group->hashOf = int(index);
            return *group;
        }
        if (candidates[size_t(group->hashOf)].hash == c.hash)
            return *group;
        if (group->collision < 0)
            break;
        group = &collisions[size_t(group->collision)];
    }
    group->collision = int(collisions.size()); // before the vector may move
    Group& added = collisions.emplace_back();
    added.hashOf = int(index);
    return added;
}

void Grouping::join(Group& group, size_t index)
{
    const Candidate& c = candidates[index];
    if (group.members == 0) {
        group.reference = uint32_t(index);
        group.members = 1;
        return;
    }
    const Candidate& reference = candidates[group.reference];
    if (state.paths.same(reference.path, c.path))
        return;
    if (oneLink(c) && ((oneLink(reference) && identity(reference) == identity(c)) || listed.contains(identity(c))))
        return;
    if (group.set == 0 && !c.member && !reference.member && identity(reference) == identity(c)) {
        if (group.held < 0) {
            group.held = int(heldNames.size());
            heldNames.emplace_back();
        }
        heldNames[size_t(group.held)].push_back(index);
        return;
    }
    if (group.set == 0)
        numberSet(group);
    if (oneLink(c))
        listed.insert(identity(c));
    list(group, index);
}

// The group's second file has come: the set gets its number, and its first file and the names
// of that file held so far are listed.
void Grouping::numberSet(Group& group)
{
    group.set = ++state.counts.setCount;
    group.members = 0;
    list(group, group.reference);
    if (group.held >= 0) {
        for (size_t name : heldNames[size_t(group.held)])
            list(group, name);
        heldNames[size_t(group.held)] = {};
    }
    const Candidate& reference = candidates[group.reference];
    if (oneLink(reference))
        listed.insert(identity(reference));
}

void Grouping::list(Group& group, size_t index)
{
    if (state.scanLogging())
        state.logScanning(Text::tr("重复文件", "log label"), state.pathOf(candidates[index]));
    ++group.members;
    state.rowAdded(rowOfCandidate(state, index, group.set, group.members));
    ++state.counts.rowCount;
}

} // namespace

void groupDuplicates(SearchState& state)
{
    Grouping grouping(state);
    for (size_t i = 0; i < state.candidates.size(); ++i) {
        if (Group* group = grouping.groupOf(i))
            grouping.join(*group, i);
    }
}
