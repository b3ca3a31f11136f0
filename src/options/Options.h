#pragma once

#include "options/CheckList.h"
#include "options/PropertyCodec.h"

#include <QMap>
#include <QString>
#include <QStringList>

class PropertyStore;
class StateVisitor;

struct ColumnLayout
{
    int Position = 0;
    int Width = 0;
    bool operator==(const ColumnLayout&) const = default;
};

// Every user option, one typed member per option, named after the control that shows it.
// The settings dialog and the main window edit it; the engine gets a copy when a search starts.
struct Options
{
    Options();

    // --- Settings dialog, page "搜索"
    bool CB_name = false;
    bool CB_type = false;
    bool CB_date = false;
    bool CB_time = false;
    bool CB_checkcrc = true;
    bool CB_size = true;
    bool CB_hidden = false;
    bool CB_system = false;
    bool CB_hidfolders = false;
    bool CB_sysfolders = false;
    bool CB_selfextract = false;
    bool CB_usemd5 = false;
    bool CB_ignore_id3 = false;

    // --- page "排除": stored by explicit code in their own sections
    CheckList Skipfolders;
    CheckList SkipFilemasks;

    // --- page "进程"
    bool CB_showfolders = true;
    bool CB_showcrc = false;
    bool CB_showelapsed = true;
    bool CB_showresults = true;
    bool CB_showcrcinfo = true;
    bool CB_cachecrc = true;
    bool CB_crcnosave = true;
    bool CB_keepcrc = false;
    bool CB_cachedb = false;
    QString DB_connect = QStringLiteral("DB_connect");
    QString CRClabel;
    bool CB_logscan = false;
    bool CB_logoper = false;
    bool CB_logfile = false;
    QString Loglabel = QStringLiteral("Gemelloscan.log");

    // --- page "文件列表视图"; colours as 0x00BBGGRR (low byte red)
    bool CB_showfilename = false;
    bool CB_showpath = true;
    bool CB_showname = true;
    bool CB_showtype = true;
    bool CB_showsize = true;
    bool CB_showcompressed = true;
    bool CB_showmodified = true;
    bool CB_showcrc32 = true;
    bool CB_showattr = false;
    bool CB_colorcompr = true;
    bool CB_colorsets = true;
    bool CB_colorall = false;
    bool CB_altcolors = true;
    int Psetcolor1 = defaultColor1;
    int Psetcolor2 = defaultColor2;
    int Psetcolor3 = defaultColor3;
    int Psetcolor4 = defaultColor4;
    static constexpr int defaultColor1 = 14024703; // 0xD5FFFF
    static constexpr int defaultColor2 = 16766421; // 0xFFD5D5
    static constexpr int defaultColor3 = 16777215; // white
    static constexpr int defaultColor4 = 14938339; // 0xE3F0E3

    // --- page "操作"
    bool CB_orphans = true;
    bool CB_recycle = true; // the Trash is a rename on Linux: as fast as deleting, and undoable
    bool CB_emptyfolders = true;
    bool CB_advancedsort = true;
    bool CB_zipinternal = true;
    bool CB_showclaimed = true;

    // --- page "警告"
    bool CB_warnopen = false;
    bool CB_warnexit = false;
    bool CB_warncriteria = true;
    bool CB_warndelete = false;
    bool CB_warnmulti = true;
    bool CB_warnzip = true;
    bool CB_warnreadonly = true;
    bool CB_warnprogram = true;
    QStringList ProgramFiles;

    // --- page "查看器"; the last four are never stored
    bool CB_alwaysontop = true;
    bool CB_hexdump = false;
    bool CB_maxautoview = true;
    QString maxAutoview = QStringLiteral("3000");
    bool CB_zoomsmooth = true;
    bool CB_autorotate = false;
    bool CB_wordwrap = false;
    bool CB_linenumbers = false;
    bool CB_urlhilite = false;
    bool CB_syntaxhilite = false;
    FontSpec TextView_Font; // the viewer's text font, stored with the viewer window

    // --- page "工具"
    QString Fbackup;
    QString Fburn;
    QString Fexplore;
    QString Fview;
    QString Fedit;
    QString Fzip;

    // --- kept by the main window
    bool M_showzip = false;
    bool M_showtree = false;
    bool M_showreport = true;
    bool M_hints = true;
    bool M_toolbar = true;
    bool M_showicons = true;
    bool M_gridlines = true;
    bool M_showstart = true;
    bool M_widefolder = false;
    bool M_largeicons = false;
    bool M_textbuttons = true;
    bool M_showviewer = false;
    int OvcSplitter_Position = 215;
    FontSpec ActivityLog_Font;
    FontSpec FileReport_Font;
    bool FirstRun = true;
    bool DailyTipsDialog_ShowNextTime = true;
    QString Fmasks;
    QStringList Fmasks_Items;
    QString Fminsize = QStringLiteral("10");
    QString Fmaxsize;
    QString Fmindat;
    QString Fmaxdat;
    bool CB_subfolders = true;
    bool CB_zips = false;
    QString Installed = QStringLiteral("Installed");
    bool TB_autoview = false;
    QMap<QString, ColumnLayout> Columns; // "FRC_path" -> position and width ...

    static QStringList defaultProgramFiles();
    static QStringList defaultFmasksItems();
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
