/*
 * Holds an INI file in memory as sections of items kept in their order, each level with a hash
 * from the case-folded name to a position. Lookups therefore ignore case, while names keep their
 * first spelling and their order when saved. parse and load fill it, read, write and eraseSection
 * change it, and toText and save write it back. encodeValue and decodeValue make values with line
 * breaks or surrounding quotes survive the trip.
 */
#include "options/IniFile.h"

#include <QFile>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace {

QString folded(const QString& name)
{
    // Folding makes "Count", "count" and "COUNT" the same key for both sections and items.
    return name.toCaseFolded();
}

bool isQuoted(const QString& text)
{
    // A lone '"' has size 1 and is not quoted.
    return text.size() >= 2 && text.startsWith(u'"') && text.endsWith(u'"');
}

// A line break would end the line and split the value; a value in quotes would lose them when
// read. Either is quoted and escaped; every other value is written byte for byte as it stands.
QString encodeValue(const QString& value)
{
    // The test trims the value because parse trims before decoding: `say "hi"` is written as it
    // stands, while `"x"` becomes `"\"x\""` so that it reads back with its quotes.
    if (!value.contains(u'\n') && !value.contains(u'\r') && !isQuoted(value.trimmed()))
        return value;
    QString out = u"\""_s;
    for (const QChar c : value) {
        if (c == u'\n')
            out += u"\\n"_s;
        else if (c == u'\r')
            out += u"\\r"_s;
        else if (c == u'"' || c == u'\\')
            out += u"\\"_s + c;
        else
            out += c;
    }
    return out + u'"';
}

QString decodeValue(const QString& text)
{
    if (!isQuoted(text))
        return text;
    QString out;
    const qsizetype end = text.size() - 1;
    for (qsizetype i = 1; i < end; ++i) {
        const QChar c = text[i];
        // A backslash right before the closing quote is kept as it is. `"a\nb"` decodes to a, a
        // line break and b; `"C:\x"` keeps "C:\x".
        if (c != u'\\' || i + 1 == end) {
            out += c;
            continue;
        }
        const QChar next = text[++i];
        if (next == u'n')
            out += u'\n';
        else if (next == u'r')
            out += u'\r';
        else if (next == u'"' || next == u'\\')
            out += next;
        else // not an escape of ours: a backslash as written by hand
            out += QString(c) + next;
    }
    return out;
}

} // namespace

const QString* IniFile::Section::value(const QString& item) const
{
    const auto at = index.constFind(folded(item));
    // The pointer points into items, so it lasts only until the section is next changed.
    return at == index.cend() ? nullptr : &items[*at].second;
}

void IniFile::Section::set(const QString& item, const QString& value)
{
    const QString key = folded(item);
    if (const auto at = index.constFind(key); at != index.cend()) {
        // An item that is already there keeps its first spelling and its place; only its value
        // changes.
        items[*at].second = value;
        return;
    }
    index.insert(key, items.size());
    items.append({item, value});
}

bool IniFile::load(const QString& path)
{
    // Clearing comes before the open, so a file that cannot be opened leaves the object empty.
    m_sections.clear();
    m_index.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    parse(QString::fromUtf8(file.readAll()));
    return true;
}

void IniFile::parse(const QString& text)
{
    m_sections.clear();
    m_index.clear();
    Section* current = nullptr;
    const QStringList lines = text.split(u'\n');
    // Splitting on '\n' and then chopping '\r' reads files with LF and with CRLF endings alike.
    for (QString line : lines) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.startsWith(QChar(0xFEFF)))
            line.remove(0, 1);
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(u';') || trimmed.startsWith(u'#'))
            continue;
        if (trimmed.startsWith(u'[') && trimmed.endsWith(u']')) {
            // A repeated section header continues the earlier section instead of starting a new
            // one.
            current = &findOrAdd(trimmed.mid(1, trimmed.size() - 2).trimmed());
            continue;
        }
        const qsizetype eq = trimmed.indexOf(u'=');
        // Lines before the first header are dropped, as are lines without '=' or with nothing
        // before it.
        if (!current || eq <= 0)
            continue;
        // A repeated key overwrites the earlier value and keeps the earlier position.
        current->set(trimmed.left(eq).trimmed(), decodeValue(trimmed.mid(eq + 1).trimmed()));
    }
}

QString IniFile::toText() const
{
    QString out;
    for (const Section& s : m_sections) {
        // A blank line goes between sections, but not before the first.
        if (!out.isEmpty())
            out += u'\n';
        out += u'[' + s.name + u"]\n"_s;
        for (const auto& [key, value] : s.items)
            out += key + u'=' + encodeValue(value) + u'\n';
    }
    return out;
}

Result<void> IniFile::save(const QString& path) const
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return Result<void>::failure(file.errorString());
    // A short write (a full disk) must never be committed over the good file.
    const QByteArray text = toText().toUtf8();
    if (file.write(text) != text.size()) {
        const QString error = file.errorString();
        // cancelWriting discards the temporary file, so the file already on disk stays as it was.
        file.cancelWriting();
        return Result<void>::failure(error);
    }
    if (!file.commit())
        return Result<void>::failure(file.errorString());
    return {};
}

const IniFile::Section* IniFile::find(const QString& section) const
{
    const auto at = m_index.constFind(folded(section));
    return at == m_index.cend() ? nullptr : &m_sections[*at];
}

IniFile::Section& IniFile::findOrAdd(const QString& section)
{
    const QString key = folded(section);
    if (const auto at = m_index.constFind(key); at != m_index.cend())
        return m_sections[*at];
    m_index.insert(key, m_sections.size());
    m_sections.append({section, {}, {}});
    return m_sections.last();
}

std::optional<QString> IniFile::read(const QString& section, const QString& item) const
{
    const Section* s = find(section);
    if (!s)
        return std::nullopt;
    if (const QString* value = s->value(item))
        return *value;
    return std::nullopt;
}

void IniFile::write(const QString& section, const QString& item, const QString& value)
{
    findOrAdd(section).set(item, value);
}

void IniFile::eraseSection(const QString& section)
{
    const auto at = m_index.constFind(folded(section));
    if (at == m_index.cend())
        return;
    // removeAt moves every later section up one place, which makes the stored positions stale; the
    // index is therefore rebuilt.
    m_sections.removeAt(*at);
    // The sections after it moved up by one.
    m_index.clear();
    for (qsizetype i = 0; i < m_sections.size(); ++i)
        m_index.insert(folded(m_sections[i].name), i);
}
