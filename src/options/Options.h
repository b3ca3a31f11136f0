#pragma once

#include "engine/PictureLikeness.h"
#include "options/CheckList.h"
#include "options/PropertyCodec.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

class PropertyStore;
class StateVisitor;

struct ColumnLayout
{
    int position = 0;
    int width = 0;
    bool operator==(const ColumnLayout&) const = default;
};

// Every user option, one typed member per option, named for what it does. The keys it is stored
// under keep the names of the controls that show it ("CB_checkcrc.Checked"): the visit functions
// below are the one table of key, member and codec. The settings dialog and the main window edit
// it; a search and the list's commands get the typed values they need from it.
struct Options
{
    Options();

    // --- Settings dialog, page "搜索"
    bool matchName = false;
    bool matchType = false;
    bool matchDate = false;
    bool matchTime = false;
    bool compareChecksums = true;
    bool matchSize = true;
    bool includeHiddenFiles = false;
    bool includeSystemFiles = false;
    bool includeHiddenFolders = false;
    bool includeSystemFolders = false;
    bool searchSelfExtracting = false;
    bool useMd5 = false;
    bool ignoreId3Tags = false;

    // --- page "排除": stored by explicit code in their own sections
    CheckList skipFolders;
    CheckList skipFileMasks;

    // --- page "进程"
    bool showFolderProgress = true;
    bool showChecksumProgress = false;
    bool showElapsedTime = true;
    bool showResultBox = true;
    bool showCacheStatistics = true;
    bool cacheChecksums = true;
    bool cacheInMemoryOnly = true;
    bool cacheInFile = false;
    bool cacheInDatabase = false;
    // The field's first text, which settings files hold; it stands for no connection set.
    QString databaseConnection = QStringLiteral("DB_connect");
    QString cacheFileOverride;
    bool logSearch = false;
    bool logOperations = false;
    bool logToFile = false;
    QString logFileName = QStringLiteral("Gemelloscan.log");

    // --- page "文件列表视图"; colours as 0x00BBGGRR (low byte red)
    bool showFullPathColumn = false;
    bool showPathColumn = true;
    bool showNameColumn = true;
    bool showTypeColumn = true;
    bool showSizeColumn = true;
    bool showDiskSizeColumn = true;
    bool showDateColumn = true;
    bool showChecksumColumn = true;
    bool showAttributesColumn = false;
    bool colorCompressed = true;
    bool colorSets = true;
    bool colorSetsInAnyOrder = false;
    bool alternateColors = true;
    int setColor1 = defaultColor1;
    int setColor2 = defaultColor2;
    int setColor3 = defaultColor3;
    int setColor4 = defaultColor4;
    static constexpr int defaultColor1 = 14024703; // 0xD5FFFF
    static constexpr int defaultColor2 = 16766421; // 0xFFD5D5
    static constexpr int defaultColor3 = 16777215; // white
    static constexpr int defaultColor4 = 14938339; // 0xE3F0E3

    // --- page "操作"
    bool removeOrphans = true;
    bool useTrash = true; // the Trash is a rename on Linux: as fast as deleting, and undoable
    bool removeEmptyFolders = true;
    bool advancedSort = true;
    bool openArchivesInBrowser = true;
    bool showFreedSpace = true;

    // --- page "警告"
    bool warnOpen = false;
    bool warnExit = false;
    bool warnCriteria = true;
    bool warnDelete = false;
    bool warnWholeSet = true;
    bool warnArchive = true;
    bool warnReadOnly = true;
    bool warnProgramFiles = true;
    QStringList programFileMasks;

    // --- page "查看器"; the last four are never stored
    bool viewerOnTop = true;
    bool showHexDump = false;
    bool limitAutoView = true;
    QString maxAutoViewText = QStringLiteral("3000"); // kilobytes, as typed
    // The largest file the viewer shows by itself, in bytes; nothing when any size is shown
    // (the limit is off, or its text is not a number above 0).
    std::optional<int64_t> autoViewLimitBytes() const;
    bool smoothZoom = true;
    bool autoRotate = false;
    bool wordWrap = false;
    bool lineNumbers = false;
    bool highlightUrls = false;
    bool highlightSyntax = false;
    FontSpec viewerFont; // the viewer's text font, stored with the viewer window

    // --- page "工具"
    QString backupProgram;
    QString burnProgram;
    QString fileManager;
    QString viewerProgram;
    QString textEditor;
    QString archiveProgram;

    // --- kept by the main window
    bool showArchiveBrowser = false;
    bool showFolderTree = false;
    bool showActivityReport = true;
    bool showHints = true;
    bool showToolbar = true;
    bool showIcons = true;
    bool showGridLines = true;
    bool showStartPage = true;
    bool wideFolderList = false;
    bool largeIcons = false;
    bool textButtons = true;
    bool showViewer = false;
    int splitterPosition = 215;
    FontSpec activityLogFont;
    FontSpec fileReportFont;
    bool firstRun = true;
    bool showDailyTips = true;
    // The interface's language as stored: "system", "zh" or "en"; taken at the next start.
    QString language = QStringLiteral("system");
    QString fileMasks;
    QStringList recentFileMasks;
    QString minSizeText = QStringLiteral("10");
    QString maxSizeText;
    QString minDateText;
    QString maxDateText;
    bool includeSubfolders = true;
    bool searchArchives = false;
    // Pictures matched by likeness, at least this many percent alike (a named step).
    bool similarPictures = false;
    int similarity = PictureLikeness::similar;
    QString installationId = QStringLiteral("Installed"); // the field's first text: no installation named
    bool autoView = false;
    QMap<QString, ColumnLayout> columns; // "FRC_path" -> position and width ...

    static QStringList defaultProgramFileMasks();
    static QStringList defaultRecentFileMasks();
    static QStringList storedResultColumns();
    static QStringList storedArchiveColumns();

    // The stored properties of the settings dialog (section "Settings"), without the two
    // exclusion lists, and those of the main window (also "Settings").
    void visitDialogState(StateVisitor& visitor);
    void visitMainWindowState(StateVisitor& visitor);
    // The viewer's stored options (section "FileViewer").
    void visitViewerState(StateVisitor& visitor);
    // The matching and scope options that a criteria file also carries (its "Settings").
    void visitCriteriaSettings(StateVisitor& visitor);
    // The criteria page's fields (a criteria file's "Criteria").
    void visitCriteriaFields(StateVisitor& visitor);

    // Settings dialog: its options, then the two exclusion lists from their own sections.
    void loadSettings(const PropertyStore& store);
    void saveSettings(PropertyStore& store);
    void loadMainWindowState(const PropertyStore& store);
    void saveMainWindowState(PropertyStore& store);

    // Adds a folder to the folder exclusion list unless an equal entry exists, and checks it.
    // A trailing "/" is dropped from a folder longer than one character, so "/" keeps it.
    void addSkipFolder(const QString& folder);
    // Adds a mask to the mask exclusion list unless present, and checks it.
    void addSkipMask(const QString& mask);
};

namespace Sections {
inline const QString settings = QStringLiteral("Settings");
inline const QString skipFolders = QStringLiteral("Skipfolders.Items");
inline const QString skipFilemasks = QStringLiteral("Skipfilemasks.Items");
inline const QString folderList = QStringLiteral("Folderlist.Items");
inline const QString fileViewer = QStringLiteral("FileViewer");
inline const QString criteria = QStringLiteral("Criteria");
} // namespace Sections

// Drops one trailing "/" from a folder path longer than one character.
QString stripTrailingSeparator(const QString& folder);
