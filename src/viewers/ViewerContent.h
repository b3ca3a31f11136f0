#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

// What the file viewer decides before it shows anything: which way to show a file, whether it
// is text, its hexadecimal dump, the size limit, the zoom steps. No widgets here.
namespace ViewerContent {

enum class Stage
{
    Picture,
    RichText,
    Archive,
    Text // text, else the hexadecimal dump
};

// The ways tried for a file, in order, by its extension; every file ends with Text.
QList<Stage> stagesFor(const QString& path);
bool isPictureExtension(const QString& extension); // ".png", lower case
bool isArchiveExtension(const QString& extension);

// Text when the first 10 KB hold fewer than two bytes that are no text per line. A missing or
// unreadable file is no text; an empty one is.
bool isTextFile(const QString& path);

// The first 8 KB as lines of 16 bytes: offset, bytes in hexadecimal, the bytes as characters
// (32 to 126 as themselves, any other byte "."). A longer file ends with a note that the dump
// was cut; a file that cannot be read with a line that says so.
QStringList hexDump(const QString& path);
constexpr int hexDumpLines = 512;

// The same content is not loaded again: a key (the list's checksum text) and a size both known
// and both the same.
bool sameContent(const QString& shownKey, int64_t shownSize, const QString& key, int64_t size);

// Picture zoom steps in whole percent: times or divided by 1.5, rounded half to even, near 100
// and near 50 caught there; at most 12000 and at least 1.
int zoomIn(int percent);
int zoomOut(int percent);
// The text views' font size steps.
int fontLarger(int size);
int fontSmaller(int size);

} // namespace ViewerContent
