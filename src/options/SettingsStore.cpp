#include "options/SettingsStore.h"

#include <QSettings>
#include <QStringList>

using namespace Qt::StringLiterals;

SettingsStore::SettingsStore()
    : m_settings(std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                             QString::fromUtf16(organization), QString::fromUtf16(application)))
{}

SettingsStore::~SettingsStore() = default;

std::optional<QString> SettingsStore::read(const QString& section, const QString& item) const
{
    const QString key = section + u'/' + item;
    const QVariant value = m_settings->value(key);
    if (!value.isValid())
        return std::nullopt;
    // QSettings' INI reader turns an unquoted value holding a comma into a list; a hand-edited
    // file must read as written, so the list is joined back.
    if (value.metaType().id() == QMetaType::QStringList)
        return value.toStringList().join(u',');
    return value.toString();
}

void SettingsStore::write(const QString& section, const QString& item, const QString& value)
{
    m_settings->setValue(section + u'/' + item, value);
}

void SettingsStore::eraseSection(const QString& section)
{
    m_settings->remove(section);
}

void SettingsStore::sync()
{
    m_settings->sync();
}
