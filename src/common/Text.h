#pragma once

#include <QString>

class QTranslator;

// The texts a person reads. Their source, in the code, is the program's Chinese; under English
// the English catalogue gives each its translation. A text is looked up by its literal, so
// Text::tr takes a const char* literal (lupdate finds the texts by reading them); a text in a
// table is marked QT_TRANSLATE_NOOP("Text", ...) and looked up where it is shown.
namespace Text {

// The text in the chosen language; n, when given, replaces "%n" and chooses the plural form.
QString tr(const char* source, const char* disambiguation = nullptr, int n = -1);

// The catalogue tr looks in; none (the start) gives the source texts. Set once, before any
// thread asks for a text.
void setCatalogue(const QTranslator* catalogue);

} // namespace Text
