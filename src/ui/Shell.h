#pragma once

#include <QString>

// Opens a file or folder as a document with the desktop's program for its type (xdg-open), or
// a web address in the browser. A file is never run, even when it has the execute bit: a log or
// a listed file named like a script must not start anything. False when nothing could open it.
bool openDocument(const QString& fileOrUrl);
// Opens a file as openDocument does, and says so in an error box when nothing could open it,
// also when the desktop's opener started and then found no program (no browser for a page).
void openDocumentOrSay(const QString& path);
// A configured program gets the path as one argument; without one, or when the program is not
// there, the desktop opens it as a document. Nothing is ever run through a shell.
bool openWith(const QString& program, const QString& path);
void copyToClipboard(const QString& text);
