#pragma once

#include <QObject>

class AboutBox;
class CacheStore;
class DailyTipsDialog;
class FolderPicker;
class PropertyStore;
class QuickPickDialog;
class QUrl;
class QWidget;
class ScanProgressDialog;
class SettingsDialog;
struct Options;
struct ProgramState;

// The main window's dialogs. Each is made when first needed and then lives for the run, so
// the settings dialog, the folder picker, the quick pick and the tips keep their values and
// places between openings.
class Dialogs : public QObject
{
    Q_OBJECT

public:
    Dialogs(QWidget* window, Options& options, ProgramState& state, CacheStore& cache, PropertyStore& store);

    FolderPicker& folderPicker();
    SettingsDialog& settings();
    AboutBox& about();
    QuickPickDialog& quickPick();
    ScanProgressDialog& scanProgress();
    DailyTipsDialog& tips();

    // Writes the quick pick's place when it was made.
    void savePlacements();

signals:
    // The scan progress window was closed during a search.
    void stopRequested();
    // A link in a daily tip.
    void linkClicked(const QUrl& link);

private:
    QWidget* m_window;
    Options& m_options;
    ProgramState& m_state;
    CacheStore& m_cache;
    PropertyStore& m_store;
    FolderPicker* m_picker = nullptr;
    SettingsDialog* m_settings = nullptr;
    AboutBox* m_about = nullptr;
    QuickPickDialog* m_quickPick = nullptr;
    ScanProgressDialog* m_scanProgress = nullptr;
    DailyTipsDialog* m_tips = nullptr;
};
