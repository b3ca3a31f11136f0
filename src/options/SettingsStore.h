#pragma once

#include "options/PropertyStore.h"

#include <memory>

class QSettings;

// The per-user settings store: QSettings in its native format for organisation "Tovrel" and
// application "Gemelloscan" (~/.config/Tovrel/Gemelloscan.conf on Linux). Sections are groups;
// items keep their names ("CB_name.Checked") as keys.
class SettingsStore : public PropertyStore
{
public:
    SettingsStore();
    ~SettingsStore() override;

    std::optional<QString> read(const QString& section, const QString& item) const override;
    void write(const QString& section, const QString& item, const QString& value) override;
    void eraseSection(const QString& section) override;
    // Writes pending changes to disk now.
    void sync();

    static constexpr const char16_t* organization = u"Tovrel";
    static constexpr const char16_t* application = u"Gemelloscan";

private:
    std::unique_ptr<QSettings> m_settings;
};
