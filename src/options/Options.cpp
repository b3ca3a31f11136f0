/*
 * Builds the default options and maps every stored option to its key in a property store. Each
 * visit function lists its key and member pairs once; loading passes it a StateReader and saving a
 * StateWriter, so one list drives both directions and a key added there is read and written alike.
 * The dialog and the main window both keep their keys in the Settings section and the viewer font
 * goes to FileViewer. The two exclusion lists go through CheckLists in their own sections. The
 * default file manager and text editor come from a one-time search of PATH.
 */
#include "options/Options.h"

#include "options/PropertyStore.h"

#include <QStandardPaths>
#include <tuple>

using namespace Qt::StringLiterals;

namespace {

// The helper programs that take the place of explorer.exe and notepad.exe: the first one
// installed, or nothing.
QString firstInstalled(std::initializer_list<const char16_t*> programs)
{
    // Order is preference: the first name that findExecutable resolves wins, even if later ones
    // are also installed.
    for (const char16_t* program : programs) {
        // findExecutable searches PATH and returns an absolute path, or an empty string when the
        // name is not found there.
        const QString path = QStandardPaths::findExecutable(QString::fromUtf16(program));
        if (!path.isEmpty())
            return path;
    }
    // None installed: the tool field starts empty.
    return QString();
}

// Each column is stored as two integer keys, "<name>.Position" and "<name>.Width", in the
// visitor's section.
void visitColumns(QMap<QString, ColumnLayout>& columns, const QStringList& names, StateVisitor& v)
{
    for (const QString& name : names) {
        // operator[] inserts a zero layout for a name missing from the map, so after a visit every
        // listed column has an entry. A reader only overwrites the fields whose keys are present,
        // so a column absent from the file keeps its constructor default.
        ColumnLayout& layout = columns[name];
        v.item(name + u".Position"_s, layout.position);
        v.item(name + u".Width"_s, layout.width);
    }
}

// Looked up once per process: every option set starts from these, and each look-up walks PATH.
const QString& installedFileManager()
{
    // A function-local static is initialised on the first call only, and C++ makes that
    // initialisation thread-safe.
    static const QString program = firstInstalled({u"dolphin", u"nautilus", u"nemo", u"thunar", u"pcmanfm"});
    return program;
}

const QString& installedTextEditor()
{
    static const QString program = firstInstalled({u"kate", u"gnome-text-editor", u"gedit", u"mousepad", u"xed"});
    return program;
}

} // namespace

// The initialiser list follows the members' declaration order in the header.
Options::Options()
    : programFileMasks(defaultProgramFileMasks()), fileManager(installedFileManager()),
      textEditor(installedTextEditor()), recentFileMasks(defaultRecentFileMasks())
{
    // Only the name and pitch are set; the other font fields keep the FontSpec defaults.
    viewerFont.name = u"Monospace"_s;
    // The pitch must be one of fontPitchNames() for readFont to accept it back from a file.
    viewerFont.pitch = u"fpFixed"_s;
    // Positions follow the column order of the results list; widths are the form's.
    const QList<std::pair<const char16_t*, int>> results = {{u"FRC_path", 200}, {u"FRC_file", 180}, {u"FRC_type", 60},
                                                            {u"FRC_size", 80},  {u"FRC_dsiz", 80},  {u"FRC_date", 120},
                                                            {u"FRC_csum", 100}, {u"FRC_attr", 50},  {u"FRC_full", 180}};
    // Traced through the loop, FRC_path gets position 2, FRC_file 3, and so on up to FRC_full at
    // 10.
    int position = 2; // after the mark and set columns
    for (const auto& [name, width] : results)
        columns.insert(QString::fromUtf16(name), ColumnLayout{position++, width});
    // The archive browser's stored columns where its form puts them: the packed size after the
    // size (position 3), then the ratio, the date, the CRC, the attributes and the path last.
    const QList<std::tuple<const char16_t*, int, int>> archive = {{u"ZVC_dsiz", 4, 80},  {u"ZVC_crat", 5, 50},
                                                                  {u"ZVC_date", 6, 120}, {u"ZVC_csum", 7, 80},
                                                                  {u"ZVC_attr", 8, 60},  {u"ZVC_path", 9, 250}};
    // Archive positions are given explicitly rather than counted, because they do not start at 2.
    for (const auto& [name, at, width] : archive)
        columns.insert(QString::fromUtf16(name), ColumnLayout{at, width});
}

QStringList Options::defaultProgramFileMasks()
{
    // These masks are stored as the "ProgramFiles.Lines" list of the Settings section.
    return {u"*.exe"_s, u"*.dll"_s, u"*.com"_s, u"*.drv"_s, u"*.sys"_s, u"*.nls"_s, u"*.ocx"_s, u"*.vbx"_s,
            u"*.fon"_s, u"*.ttf"_s, u"*.ini"_s, u"*.lnk"_s, u"*.inf"_s, u"*.pdb"_s, u"*.pbk"_s, u"*.tlb"_s,
            u"*.scp"_s, u"*.acl"_s, u"*.cat"_s, u"*.cpl"_s, u"*.msc"_s, u"*.msi"_s};
}

QStringList Options::defaultRecentFileMasks()
{
    // Each entry is one group of masks joined by ";", offered as one choice in the mask field's
    // history.
    return {u"*.bmp;*.jpg;*.gif;*.tif;*.png"_s, u"*.doc;*.pdf;*.rtf;*.txt"_s, u"*.xl?;*.ppt"_s,
            u"*.wav;*.mp3;*.aif;*.voc;*.pcm"_s};
}

QStringList Options::storedResultColumns()
{
    // Only these columns are loaded and saved, in this order; a key in the columns map but not in
    // this list is never stored.
    return {u"FRC_attr"_s, u"FRC_csum"_s, u"FRC_date"_s, u"FRC_dsiz"_s, u"FRC_file"_s,
            u"FRC_full"_s, u"FRC_path"_s, u"FRC_size"_s, u"FRC_type"_s};
}

QStringList Options::storedArchiveColumns()
{
    // The order here is the order in which the archive columns' keys are first written.
    return {u"ZVC_attr"_s, u"ZVC_csum"_s, u"ZVC_date"_s, u"ZVC_dsiz"_s, u"ZVC_path"_s, u"ZVC_crat"_s};
}

void Options::visitCriteriaSettings(StateVisitor& v)
{
    // This group is also part of visitDialogState, so the dialog and a criteria file's Settings
    // share these keys.
    v.item(u"CB_name.Checked"_s, matchName);
    v.item(u"CB_type.Checked"_s, matchType);
    v.item(u"CB_date.Checked"_s, matchDate);
    v.item(u"CB_time.Checked"_s, matchTime);
    v.item(u"CB_checkcrc.Checked"_s, compareChecksums);
    v.item(u"CB_size.Checked"_s, matchSize);
    v.item(u"CB_hidden.Checked"_s, includeHiddenFiles);
    v.item(u"CB_hidfolders.Checked"_s, includeHiddenFolders);
    v.item(u"CB_system.Checked"_s, includeSystemFiles);
    v.item(u"CB_sysfolders.Checked"_s, includeSystemFolders);
    v.item(u"CB_selfextract.Checked"_s, searchSelfExtracting);
    v.item(u"CB_usemd5.Checked"_s, useMd5);
    v.item(u"CB_ignore_id3.Checked"_s, ignoreId3Tags);
}

void Options::visitCriteriaFields(StateVisitor& v)
{
    // Same keys as the main window state uses, so these fields are passed to a StateReader or
    // StateWriter set to a different section.
    v.item(u"Fmasks.Text"_s, fileMasks);
    v.item(u"Fminsize.Text"_s, minSizeText);
    v.item(u"Fmaxsize.Text"_s, maxSizeText);
    v.item(u"Fmindat.Text"_s, minDateText);
    v.item(u"Fmaxdat.Text"_s, maxDateText);
    v.item(u"CB_zips.Checked"_s, searchArchives);
    v.item(u"CB_subfolders.Checked"_s, includeSubfolders);
}

void Options::visitDialogState(StateVisitor& v)
{
    // The criteria options come first, so in a freshly written IniFile their keys head the
    // Settings section.
    visitCriteriaSettings(v);

    v.item(u"CB_showfolders.Checked"_s, showFolderProgress);
    v.item(u"CB_showcrc.Checked"_s, showChecksumProgress);
    v.item(u"CB_showelapsed.Checked"_s, showElapsedTime);
    v.item(u"CB_showresults.Checked"_s, showResultBox);
    v.item(u"CB_showcrcinfo.Checked"_s, showCacheStatistics);
    v.item(u"CB_cachecrc.Checked"_s, cacheChecksums);
    v.item(u"CB_crcnosave.Checked"_s, cacheInMemoryOnly);
    v.item(u"CB_keepcrc.Checked"_s, cacheInFile);
    v.item(u"CB_cachedb.Checked"_s, cacheInDatabase);
    v.item(u"DB_connect.Text"_s, databaseConnection);
    v.item(u"CRClabel.Caption"_s, cacheFileOverride);
    v.item(u"CB_logscan.Checked"_s, logSearch);
    v.item(u"CB_logoper.Checked"_s, logOperations);
    v.item(u"CB_logfile.Checked"_s, logToFile);
    v.item(u"Loglabel.Text"_s, logFileName);

    v.item(u"CB_showfilename.Checked"_s, showFullPathColumn);
    v.item(u"CB_showpath.Checked"_s, showPathColumn);
    v.item(u"CB_showname.Checked"_s, showNameColumn);
    v.item(u"CB_showtype.Checked"_s, showTypeColumn);
    v.item(u"CB_showsize.Checked"_s, showSizeColumn);
    v.item(u"CB_showcompressed.Checked"_s, showDiskSizeColumn);
    v.item(u"CB_showmodified.Checked"_s, showDateColumn);
    v.item(u"CB_showcrc32.Checked"_s, showChecksumColumn);
    v.item(u"CB_showattr.Checked"_s, showAttributesColumn);
    v.item(u"CB_colorcompr.Checked"_s, colorCompressed);
    v.item(u"CB_colorsets.Checked"_s, colorSets);
    v.item(u"CB_colorall.Checked"_s, colorSetsInAnyOrder);
    v.item(u"CB_altcolors.Checked"_s, alternateColors);
    v.item(u"Psetcolor1.Color"_s, setColor1);
    v.item(u"Psetcolor2.Color"_s, setColor2);
    v.item(u"Psetcolor3.Color"_s, setColor3);
    v.item(u"Psetcolor4.Color"_s, setColor4);

    v.item(u"CB_orphans.Checked"_s, removeOrphans);
    v.item(u"CB_recycle.Checked"_s, useTrash);
    v.item(u"CB_emptyfolders.Checked"_s, removeEmptyFolders);
    v.item(u"CB_advancedsort.Checked"_s, advancedSort);
    v.item(u"CB_zipinternal.Checked"_s, openArchivesInBrowser);
    v.item(u"CB_showclaimed.Checked"_s, showFreedSpace);

    v.item(u"CB_warnopen.Checked"_s, warnOpen);
    v.item(u"CB_warnexit.Checked"_s, warnExit);
    v.item(u"CB_warncriteria.Checked"_s, warnCriteria);
    v.item(u"CB_warndelete.Checked"_s, warnDelete);
    v.item(u"CB_warnmulti.Checked"_s, warnWholeSet);
    v.item(u"CB_warnzip.Checked"_s, warnArchive);
    v.item(u"CB_warnreadonly.Checked"_s, warnReadOnly);
    v.item(u"CB_warnprogram.Checked"_s, warnProgramFiles);
    // A list goes to its own section, "Settings.ProgramFiles.Lines", as Count plus Item0, Item1,
    // and so on.
    v.list(u"ProgramFiles.Lines"_s, programFileMasks);

    v.item(u"CB_alwaysontop.Checked"_s, viewerOnTop);
    v.item(u"CB_hexdump.Checked"_s, showHexDump);
    v.item(u"CB_maxautoview.Checked"_s, limitAutoView);
    // Kept as typed text; autoViewLimitBytes parses it when needed.
    v.item(u"Max_autoview.Text"_s, maxAutoViewText);
    v.item(u"CB_zoomsmooth.Checked"_s, smoothZoom);
    v.item(u"CB_autorotate.Checked"_s, autoRotate);

    v.item(u"Fbackup.Text"_s, backupProgram);
    v.item(u"Fburn.Text"_s, burnProgram);
    // On load a stored value replaces the tool found on PATH; with no key, the PATH default stays.
    v.item(u"Fexplore.Text"_s, fileManager);
    v.item(u"Fview.Text"_s, viewerProgram);
    v.item(u"Fedit.Text"_s, textEditor);
    v.item(u"Fzip.Text"_s, archiveProgram);
}

void Options::visitMainWindowState(StateVisitor& v)
{
    v.item(u"M_showzip.Checked"_s, showArchiveBrowser);
    v.item(u"M_showtree.Checked"_s, showFolderTree);
    v.item(u"M_showreport.Checked"_s, showActivityReport);
    v.item(u"M_hints.Checked"_s, showHints);
    v.item(u"M_toolbar.Checked"_s, showToolbar);
    v.item(u"M_showicons.Checked"_s, showIcons);
    v.item(u"M_gridlines.Checked"_s, showGridLines);
    v.item(u"M_showstart.Checked"_s, showStartPage);
    v.item(u"M_widefolder.Checked"_s, wideFolderList);
    v.item(u"M_largeicons.Checked"_s, largeIcons);
    v.item(u"M_textbuttons.Checked"_s, textButtons);
    v.item(u"M_showviewer.Checked"_s, showViewer);
    v.item(u"OvcSplitter.Position"_s, splitterPosition);
    v.font(u"ActivityLog.Font"_s, activityLogFont);
    v.font(u"FileReport.Font"_s, fileReportFont);
    v.item(u"FirstRun.Checked"_s, firstRun);
    v.item(u"DailyTipsDialog.ShowNextTime"_s, showDailyTips);
    v.item(u"M_language.Value"_s, language);
    v.item(u"Fmasks.Text"_s, fileMasks);
    // The mask history is stored in the "Settings.Fmasks.Items" section.
    v.list(u"Fmasks.Items"_s, recentFileMasks);
    v.item(u"Fminsize.Text"_s, minSizeText);
    v.item(u"Fmaxsize.Text"_s, maxSizeText);
    v.item(u"Fmindat.Text"_s, minDateText);
    v.item(u"Fmaxdat.Text"_s, maxDateText);
    v.item(u"CB_subfolders.Checked"_s, includeSubfolders);
    v.item(u"CB_zips.Checked"_s, searchArchives);
    v.item(u"CB_similar.Checked"_s, similarPictures);
    v.item(u"Fsimilarity.Value"_s, similarity);
    v.item(u"Installed.Text"_s, installationId);
    v.item(u"TB_autoview.Checked"_s, autoView);
    // The column maps are visited last, after every single-key option.
    visitColumns(columns, storedResultColumns(), v);
    visitColumns(columns, storedArchiveColumns(), v);
}

void Options::visitViewerState(StateVisitor& v)
{
    // A font is stored as several keys that share the prefix, such as "TextView.FontName" and
    // "TextView.FontSize".
    v.font(u"TextView.Font"_s, viewerFont);
}

void Options::loadSettings(const PropertyStore& store)
{
    // The reader writes to a member only when its key exists, so options missing from the store
    // keep their current values.
    StateReader reader(store, Sections::settings);
    visitDialogState(reader);
    StateReader viewer(store, Sections::fileViewer);
    visitViewerState(viewer);
    // The lists are sorted: each entry lands at its sorted place whatever the stored order.
    const auto loadSorted = [&](CheckList& target, const QString& section) {
        // Cleared first, so stored entries replace the current list instead of adding to it.
        target.clear();
        for (const CheckItem& item : CheckLists::read(store, section, false))
            CheckLists::insertSorted(target, item.text, item.state);
    };
    loadSorted(skipFolders, Sections::skipFolders);
    loadSorted(skipFileMasks, Sections::skipFilemasks);
}

void Options::saveSettings(PropertyStore& store)
{
    StateWriter writer(store, Sections::settings);
    visitDialogState(writer);
    StateWriter viewer(store, Sections::fileViewer);
    visitViewerState(viewer);
    // The lists are written in their in-memory order, which loadSettings sorts again anyway.
    CheckLists::write(store, Sections::skipFolders, skipFolders);
    CheckLists::write(store, Sections::skipFilemasks, skipFileMasks);
}

void Options::loadMainWindowState(const PropertyStore& store)
{
    StateReader reader(store, Sections::settings);
    visitMainWindowState(reader);
}

void Options::saveMainWindowState(PropertyStore& store)
{
    // Shares the Settings section with saveSettings; only the keys listed in visitMainWindowState
    // are written here.
    StateWriter writer(store, Sections::settings);
    visitMainWindowState(writer);
}

std::optional<int64_t> Options::autoViewLimitBytes() const
{
    if (!limitAutoView)
        return std::nullopt;
    bool ok = false;
    // The text is trimmed and parsed as a base-10 integer. For example, " 12 " gives 12 and then
    // 12288 bytes, while the default "3000" gives 3072000.
    const int64_t kilobytes = maxAutoViewText.trimmed().toLongLong(&ok);
    // Text that is empty or not a number, and zero or negative values, all mean no limit.
    if (!ok || kilobytes <= 0)
        return std::nullopt;
    return kilobytes * 1024;
}

QString stripTrailingSeparator(const QString& folder)
{
    // Exactly one separator is removed: "/home/" becomes "/home", "/home//" becomes "/home/", and
    // "/" stays "/".
    if (folder.size() > 1 && folder.endsWith(u'/'))
        return folder.left(folder.size() - 1);
    return folder;
}

void Options::addSkipFolder(const QString& folder)
{
    const QString text = stripTrailingSeparator(folder);
    // Looked up after stripping, so "/data/" finds an existing "/data". This call passes no case
    // flag, unlike addSkipMask.
    qsizetype at = CheckLists::indexOf(skipFolders, text);
    if (at < 0)
        at = CheckLists::insertSorted(skipFolders, text, CheckItem::Checked);
    // An entry that was already present but unchecked is checked too; nothing is added in that
    // case.
    skipFolders[at].state = CheckItem::Checked;
}

void Options::addSkipMask(const QString& mask)
{
    // Lookup ignores case, so adding "*.TMP" checks an existing "*.tmp" rather than adding a
    // second entry. The mask is stored as passed, with no trimming.
    qsizetype at = CheckLists::indexOf(skipFileMasks, mask, Qt::CaseInsensitive);
    if (at < 0)
        at = CheckLists::insertSorted(skipFileMasks, mask, CheckItem::Checked);
    skipFileMasks[at].state = CheckItem::Checked;
}
