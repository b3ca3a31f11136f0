#pragma once

#include <QList>
#include <QString>
#include <stdexcept>
#include <string>

// A mask that cannot be compiled, such as one with an unclosed "[". The message names the mask.
class FileMaskError : public std::runtime_error
{
public:
    explicit FileMaskError(const QString& mask);
};

// File-name masks: "*" any run of characters including none (also "/"), "?" exactly one
// character, "[a-cx]" one character of a set, "[!...]" one character not in it. Letter case is
// ignored and the whole name must match. Written by hand because Qt's wildcard conversion stops
// "*" at "/" and quietly accepts an unclosed "[".
class FileMask
{
public:
    explicit FileMask(const QString& mask); // throws FileMaskError
    bool matches(const QString& name) const;
    const QString& text() const { return m_text; }

private:
    struct Token
    {
        enum Kind
        {
            Literal,
            AnyOne,
            AnyRun,
            Set
        } kind = Literal;
        char32_t ch = 0;
        bool negated = false;
        QList<std::pair<char32_t, char32_t>> ranges;
    };
    bool matchFolded(const std::u32string& name) const;
    static bool matchOne(const Token& token, char32_t c);
    static bool inSet(const Token& token, char32_t c);

    QString m_text;
    QList<Token> m_tokens;
};

// One-off test of name against mask; throws FileMaskError for a malformed mask.
bool matchesMask(const QString& name, const QString& mask);
