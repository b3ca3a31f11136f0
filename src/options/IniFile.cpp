#include "options/IniFile.h"

#include <QFile>
#include <QSaveFile>

using namespace Qt::StringLiterals;

bool IniFile::load(const QString& path)
{
    m_sections.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    parse(QString::fromUtf8(file.readAll()));
    return true;
}

void IniFile::parse(const QString& text)
{
    m_sections.clear();
    Section* current = nullptr;
    const QStringList lines = text.split(u'\n');
    for (QString line : lines) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.startsWith(QChar(0xFEFF)))
            line.remove(0, 1);
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(u';') || trimmed.startsWith(u'#'))
            continue;
        if (trimmed.startsWith(u'[') && trimmed.endsWith(u']')) {
            const QString name = trimmed.mid(1, trimmed.size() - 2).trimmed();
            current = nullptr;
            for (Section& s : m_sections) {
                if (s.name.compare(name, Qt::CaseInsensitive) == 0)
                    current = &s;
            }
            if (!current) {
                m_sections.append({name, {}});
                current = &m_sections.last();
            }
            continue;
        }
        const qsizetype eq = trimmed.indexOf(u'=');
        if (!current || eq <= 0)
            continue;
        const QString key = trimmed.left(eq).trimmed();
        const QString value = trimmed.mid(eq + 1).trimmed();
        bool replaced = false;
        for (auto& [k, v] : current->items) {
            if (k.compare(key, Qt::CaseInsensitive) == 0) {
                v = value;
                replaced = true;
            }
        }
        if (!replaced)
            current->items.append({key, value});
    }
}

QString IniFile::toText() const
{
    QString out;
    for (const Section& s : m_sections) {
        if (!out.isEmpty())
            out += u'\n';
        out += u'[' + s.name + u"]\n"_s;
        for (const auto& [key, value] : s.items)
            out += key + u'=' + value + u'\n';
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
        file.cancelWriting();
        return Result<void>::failure(error);
    }
    if (!file.commit())
        return Result<void>::failure(file.errorString());
    return {};
}

const IniFile::Section* IniFile::find(const QString& section) const
{
    for (const Section& s : m_sections) {
        if (s.name.compare(section, Qt::CaseInsensitive) == 0)
            return &s;
    }
    return nullptr;
}

bool IniFile::hasSection(const QString& section) const
{
    return find(section) != nullptr;
}

std::optional<QString> IniFile::read(const QString& section, const QString& item) const
{
    const Section* s = find(section);
    if (!s)
        return std::nullopt;
    for (const auto& [key, value] : s->items) {
        if (key.compare(item, Qt::CaseInsensitive) == 0)
            return value;
    }
    return std::nullopt;
}

void IniFile::write(const QString& section, const QString& item, const QString& value)
{
    Section* target = const_cast<Section*>(find(section));
    if (!target) {
        m_sections.append({section, {}});
        target = &m_sections.last();
    }
    const QString clean = QString(value).replace(u'\n', u' ').replace(u'\r', u' ');
    for (auto& [key, v] : target->items) {
        if (key.compare(item, Qt::CaseInsensitive) == 0) {
            v = clean;
            return;
        }
    }
    target->items.append({item, clean});
}

void IniFile::eraseSection(const QString& section)
{
    m_sections.removeIf([&](const Section& s) { return s.name.compare(section, Qt::CaseInsensitive) == 0; });
}
