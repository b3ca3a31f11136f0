/*
 * Creates each of the main window's dialogs on its first request, with the window as parent, and
 * returns the same object on every later call. Creation is also where each dialog is wired up. The
 * settings dialog gets the shared folder picker and the quick pick its stored size. The scan
 * progress and tips dialogs forward their signals through this object. The tips also take their
 * show-at-start setting and, when a tips file exists, that file's lines.
 */
#include "ui/Dialogs.h"

#include "common/ProgramState.h"
#include "common/SideFiles.h"
#include "common/Text.h"
#include "options/PropertyCodec.h"
#include "ui/AboutBox.h"
#include "ui/DailyTipsDialog.h"
#include "ui/FolderPicker.h"
#include "ui/QuickPickDialog.h"
#include "ui/ScanProgressDialog.h"
#include "ui/SettingsDialog.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

Dialogs::Dialogs(QWidget* window, Options& options, ProgramState& state, CacheStore& cache, PropertyStore& store)
    : QObject(window), m_window(window), m_options(options), m_state(state), m_cache(cache), m_store(store)
{}

FolderPicker& Dialogs::folderPicker()
{
    if (!m_picker)
        m_picker = new FolderPicker(m_window);
    return *m_picker;
}

SettingsDialog& Dialogs::settings()
{
    if (!m_settings) {
        // Calling folderPicker() here creates the picker first if needed, so the settings dialog
        // and every other user share one picker.
        m_settings = new SettingsDialog(m_options, folderPicker(), m_cache, m_state, m_window);
        m_settings->setWindowTitle(Text::tr("Gemelloscan 设置"));
    }
    return *m_settings;
}

AboutBox& Dialogs::about()
{
    if (!m_about)
        m_about = new AboutBox(m_window);
    return *m_about;
}

QuickPickDialog& Dialogs::quickPick()
{
    if (!m_quickPick) {
        m_quickPick = new QuickPickDialog(m_window);
        WindowPlacement placement;
        PropertyCodec::readPlacement(m_store, u"QuickPick"_s, placement);
        // Placed anew at every opening: only the size carries over.
        if (placement.normalRect.isValid())
            m_quickPick->resize(placement.normalRect.size());
    }
    return *m_quickPick;
}

ScanProgressDialog& Dialogs::scanProgress()
{
    if (!m_scanProgress) {
        m_scanProgress = new ScanProgressDialog(m_window);
        connect(m_scanProgress, &ScanProgressDialog::stopRequested, this, &Dialogs::stopRequested);
    }
    return *m_scanProgress;
}

DailyTipsDialog& Dialogs::tips()
{
    if (!m_tips) {
        m_tips = new DailyTipsDialog(m_window);
        connect(m_tips, &DailyTipsDialog::linkClicked, this, &Dialogs::linkClicked);
        m_tips->setShowNextTime(m_options.showDailyTips);
        // The tips file replaces the built-in tips.
        if (QFileInfo::exists(m_state.tipsFilePath))
            m_tips->setTips(readTextLines(m_state.tipsFilePath));
    }
    return *m_tips;
}

void Dialogs::savePlacements()
{
    // A quick pick that was never opened writes nothing, so the size stored by an earlier run
    // stays.
    if (!m_quickPick)
        return;
    WindowPlacement placement;
    // The whole geometry is stored, but quickPick() reads back only its size.
    placement.normalRect = m_quickPick->geometry();
    PropertyCodec::writePlacement(m_store, u"QuickPick"_s, placement);
}
