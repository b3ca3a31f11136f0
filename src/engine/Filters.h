#pragma once

#include "common/FileMask.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <cstdint>

struct MatchKeys;

// The separator inside match keys: the character with code 1.
inline constexpr QChar keySeparator = QChar(1);

// The part after the last "." of path when it holds no "/"; empty otherwise.
QString justExtension(const QString& path);
// The last path component without its extension and dot.
QString justName(const QString& path);
// Folder part of a path with its trailing "/".
QString folderPart(const QString& path);

// A date as the keys write it: the system's short date and long time (the time left out at
// exactly midnight). Second resolution.
QString dateText(const QDateTime& date);

// The key under which a file is compared with others: the properties the keys ask for.
QString matchKey(const QString& path, int64_t size, const QDateTime& date, const MatchKeys& keys);

// Compiled mask lists. Entries that fail to compile are reported by the caller before a run.
class MaskList
{
public:
    MaskList() = default;
    explicit MaskList(const QStringList& masks); // throws FileMaskError
    bool isEmpty() const { return m_masks.isEmpty(); }
    // True when name matches at least one mask.
    bool matches(const QString& name) const;

private:
    QList<FileMask> m_masks;
};

// The checked entries of the two exclusion lists, ready for the walk.
class Exclusions
{
public:
    Exclusions() = default;
    // folders: exact folder paths or masks over whole paths; fileMasks: masks over names.
    Exclusions(const QStringList& folders, const QStringList& fileMasks); // throws FileMaskError
    bool foldersOn() const { return !m_folders.isEmpty(); }
    bool masksOn() const { return !m_fileMasks.isEmpty(); }
    // The folder equals a checked entry, or the whole path matches a checked entry as a mask.
    bool isSkippedFolder(const QString& folder) const;
    // The file name matches a checked mask entry.
    bool isSkippedFile(const QString& path) const;

private:
    QStringList m_folders;
    QList<FileMask> m_folderMasks;
    MaskList m_fileMasks;
};

// Whether the file is a self-extracting ZIP program: its last 10240 bytes hold the
// end-of-central-directory signature. Unreadable also stands for a file too short to hold one.
enum class SfxCheck
{
    No,
    Yes,
    Unreadable
};
SfxCheck checkSfxArchive(const QString& path);
// Space the file's data occupies on disk: min(size, allocated blocks × 512); 0 when unknown.
uint64_t diskSize(const QString& path);
