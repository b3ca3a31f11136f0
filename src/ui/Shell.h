#pragma once

#include <QString>

// Opens file (a document, a folder, a program or a web address) the way the desktop does;
// failures are not reported. A program is started with its arguments directly, never
// through a shell.
void shellOpen(const QString& file, const QString& parameters = QString());
// There is no shell properties sheet on Linux: always false, so callers show their own box.
bool shellProperties(const QString& file);
void copyToClipboard(const QString& text);
