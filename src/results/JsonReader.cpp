/*
 * A strict JSON reader that works directly on a byte range through the cursor m_p. Each method
 * moves the cursor past what it reads and returns false on failure, after recording an error
 * through fail, where the first error stays. cell reads one scalar value and string decodes
 * escapes. skip passes over any value, recursing into containers, and valueText returns the raw
 * bytes that skip passed over.
 */
#include "results/JsonReader.h"

#include "common/Text.h"

#include <cctype>
#include <cstring>

bool JsonReader::expect(char c)
{
    if (take(c))
        return true;
    fail(Text::tr("应有 “%1”").arg(QChar::fromLatin1(c)));
    return false;
}

bool JsonReader::string(QString& out)
{
    if (!expect('"'))
        return false;
    const char* start = m_p;
    // The fast path scans to the closing quote. It stops early at a backslash or a control
    // character, and either sends the string to the slower loop below.
    while (m_p < m_end && *m_p != '"' && *m_p != '\\' && uchar(*m_p) >= 0x20)
        ++m_p;
    if (m_p < m_end && *m_p == '"') {
        out = QString::fromUtf8(start, m_p - start);
        ++m_p;
        return true;
    }
    // Escapes: the text is built piece by piece.
    QByteArray plain(start, m_p - start);
    out = QString::fromUtf8(plain);
    plain.clear();
    while (m_p < m_end && *m_p != '"') {
        const char c = *m_p++;
        if (uchar(c) < 0x20) {
            fail(Text::tr("文本中有控制字符"));
            return false;
        }
        if (c != '\\') {
            plain += c;
            continue;
        }
        // A backslash as the very last byte leaves the loop and is reported below as an unfinished
        // string.
        if (m_p >= m_end)
            break;
        out += QString::fromUtf8(plain);
        plain.clear();
        const char e = *m_p++;
        switch (e) {
        case '"':
        case '\\':
        case '/':
            out += QChar::fromLatin1(e);
            break;
        case 'b':
            out += u'\b';
            break;
        case 'f':
            out += u'\f';
            break;
        case 'n':
            out += u'\n';
            break;
        case 'r':
            out += u'\r';
            break;
        case 't':
            out += u'\t';
            break;
        case 'u': {
            bool ok = false;
            // Fewer than four bytes left means ok stays false and the escape is refused. Each
            // escape adds one UTF-16 unit, so an escaped surrogate pair becomes the right pair.
            const uint code = m_end - m_p >= 4 ? QByteArray(m_p, 4).toUInt(&ok, 16) : 0;
            if (!ok) {
                fail(Text::tr("\\u 后应有四个十六进制数字"));
                return false;
            }
            m_p += 4;
            out += QChar(char16_t(code));
            break;
        }
        default:
            fail(Text::tr("未知的转义 \\%1").arg(QChar::fromLatin1(e)));
            return false;
        }
    }
    // The input ran out before a closing quote was found.
    if (m_p >= m_end) {
        fail(Text::tr("文本没有结束"));
        return false;
    }
    ++m_p;
    out += QString::fromUtf8(plain);
    return true;
}

bool JsonReader::cell(Cell& out)
{
    const char c = peek();
    if (c == '"') {
        out.kind = Cell::String;
        return string(out.text);
    }
    if (word("true") || word("false") || word("null")) {
        // m_word holds whichever word matched, and its first letter tells null from true and
        // false.
        out.kind = m_word[0] == 'n' ? Cell::Null : Cell::Bool;
        out.flag = m_word[0] == 't';
        return true;
    }
    const char* start = m_p;
    while (m_p < m_end &&
           (std::isdigit(uchar(*m_p)) || *m_p == '-' || *m_p == '+' || *m_p == '.' || *m_p == 'e' || *m_p == 'E'))
        ++m_p;
    bool ok = false;
    out.number = QByteArray::fromRawData(start, m_p - start).toDouble(&ok);
    out.kind = Cell::Number;
    if (!ok || m_p == start)
        fail(Text::tr("应有一个值"));
    return ok;
}

bool JsonReader::skip(int depth)
{
    // The depth limit stops input nested without end from exhausting the stack.
    if (depth > 64) {
        fail(Text::tr("嵌套太深"));
        return false;
    }
    const char c = peek();
    if (c == '{' || c == '[') {
        const char close = c == '{' ? '}' : ']';
        ++m_p;
        // An empty container is closed at once, because the loop below would demand a value first.
        if (take(close))
            return true;
        do {
            if (c == '{') {
                QString key;
                if (!string(key) || !expect(':'))
                    return false;
            }
            if (!skip(depth + 1))
                return false;
        } while (take(','));
        return expect(close);
    }
    Cell ignored;
    return cell(ignored);
}

QByteArray JsonReader::valueText()
{
    // Whitespace is skipped first so that the returned text starts at the value itself. On failure
    // the result is an empty array and the error is kept in the reader.
    space();
    const char* start = m_p;
    if (!skip())
        return QByteArray();
    return QByteArray(start, m_p - start);
}

bool JsonReader::word(const char* w)
{
    const size_t n = std::strlen(w);
    // Checking the length first keeps memcmp inside the buffer.
    if (size_t(m_end - m_p) < n || std::memcmp(m_p, w, n) != 0)
        return false;
    m_p += n;
    m_word = w;
    return true;
}
