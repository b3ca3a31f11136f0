#pragma once

#include <QByteArray>
#include <QString>

// Linux file names are bytes, not text: a name that is not valid UTF-8 is still a real file.
// Such a name is held in a QString with each byte that is no part of valid UTF-8 as the lone
// surrogate U+DC80..U+DCFF (as Python's "surrogateescape" does); no valid UTF-8 name decodes
// to a lone surrogate, so the bytes always come back exactly.

// The name's text; every valid UTF-8 name gives the same text as QString::fromUtf8.
QString nameFromBytes(const QByteArray& bytes);
// The bytes a name stands for, to hand to the kernel.
QByteArray bytesOfName(QStringView name);
// Whether the name holds bytes that are not valid UTF-8.
bool hasRawBytes(QStringView name);
// The name for people: each byte that is not valid UTF-8 written as \xNN.
QString displayName(const QString& name);
