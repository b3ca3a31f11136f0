/*
 * Keeps a record of file groups, each tied to its path, size and content hash, and applies it to a
 * search's rows. load and save turn the record into JSON and back. addSet and remove change the
 * entries and then rebuild the path index, which isRecorded and holds read. apply asks isRecorded
 * about every row, passes the answers to fates, and then drops, protects or keeps each row. Any
 * change to m_entries must be followed by index(), because the index stores positions in that
 * list.
 */
#include "results/IgnoreList.h"

#include "common/Text.h"
#include "engine/Checksums.h"
#include "results/SetNumbers.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QSet>

using namespace Qt::StringLiterals;

namespace {

const QString formatName = u"gemelloscan-ignore-list"_s;

// The content hash of a disk row: the search's when it read the file, else read now.
std::optional<ContentHash> hashOf(const ResultRow& row, const std::atomic<bool>* abort = nullptr)
{
    // A hash the search already computed is used as it is; otherwise the file is read now,
    // checking abort, and a failed read gives nullopt.
    if (row.hashKnown)
        return row.hash;
    const Result<FileDigest> digest = computeFileDigest(row.fullPath, abort, nullptr, row.size);
    return digest ? std::optional(digest->hash) : std::nullopt;
}

} // namespace

Result<IgnoreList> IgnoreList::load(const QString& path)
{
    using Failure = Result<IgnoreList>;
    QFile file(path);
    // A missing file is not an error: the result is an empty list.
    if (!file.exists())
        return IgnoreList();
    if (!file.open(QIODevice::ReadOnly))
        return Failure::failure(path + u": "_s + file.errorString());
    QJsonParseError error;
    const QByteArray bytes = file.readAll();
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    // Text that fails to parse and does not start with a brace is treated as some other kind of
    // file, not as a damaged list.
    if (error.error != QJsonParseError::NoError && !bytes.trimmed().startsWith('{'))
        return Failure::failure(path + u": "_s + Text::tr("这不是 Gemelloscan 的忽略列表"));
    if (error.error != QJsonParseError::NoError)
        return Failure::failure(
            path + u": "_s + Text::tr("文件已损坏: %1 (第 %2 个字节)").arg(error.errorString()).arg(error.offset + 1));
    const QJsonObject root = document.object();
    if (root.value(u"format"_s).toString() != formatName)
        return Failure::failure(path + u": "_s + Text::tr("这不是 Gemelloscan 的忽略列表"));
    const int fileVersion = root.value(u"version"_s).toInt();
    // Version 0 or a missing version reads as 0 and is refused, and so is any version above the
    // one this code writes.
    if (fileVersion < 1 || fileVersion > version)
        return Failure::failure(path + u": "_s + Text::tr("忽略列表的版本 %1 比此程序新").arg(fileVersion));
    IgnoreList list;
    const QJsonArray entries = root.value(u"entries"_s).toArray();
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const QJsonObject o = entries[i].toObject();
        const std::optional<ContentHash> hash = ContentHash::fromHex(o.value(u"hash"_s).toString());
        bool sizeOk = false;
        // The size is stored as text and read back with toLongLong, so a 64-bit size never passes
        // through JSON's double. A missing group reads as 0, and an unreadable date gives an
        // invalid QDateTime.
        Entry entry{o.value(u"path"_s).toString(), hash.value_or(ContentHash()),
                    o.value(u"size"_s).toString().toLongLong(&sizeOk), o.value(u"group"_s).toInt(),
                    QDateTime::fromString(o.value(u"added"_s).toString(), Qt::ISODate)};
        // One bad entry rejects the whole file, and the entry is numbered from 1 in the message.
        if (entry.path.isEmpty() || !hash || !sizeOk)
            return Failure::failure(path + u": "_s + Text::tr("文件已损坏: 第 %1 项不对").arg(i + 1));
        list.m_entries.append(entry);
    }
    list.index();
    return list;
}

Result<void> IgnoreList::save(const QString& path) const
{
    QJsonArray entries;
    for (const Entry& entry : m_entries)
        entries.append(QJsonObject{{u"path"_s, entry.path},
                                   {u"hash"_s, entry.hash.toHex()},
                                   {u"size"_s, QString::number(entry.size)},
                                   {u"group"_s, entry.group},
                                   {u"added"_s, entry.added.toString(Qt::ISODate)}});
    const QJsonObject root{{u"format"_s, formatName}, {u"version"_s, version}, {u"entries"_s, entries}};
    const QByteArray bytes = QJsonDocument(root).toJson(QJsonDocument::Indented);
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write or a short write leaves the old list as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return Result<void>::failure(path + u": "_s + file.errorString());
    return {};
}

Result<void> IgnoreList::addSet(const QList<ResultRow>& members, const std::atomic<bool>* abort)
{
    // The new group number is one above the highest in use: with groups 1 and 3 present it is 4,
    // and with no entries it is 1.
    int group = 0;
    for (const Entry& entry : std::as_const(m_entries))
        group = std::max(group, entry.group);
    ++group;
    QList<Entry> added;
    for (const ResultRow& row : members) {
        // An archive member is no file of its own: its archive's other members change it.
        if (row.isArchiveMember)
            continue;
        const std::optional<ContentHash> hash = hashOf(row, abort);
        // A failed read returns before m_entries is touched, because the new entries are only
        // collected in added until the loop ends.
        if (!hash)
            return Result<void>::failure(Text::tr("无法读取文件: %1").arg(row.fullPath));
        added.append({row.fullPath, *hash, row.size, group, QDateTime::currentDateTime().toUTC()});
    }
    // A path recorded again takes its new group and hash.
    QStringList paths;
    for (const Entry& entry : std::as_const(added))
        paths.append(entry.path);
    // This runs before the new entries are appended, so it also drops any old group that
    // re-recording leaves with a single member.
    remove(paths);
    m_entries.append(added);
    index();
    return {};
}

void IgnoreList::remove(const QStringList& paths)
{
    const QSet<QString> gone(paths.begin(), paths.end());
    // The set lookup means each entry costs one hash lookup, however many paths are given.
    m_entries.removeIf([&gone](const Entry& entry) { return gone.contains(entry.path); });
    // A file recorded alone is no duplicate of anything recorded: it would only stay protected.
    QHash<int, int> members;
    for (const Entry& entry : std::as_const(m_entries))
        ++members[entry.group];
    // A group with fewer than two remaining entries is dropped whole, so no singleton group
    // survives this call.
    m_entries.removeIf([&members](const Entry& entry) { return members.value(entry.group) < 2; });
    index();
}

void IgnoreList::index()
{
    // Positions shift after removeIf, so the index is built again from scratch. If a path appears
    // twice, insert overwrites and the later position wins.
    m_byPath.clear();
    for (qsizetype i = 0; i < m_entries.size(); ++i)
        m_byPath.insert(m_entries[i].path, i);
}

bool IgnoreList::isRecorded(const ResultRow& row) const
{
    if (row.isArchiveMember)
        return false;
    const auto it = m_byPath.constFind(row.fullPath);
    if (it == m_byPath.cend())
        return false;
    const Entry& entry = m_entries[*it];
    // Comparing sizes first avoids reading the file when the size alone shows it changed.
    if (entry.size != row.size)
        return false;
    // This can read the file from disk when the row has no known hash, and there is no abort here.
    // A read failure counts as not recorded.
    const std::optional<ContentHash> hash = hashOf(row);
    return hash && *hash == entry.hash;
}

std::vector<IgnoreList::Fate> IgnoreList::fates(const std::vector<std::pair<int, bool>>& setAndRecorded)
{
    // The first pass counts, for each set, its rows and how many of them are recorded. The second
    // pass needs these full counts before it can decide any row.
    QHash<int, std::pair<int, int>> counts; // set: rows, recorded rows
    for (const auto& [set, recorded] : setAndRecorded) {
        auto& [all, known] = counts[set];
        ++all;
        known += recorded ? 1 : 0;
    }
    std::vector<Fate> fates;
    fates.reserve(setAndRecorded.size());
    for (const auto& [set, recorded] : setAndRecorded) {
        const auto [all, known] = counts.value(set);
        // Example: set 5 has three rows and two are recorded, so the two recorded rows become
        // Protected and the third becomes Listed; if all three were recorded, all three would be
        // Left. The output follows the input order.
        fates.push_back(all == known ? Fate::Left : recorded ? Fate::Protected : Fate::Listed);
    }
    return fates;
}

IgnoreList::Applied IgnoreList::apply(QList<ResultRow> rows) const
{
    Applied applied;
    // With no entries, every row passes through unchanged and isRecorded is never called.
    if (m_entries.isEmpty()) {
        applied.rows = std::move(rows);
        return applied;
    }
    std::vector<std::pair<int, bool>> setAndRecorded;
    setAndRecorded.reserve(size_t(rows.size()));
    for (const ResultRow& row : std::as_const(rows))
        setAndRecorded.emplace_back(row.set, isRecorded(row));
    const std::vector<Fate> fate = fates(setAndRecorded);
    QSet<int> left;
    applied.rows.reserve(rows.size());
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (fate[size_t(i)] == Fate::Left) {
            left.insert(rows[i].set);
            continue;
        }
        if (fate[size_t(i)] == Fate::Protected) {
            rows[i].isProtected = true;
            // A protected row is also unmarked, so a mark made earlier cannot select it.
            rows[i].mark = false;
            ++applied.rowsProtected;
        }
        applied.rows.append(std::move(rows[i]));
    }
    // left holds set numbers, so setsLeft counts distinct sets, not rows.
    applied.setsLeft = int(left.size());
    // numberSetsInOrder is handed a function that visits every kept row, in order.
    numberSetsInOrder([&applied](auto f) {
        for (ResultRow& row : applied.rows)
            f(row);
    });
    return applied;
}
