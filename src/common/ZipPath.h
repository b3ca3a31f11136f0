#pragma once

#include <QString>

// A file inside an archive is named by the archive's path, "/" and the member's path inside
// it: /d/old.zip/docs/a.txt. The archive part ends at the first ".zip" of the path, letter case
// ignored, or when there is none at the first ".exe" (self-extracting archives).

// Position just past the archive's extension, or -1 when the path names no archive member.
qsizetype Zip_extension_end(const QString& path);

QString Zip_archive_part(const QString& path);
QString Zip_member_part(const QString& path);
QString Zip_display_name(const QString& path);
