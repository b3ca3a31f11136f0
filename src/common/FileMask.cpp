/*
 * Compiles a file-name mask once into tokens and matches names against them. The constructor folds
 * the case of every literal and of every set bound; matches folds the name the same way and hands
 * it to matchFolded, which walks tokens and characters together, using matchOne and inSet for the
 * tokens that take one character. matchesMask compiles a mask for a single test.
 */
#include "common/FileMask.h"
#include "common/Text.h"

#include <QChar>

using namespace Qt::StringLiterals;

namespace {
char32_t fold(char32_t c)
{
    return QChar::toCaseFolded(c);
}
} // namespace

FileMaskError::FileMaskError(const QString& mask)
    : std::runtime_error((Text::tr("文件类型 \"") + mask + Text::tr("\" 无效: 缺少 \"]\"")).toStdString())
{}

FileMask::FileMask(const QString& mask) : m_text(mask)
{
    const QList<uint> cps = mask.toUcs4();
    for (qsizetype i = 0; i < cps.size(); ++i) {
        const char32_t c = cps[i];
        Token token;
        if (c == U'*') {
            // Consecutive stars match the same as one and would only cost backtracking.
            if (!m_tokens.isEmpty() && m_tokens.last().kind == Token::AnyRun)
                continue;
            token.kind = Token::AnyRun;
        } else if (c == U'?') {
            token.kind = Token::AnyOne;
        } else if (c == U'[') {
            token.kind = Token::Set;
            qsizetype j = i + 1;
            // A "!" right after "[" negates the set; anywhere else it is an ordinary member.
            if (j < cps.size() && cps[j] == U'!') {
                token.negated = true;
                ++j;
            }
            bool closed = false;
            while (j < cps.size()) {
                const char32_t first = cps[j];
                if (first == U']') {
                    closed = true;
                    break;
                }
                // A "-" right before "]" is a member, so "[a-]" holds "a" and "-". Bounds are
                // folded one by one: "[A-C]" becomes a to c. A "]" right after "[" closes it at
                // once, giving a set that matches nothing, or every character when negated.
                if (j + 2 < cps.size() && cps[j + 1] == U'-' && cps[j + 2] != U']') {
                    token.ranges.append({fold(first), fold(cps[j + 2])});
                    j += 3;
                } else {
                    token.ranges.append({fold(first), fold(first)});
                    ++j;
                }
            }
            if (!closed)
                throw FileMaskError(mask);
            // i now points at the "]", which the loop's increment steps past.
            i = j;
        } else {
            token.ch = fold(c);
        }
        m_tokens.append(token);
    }
}

bool FileMask::inSet(const Token& token, char32_t c)
{
    bool found = false;
    for (const auto& [low, high] : token.ranges) {
        if (c >= low && c <= high) {
            found = true;
            break;
        }
    }
    // Found and negated differ exactly when the character is accepted.
    return found != token.negated;
}

bool FileMask::matchOne(const Token& token, char32_t c)
{
    switch (token.kind) {
    case Token::AnyOne:
        return true;
    case Token::Literal:
        return token.ch == c;
    case Token::Set:
        return inSet(token, c);
    case Token::AnyRun:
        // A star never gets here: matchFolded deals with it before calling.
        break;
    }
    return false;
}

bool FileMask::matchFolded(const std::u32string& name) const
{
    // Every token but "*" takes exactly one character, so on a mismatch it is enough to let the
    // last "*" take one character more: linear in practice, never exponential.
    qsizetype t = 0;
    size_t n = 0;
    qsizetype starToken = -1;
    size_t starName = 0;
    // For "*.txt" against "a.txt": the star is recorded at 0, "." fails on "a", so the star takes
    // "a" and matching resumes at "."; the rest then match one by one.
    while (n < name.size()) {
        if (t < m_tokens.size() && m_tokens[t].kind == Token::AnyRun) {
            starToken = t++;
            starName = n;
        } else if (t < m_tokens.size() && matchOne(m_tokens[t], name[n])) {
            ++t;
            ++n;
        } else if (starToken >= 0) {
            t = starToken + 1;
            n = ++starName;
        } else {
            return false;
        }
    }
    // Stars left at the end match the empty rest, so "*" matches an empty name and "?" does not.
    while (t < m_tokens.size() && m_tokens[t].kind == Token::AnyRun)
        ++t;
    return t == m_tokens.size();
}

bool FileMask::matches(const QString& name) const
{
    std::u32string folded;
    const QList<uint> cps = name.toUcs4();
    folded.reserve(size_t(cps.size()));
    for (uint c : cps)
        folded.push_back(fold(c));
    return matchFolded(folded);
}

bool matchesMask(const QString& name, const QString& mask)
{
    return FileMask(mask).matches(name);
}
