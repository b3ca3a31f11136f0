#pragma once

#include <QList>
#include <utility>

class QAction;
class QMenuBar;
class QObject;
class QToolBar;
struct Options;

// Every command of the main window's menus and toolbar, made in one place with its caption,
// shortcut, icon and hint. Each action's objectName is its command name ("M_find", "TB_find" ...).
struct MainActions
{
    explicit MainActions(QObject* owner);

    // File
    QAction* wizard = nullptr;
    QAction* select = nullptr;
    QAction* find = nullptr;
    QAction* abort = nullptr;
    QAction* load = nullptr;
    QAction* saveResults = nullptr;
    QAction* openResults = nullptr;
    QAction* openCatalogue = nullptr;
    QAction* recheck = nullptr;
    QAction* saveAs = nullptr;
    QAction* clear = nullptr;
    QAction* logFile = nullptr;
    QAction* preview = nullptr;
    QAction* print = nullptr;
    QAction* printer = nullptr;
    QAction* exportList = nullptr;
    QAction* exit = nullptr;
    // View
    QAction* showZip = nullptr;
    QAction* showTree = nullptr;
    QAction* showReport = nullptr;
    QAction* showViewer = nullptr;
    QAction* gridLines = nullptr;
    QAction* statusBar = nullptr;
    QAction* showIcons = nullptr;
    QAction* hints = nullptr;
    QAction* showStart = nullptr;
    QAction* wideFolder = nullptr;
    QAction* toolbar = nullptr;
    QAction* textButtons = nullptr;
    QAction* largeIcons = nullptr;
    // Options
    QAction* settings = nullptr;
    QAction* listFont = nullptr;
    QAction* reportFont = nullptr;
    QAction* integrate = nullptr;
    QAction* language = nullptr;
    QAction* ignoreList = nullptr;
    // Tools
    QAction* checksum = nullptr;
    QAction* findEmpty = nullptr;
    QAction* toolBackup = nullptr;
    QAction* toolBurn = nullptr;
    QAction* toolExplore = nullptr;
    QAction* toolView = nullptr;
    QAction* toolEdit = nullptr;
    QAction* toolZip = nullptr;
    QAction* toolFind = nullptr;
    QAction* toolsDef = nullptr;
    QAction* recommended = nullptr;
    // Help
    QAction* helpContents = nullptr;
    QAction* helpTip = nullptr;
    QAction* readme = nullptr;
    QAction* support = nullptr;
    QAction* onlineHelp = nullptr;
    QAction* feedback = nullptr;
    QAction* manual = nullptr;
    QAction* faqPage = nullptr;
    QAction* producer = nullptr;
    QAction* checkUpdates = nullptr;
    QAction* about = nullptr;
    // Toolbar
    QAction* tbWizard = nullptr;
    QAction* tbSelect = nullptr;
    QAction* tbFind = nullptr;
    QAction* tbAbort = nullptr;
    QAction* tbLogFile = nullptr;
    QAction* tbPreview = nullptr;
    QAction* tbPrint = nullptr;
    QAction* tbExport = nullptr;
    QAction* tbSettings = nullptr;
    QAction* tbHelp = nullptr;

    // Hidden commands with no work of their own: their entries exist, disabled.
    QList<QAction*> inert;

    // The View menu's check items and the options that store them.
    QList<std::pair<QAction*, bool Options::*>> viewToggles() const;

    void fillMenuBar(QMenuBar* bar) const;
    void fillToolBar(QToolBar* bar) const;
    // Enabled while nothing runs, or while a search or a delete batch runs.
    void enableFor(bool searching, bool deleting);
    // Export and print: on while the list has rows and nothing runs.
    void enableListCommands(bool on);
};
