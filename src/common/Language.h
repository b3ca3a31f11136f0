#pragma once

#include <QString>

// The language of the interface: the person's, as the system says, or the one chosen.
enum class Language
{
    System,
    Chinese,
    English
};

// The stored words of a choice ("system", "zh", "en"); an unknown word is the system's.
QString languageWord(Language language);
Language languageOfWord(const QString& word);

// The person's language as the environment says: the first of LC_ALL, LC_MESSAGES and LANG that
// is set, Chinese when it is a zh locale, English otherwise (C and POSIX too). withLanguageList:
// GNU's LANGUAGE list goes first, as desktops (and QLocale::system().uiLanguages()) read it;
// read here because Qt keeps the system locale from its first look, which must come after
// settling the locale.
Language languageOfEnvironment(bool withLanguageList);

// Makes the chosen language the program's: its catalogue for Text::tr (Chinese needs none: the
// texts are Chinese), and the locale that formats dates and numbers for people when the
// system's is C. Call once, before the first text and before any thread starts. System is
// taken as the environment's; GEMELLOSCAN_LANGUAGE ("zh" or "en"), when set, goes before all.
Language useLanguage(Language language);
// Qt's own catalogue for its dialogs and menus: Chinese under Chinese, Qt's English otherwise.
// Needs the application object.
void useQtCatalogue(Language language);
