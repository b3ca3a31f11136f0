#pragma once

#include "common/UniqueFd.h"

#include <QByteArray>
#include <QString>
#include <sys/types.h>

// A path's folder, open, with the path's last component as raw bytes. File operations act
// relative to the folder's descriptor, so names that are not valid UTF-8 and paths longer than
// the kernel takes in one call (PATH_MAX) are reachable, and the last component is never
// followed when it is a symbolic link.
struct ParentFolder
{
    UniqueFd fd; // not open when a folder on the way could not be opened (errno tells why)
    QByteArray name;
};
ParentFolder openParent(const QString& path);
// A folder by its path, open for use as the base of *at calls; long paths folder by folder.
UniqueFd openFolder(const QByteArray& path);

// The folder at path, reached from root without following any symbolic link below root; root
// itself is opened as named, its links followed, since the person chose it. Not open (errno
// tells why: ELOOP for a link on the way, EXDEV for a path outside root) when it cannot be.
UniqueFd openFolderBeneath(const QString& root, const QString& path);

// Whether something (a file, folder or link) stands at path; long paths and raw names too.
bool existsAt(const QString& path);

// Reads until size bytes are in buffer or the file ends: the count, or -1 (errno tells why).
ssize_t readFully(int fd, char* buffer, size_t size);
// Writes all of data; false when that failed (errno tells why).
bool writeFully(int fd, const char* data, size_t size);

// The system's text for an errno value.
QString errnoText(int error);
