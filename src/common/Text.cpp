/*
 * Looks a text up in the catalogue set by setCatalogue, falls back to the UTF-8 source when there
 * is no catalogue or no translation, then puts n in place of every "%n".
 */
#include "common/Text.h"

#include <QTranslator>

using namespace Qt::StringLiterals;

namespace {

const QTranslator* g_catalogue = nullptr;

} // namespace

QString Text::tr(const char* source, const char* disambiguation, int n)
{
    QString text;
    if (g_catalogue)
        text = g_catalogue->translate("Text", source, disambiguation, n);
    if (text.isEmpty())
        text = QString::fromUtf8(source);
    if (n >= 0)
        text.replace(u"%n"_s, QString::number(n));
    return text;
}

void Text::setCatalogue(const QTranslator* catalogue)
{
    g_catalogue = catalogue;
}
