#pragma once

#include <QSet>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

// File classification on Linux: "hidden" is a name that begins with ".", "system" is a special
// file (device, FIFO, socket) or a mount point of a kernel pseudo file system, "read-only" is a
// file its owner may not write, "compressed" is what statx reports. The archive bit never exists.

// The attribute bits (FileAttribute in Formats.h) of path, or nothing when it cannot be read.
// A symbolic link is described itself, never its target.
std::optional<uint16_t> fileAttributes(const QString& path);

// True when path is the mount point of a kernel pseudo file system (proc, sysfs ...).
bool isPseudoMountPoint(const QString& path);
// The mount points of kernel pseudo file systems now (read from /proc/self/mountinfo).
QSet<QString> pseudoMountPoints();
// Whether the open folder dirFd lies on a kernel pseudo file system (proc, sysfs ...), by the
// file system's type. devtmpfs shares tmpfs's type, so its mount points are known by path.
bool onPseudoFileSystem(int dirFd);

// Local-time conversions ask the C library, which without TZ looks at /etc/localtime again for
// every call; naming it once makes them cheap. Call before the first conversion.
void settleTimeZone();

bool isSystemPath(const QString& path);
bool isSystemEntry(const QString& path, const QString& attributeLetters);
// Throws FileMaskError when one of masks is malformed.
bool isProgramFile(const QString& path, const QStringList& masks);
bool isZipOrExe(const QString& path);

// The name part of a path: everything after the last "/".
QString fileNamePart(const QString& path);
