/*
 * Turns RTF bytes into HTML in one left-to-right pass. Reader moves m_pos through the input and
 * keeps a stack of Format, one entry per open brace group. Plain and \'hh bytes collect in m_bytes
 * until a brace, a format change or a paragraph end flushes them. Each flush decodes them through
 * the current code page and wraps the run in tags for the current format inside <p> paragraphs.
 * rtfToHtml makes a fresh Reader for each call, because html() appends to the stack and the output
 * and so can run only once per reader.
 */
#include "viewers/RtfReader.h"

#include "common/Formats.h"

#include <QList>
#include <QSet>

using namespace Qt::StringLiterals;

namespace {

// The character state of one brace group; a new group starts as a copy of its enclosing group, so
// closing it brings the outer state back.
struct Format
{
    bool bold = false;
    bool italic = false;
    bool underline = false;
    // In RTF's \fs unit: 24 is 12 pt, the one size that gets no span of its own.
    int halfPoints = 24;
    bool skip = false; // a destination whose text is not shown
    int unicodeSkip = 1;
};

// Destinations that hold no text for the reader, or that name things to fetch or run.
const QSet<QByteArray>& skippedDestinations()
{
    // Compared against the control word without its backslash. Since skip lives in the group's
    // Format and inner groups copy it, all text up to that group's closing brace is dropped.
    static const QSet<QByteArray> names = {"fonttbl",
                                           "colortbl",
                                           "stylesheet",
                                           "info",
                                           "pict",
                                           "object",
                                           "fldinst",
                                           "themedata",
                                           "header",
                                           "footer",
                                           "headerl",
                                           "headerr",
                                           "footerl",
                                           "footerr",
                                           "xmlnstbl",
                                           "listtable",
                                           "listoverridetable",
                                           "rsidtbl",
                                           "generator",
                                           "datastore",
                                           "latentstyles",
                                           "colorschememapping",
                                           "filetbl",
                                           "revtbl",
                                           "pgdsctbl",
                                           "bkmkstart",
                                           "bkmkend",
                                           "datafield",
                                           "objdata",
                                           "blipuid",
                                           "shppict",
                                           "nonshppict",
                                           "mmathPr",
                                           "wgrffmtfilter",
                                           "passwordhash"};
    return names;
}

class Reader
{
public:
    // Only a reference to rtf is kept, so the array must outlive the Reader; rtfToHtml's temporary
    // Reader does.
    explicit Reader(const QByteArray& rtf) : m_in(rtf) {}

    QString html()
    {
        // The base format. It is never popped, because '}' pops only while more than one entry
        // remains.
        m_stack.append(Format());
        while (m_pos < m_in.size()) {
            const char c = m_in[m_pos];
            if (c == '{') {
                ++m_pos;
                // Bytes gathered so far belong to the outer group and must be decoded with its
                // format before the copy is pushed; in "{\b x}" the \b then changes only the copy.
                flushBytes();
                m_stack.append(m_stack.last());
            } else if (c == '}') {
                ++m_pos;
                flushBytes();
                // A closing brace too many is ignored.
                if (m_stack.size() > 1)
                    m_stack.removeLast();
            } else if (c == '\\') {
                control();
            } else if (c == '\r' || c == '\n') {
                // Line breaks in the source are not text; only \par and its kin start paragraphs.
                ++m_pos;
            } else {
                ++m_pos;
                addByte(c);
            }
        }
        flushBytes();
        // At the end the last paragraph is always closed, so even empty input gives "<p></p>\n".
        closeParagraph();
        return m_html;
    }

private:
    Format& format() { return m_stack.last(); }

    void control()
    {
        ++m_pos; // the backslash
        if (m_pos >= m_in.size())
            return;
        const char c = m_in[m_pos];
        if (c == '\\' || c == '{' || c == '}') {
            ++m_pos;
            addByte(c);
            return;
        }
        if (c == '\'') {
            // A byte in the document's code page, as two hexadecimal digits.
            bool ok = false;
            // mid yields at most two characters. At a cut-off end, toInt fails and the byte is
            // dropped; m_pos may then pass the end, which ends the main loop.
            const int value = QByteArray(m_in.mid(m_pos + 1, 2)).toInt(&ok, 16);
            m_pos += 3;
            // Such bytes are decoded with the others at the next flush, so a two-byte character
            // sent as two \'hh escapes is decoded as one.
            if (ok)
                addByte(char(value));
            return;
        }
        if (c == '*') {
            ++m_pos;
            // An optional destination the reader does not know is skipped whole.
            format().skip = true;
            return;
        }
        if (c == '~') {
            ++m_pos;
            addText(QString(QChar(0x00A0)));
            return;
        }
        // \- is an optional hyphen and shows nothing; \_ is a non-breaking hyphen, shown as a
        // plain one.
        if (c == '-' || c == '_') {
            ++m_pos;
            if (c == '_')
                addText(u"-"_s);
            return;
        }
        // Any other control symbol, such as \|, is dropped with its one character.
        if (!std::isalpha(static_cast<unsigned char>(c))) {
            ++m_pos;
            return;
        }
        // A control word is its letters, an optional signed number and one optional space as
        // delimiter: "\fs28 Hi" gives word "fs", number 28, and leaves m_pos at 'H'.
        QByteArray word;
        while (m_pos < m_in.size() && std::isalpha(static_cast<unsigned char>(m_in[m_pos])))
            word += m_in[m_pos++];
        bool hasNumber = false;
        int number = 0;
        const qsizetype start = m_pos;
        if (m_pos < m_in.size() && (m_in[m_pos] == '-' || std::isdigit(static_cast<unsigned char>(m_in[m_pos])))) {
            ++m_pos;
            while (m_pos < m_in.size() && std::isdigit(static_cast<unsigned char>(m_in[m_pos])))
                ++m_pos;
            // When toInt fails (a lone "-" or a number too large), hasNumber stays false and
            // number 0, but the digits are still consumed.
            number = m_in.mid(start, m_pos - start).toInt(&hasNumber);
        }
        if (m_pos < m_in.size() && m_in[m_pos] == ' ')
            ++m_pos;
        apply(word, hasNumber, number);
    }

    void apply(const QByteArray& word, bool hasNumber, int number)
    {
        if (skippedDestinations().contains(word)) {
            flushBytes();
            format().skip = true;
            return;
        }
        // A toggle with no number or any non-zero number turns on: \b and \b1 set bold, \b0 clears
        // it.
        const bool on = !hasNumber || number != 0;
        // \line also ends the paragraph here rather than inserting a line break.
        if (word == "par" || word == "line" || word == "sect" || word == "page") {
            flushBytes();
            closeParagraph();
        } else if (word == "tab") {
            addText(u"\t"_s);
        } else if (word == "cell") {
            addText(u"\t"_s);
        } else if (word == "row") {
            flushBytes();
            closeParagraph();
        } else if (word == "b") {
            setFormat([on](Format& f) { f.bold = on; });
        } else if (word == "i") {
            setFormat([on](Format& f) { f.italic = on; });
        } else if (word == "ul") {
            setFormat([on](Format& f) { f.underline = on; });
        } else if (word == "ulnone") {
            setFormat([](Format& f) { f.underline = false; });
        } else if (word == "fs" && hasNumber) {
            // Clamped to 8..144 half points, 4 to 72 pt: \fs200 becomes 144.
            setFormat([number](Format& f) { f.halfPoints = std::clamp(number, 8, 144); });
        } else if (word == "plain") {
            setFormat([](Format& f) {
                f.bold = f.italic = f.underline = false;
                f.halfPoints = 24;
            });
        } else if (word == "ansicpg" && hasNumber) {
            // Only later flushes use it: \ansicpg936 gives "CP936".
            m_codePage = "CP" + QByteArray::number(number);
        } else if (word == "uc" && hasNumber) {
            format().unicodeSkip = std::clamp(number, 0, 8);
        } else if (word == "u" && hasNumber) {
            flushBytes();
            addText(QString(QChar(char16_t(number < 0 ? number + 65536 : number))));
            skipFallback();
        } else if (word == "emdash") {
            addText(QString(QChar(0x2014)));
        } else if (word == "endash") {
            addText(QString(QChar(0x2013)));
        } else if (word == "bullet") {
            addText(QString(QChar(0x2022)));
        } else if (word == "lquote" || word == "rquote") {
            addText(word == "lquote" ? QString(QChar(0x2018)) : QString(QChar(0x2019)));
        } else if (word == "ldblquote" || word == "rdblquote") {
            addText(word == "ldblquote" ? QString(QChar(0x201C)) : QString(QChar(0x201D)));
        }
    }

    // The characters after \uN that stand in for it in readers without Unicode.
    void skipFallback()
    {
        for (int n = format().unicodeSkip; n > 0 && m_pos < m_in.size();) {
            const char c = m_in[m_pos];
            if (c == '{' || c == '}')
                return;
            if (c == '\\' && m_pos + 1 < m_in.size() && m_in[m_pos + 1] == '\'') {
                m_pos += 4;
            } else if (c == '\\') {
                return;
            } else {
                ++m_pos;
            }
            --n;
        }
    }

    // Bytes gathered before the change are flushed first so they keep the old format.
    template <typename Change> void setFormat(Change change)
    {
        flushBytes();
        change(format());
    }

    void addByte(char c)
    {
        // Bytes of a skipped group are dropped here and never reach the decoder.
        if (!format().skip)
            m_bytes += c;
    }

    void flushBytes()
    {
        if (m_bytes.isEmpty())
            return;
        QString text;
        // When the code page cannot decode them, Latin-1 keeps each byte as one character, so
        // nothing is lost.
        if (const std::optional<QString> decoded = decodeCodePage(m_bytes, m_codePage.constData()))
            text = *decoded;
        else
            text = QString::fromLatin1(m_bytes);
        m_bytes.clear();
        addText(text);
    }

    void addText(const QString& text)
    {
        if (format().skip || text.isEmpty())
            return;
        // The <p> opens only when text arrives; a paragraph end with no text in between writes an
        // empty paragraph instead.
        if (!m_inParagraph) {
            m_html += u"<p>"_s;
            m_inParagraph = true;
        }
        // Escaped before tags are added. The nesting ends up as span, u, i, b from outside in.
        QString span = text.toHtmlEscaped();
        span.replace(u"\t"_s, u"&emsp;"_s);
        const Format& f = format();
        if (f.bold)
            span = u"<b>"_s + span + u"</b>"_s;
        if (f.italic)
            span = u"<i>"_s + span + u"</i>"_s;
        if (f.underline)
            span = u"<u>"_s + span + u"</u>"_s;
        // Half points to points: 28 gives "14pt", 21 gives "10.5pt".
        if (f.halfPoints != 24)
            span =
                u"<span style=\"font-size:"_s + QString::number(f.halfPoints / 2.0) + u"pt\">"_s + span + u"</span>"_s;
        m_html += span;
    }

    void closeParagraph()
    {
        // A paragraph with no text still writes an empty <p></p>, so blank lines in the document
        // remain.
        m_html += m_inParagraph ? u"</p>\n"_s : u"<p></p>\n"_s;
        m_inParagraph = false;
    }

    const QByteArray& m_in;
    qsizetype m_pos = 0;
    QList<Format> m_stack;
    QByteArray m_bytes;
    // Used until \ansicpg names another code page.
    QByteArray m_codePage = "CP1252";
    QString m_html;
    bool m_inParagraph = false;
};

} // namespace

QString rtfToHtml(const QByteArray& rtf)
{
    return Reader(rtf).html();
}
