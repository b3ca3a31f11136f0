#pragma once

#include <QString>

// A file inside an archive is named by the archive's path, "/" and the member's path inside
// it: /d/old.zip/docs/a.txt. The archive part ends at the first ".zip" of the path, letter case
// ignored, or when there is none at the first ".exe" (self-extracting archives).

// Position just past the archive's extension, or -1 when the path names no archive member.
qsizetype zipExtensionEnd(const QString& path);

QString zipArchivePart(const QString& path);
QString zipMemberPart(const QString& path);
QString zipDisplayName(const QString& path);
