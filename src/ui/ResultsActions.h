#pragma once

class QAction;

// The results list's commands, each a typed member whose objectName is its command name: the
// toolbar's buttons (TB_...) and the context menu's entries (PM_...).
struct ResultsActions
{
    QAction* tbAllButFirst = nullptr;
    QAction* tbExploreFolder = nullptr;
    QAction* tbOpenFolder = nullptr;
    QAction* tbOpenZip = nullptr;
    QAction* tbView = nullptr;
    QAction* tbProperties = nullptr;
    QAction* tbOpen = nullptr;
    QAction* tbMove = nullptr;
    QAction* tbRemove = nullptr;
    QAction* tbDelete = nullptr;
    QAction* tbSelectMany = nullptr;
    QAction* tbMarkRules = nullptr;

    QAction* exploreFolder = nullptr;
    QAction* openFolder = nullptr;
    QAction* openZip = nullptr;
    QAction* view = nullptr;
    QAction* properties = nullptr;
    QAction* open = nullptr;
    QAction* rename = nullptr;
    QAction* deleteMarked = nullptr;
    QAction* moveMarked = nullptr;
    QAction* linkMarked = nullptr;
    QAction* reflinkMarked = nullptr;
    QAction* removeMarked = nullptr;
    QAction* notDuplicates = nullptr;
    QAction* markSelected = nullptr;
    QAction* markAll = nullptr;
    QAction* allButFirst = nullptr;
    QAction* markRules = nullptr;
    QAction* markFolder = nullptr;
    QAction* toggle = nullptr;
    QAction* clearAll = nullptr;
    QAction* selectMany = nullptr;
    QAction* copyName = nullptr;
    QAction* copyPath = nullptr;
    QAction* print = nullptr;
    QAction* filter = nullptr; // the filter field takes the focus
};
