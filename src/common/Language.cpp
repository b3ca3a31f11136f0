#include "common/Language.h"

#include "common/Text.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

using namespace Qt::StringLiterals;

namespace {

bool isChinese(const QString& locale)
{
    return locale.startsWith(u"zh"_s, Qt::CaseInsensitive);
}

Language languageOfLocaleName(const QString& name)
{
    return isChinese(name) ? Language::Chinese : Language::English;
}

// Dates and numbers for people follow the language when the system's locale is C or speaks
// another language. Set in the environment before Qt or the C library first reads it, so
// QLocale::system() and a later setlocale() agree. LC_ALL, when set, is the person's word.
void settleLocale(Language language)
{
    if (!qgetenv("LC_ALL").isEmpty())
        return;
    const auto isC = [](const QByteArray& name) {
        return name.isEmpty() || name == "C" || name == "POSIX" || name.startsWith("C.");
    };
    const QByteArray locale = language == Language::Chinese ? "zh_CN.UTF-8" : "en_US.UTF-8";
    for (const char* category : {"LC_TIME", "LC_NUMERIC", "LC_MESSAGES"}) {
        const QByteArray own = qgetenv(category).isEmpty() ? qgetenv("LANG") : qgetenv(category);
        if (isC(own) || languageOfLocaleName(QString::fromLocal8Bit(own)) != language)
            qputenv(category, locale);
    }
}

} // namespace

QString languageWord(Language language)
{
    switch (language) {
    case Language::Chinese:
        return u"zh"_s;
    case Language::English:
        return u"en"_s;
    case Language::System:
        break;
    }
    return u"system"_s;
}

Language languageOfWord(const QString& word)
{
    if (word == u"zh"_s)
        return Language::Chinese;
    if (word == u"en"_s)
        return Language::English;
    return Language::System;
}

Language languageOfEnvironment(bool withLanguageList)
{
    // GNU's LANGUAGE, a list most wanted first, counts only with a locale that is not C.
    const QString list = QString::fromLocal8Bit(qgetenv("LANGUAGE"));
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = QString::fromLocal8Bit(qgetenv(variable));
        if (value.isEmpty())
            continue;
        const bool cLocale = value == u"C"_s || value == u"POSIX"_s || value.startsWith(u"C."_s);
        if (withLanguageList && !list.isEmpty() && !cLocale)
            return languageOfLocaleName(list.section(u':', 0, 0));
        return languageOfLocaleName(value);
    }
    return Language::English;
}

Language useLanguage(Language language)
{
    // A run told its language outright (tests, scripts) speaks it whatever else says otherwise.
    const Language told = languageOfWord(QString::fromLocal8Bit(qgetenv("GEMELLOSCAN_LANGUAGE")));
    if (told != Language::System)
        language = told;
    if (language == Language::System)
        language = languageOfEnvironment(false);
    settleLocale(language);
    if (language == Language::English) {
        // The texts of the code are Chinese: English comes from the catalogue built in.
        static QTranslator catalogue;
        if (catalogue.load(u":/i18n/gemelloscan_en.qm"_s))
            Text::setCatalogue(&catalogue);
    }
    return language;
}

void useQtCatalogue(Language language)
{
    if (language != Language::Chinese)
        return;
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QLocale(QLocale::Chinese, QLocale::China), u"qtbase"_s, u"_"_s,
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
}
