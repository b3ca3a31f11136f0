#pragma once

#include <QByteArray>
#include <QString>

// A small reader of RTF documents for the viewer: the text, paragraphs, bold, italic,
// underline and font sizes, as HTML a text view shows. Nothing a document names is run or
// fetched: pictures, objects and fields' instructions are skipped (a field shows its result
// text). Damaged input (unbalanced braces, a cut-off file) gives what could be read.
QString rtfToHtml(const QByteArray& rtf);
