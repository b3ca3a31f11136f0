#pragma once

#include "common/FileName.h"
#include <QHash>
#include <QString>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

// Paths kept small for runs over millions of files: the files of a folder share its text, and
// each keeps only its name, in UTF-8, in blocks that never move. One thread adds; others read
// only once the adding is over.
class PathStore
{
public:
    struct Ref
    {
        const char* name = nullptr;
        uint32_t length = 0;
        uint32_t folder = 0;
    };
    Ref add(const QString& path);
    QString text(const Ref& ref) const { return m_folders[ref.folder] + nameText(ref); }
    // The folder part, with its trailing "/", and the name part of a path.
    const QString& folderText(const Ref& ref) const { return m_folders[ref.folder]; }
    size_t folderCount() const { return m_folders.size(); }
    QString nameText(const Ref& ref) const
    {
        return nameFromBytes(QByteArray::fromRawData(ref.name, qsizetype(ref.length)));
    }
    bool same(const Ref& a, const Ref& b) const
    {
        return a.folder == b.folder && a.length == b.length && std::memcmp(a.name, b.name, a.length) == 0;
    }
    // Which folder on disk a folder text named when its files were added, and the index of the
    // selected folder its walk came from (-1: not known).
    struct Place
    {
        uint64_t device = 0;
        uint64_t inode = 0;
        int32_t root = -1;
    };
    void setPlace(uint32_t folder, const Place& place) { m_places[folder] = place; }
    const Place& place(uint32_t folder) const { return m_places[folder]; }
    void clear();

private:
    std::vector<QString> m_folders;
    std::vector<Place> m_places;
    QHash<QString, uint32_t> m_folderIds;
    uint32_t m_last = 0; // the folder of the last path added
    std::vector<std::unique_ptr<char[]>> m_blocks;
    size_t m_used = 0; // in the last block
    size_t m_blockBytes = 1 << 14;
};
