#pragma once

#include <QObject>
#include <QString>

class PropertyStore;
class QWidget;
class VersionCheckDialog;
struct MainActions;
struct Options;
struct ProgramState;

// The product and maker sites: the Help menu's web links and the update check, automatic and
// on demand.
class SiteCommands : public QObject
{
    Q_OBJECT

public:
    SiteCommands(const Options& options, const ProgramState& state, PropertyStore& store, QWidget* parent);

    void connectActions(const MainActions& actions);
    void scheduleAutomaticCheck();
    void automaticUpdateCheck();
    void manualUpdateCheck();

private:
    // The product site's query for this installation and version.
    QString webId() const;
    void openSitePage(const QString& site, const QString& page, bool withId);
    VersionCheckDialog& versionCheck();
    void offerDownload();

    const Options& m_options;
    const ProgramState& m_state;
    PropertyStore& m_store;
    QWidget* m_parent;
    VersionCheckDialog* m_versionCheck = nullptr;
};
