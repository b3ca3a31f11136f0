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
    for (const char16_t* program : programs) {
        const QString path = QStandardPaths::findExecutable(QString::fromUtf16(program));
        if (!path.isEmpty())
            return path;
    }
    return QString();
}

void visitColumns(QMap<QString, ColumnLayout>& columns, const QStringList& names, StateVisitor& v)
{
    for (const QString& name : names) {
        ColumnLayout& layout = columns[name];
        v.item(name + u".Position"_s, layout.Position);
        v.item(name + u".Width"_s, layout.Width);
    }
}

// Looked up once per process: every option set starts from these, and each look-up walks PATH.
const QString& installedFileManager()
{
    static const QString program = firstInstalled({u"dolphin", u"nautilus", u"nemo", u"thunar", u"pcmanfm"});
    return program;
}

const QString& installedTextEditor()
{
    static const QString program = firstInstalled({u"kate", u"gnome-text-editor", u"gedit", u"mousepad", u"xed"});
    return program;
}

} // namespace

Options::Options()
    : ProgramFiles(defaultProgramFiles()), Fexplore(installedFileManager()), Fedit(installedTextEditor()),
      Fmasks_Items(defaultFmasksItems())
{
    TextView_Font.Name = u"Monospace"_s;
    TextView_Font.Pitch = u"fpFixed"_s;
    // Positions follow the column order of the results list; widths are the form's.
    const QList<std::pair<const char16_t*, int>> results = {{u"FRC_path", 200}, {u"FRC_file", 180}, {u"FRC_type", 60},
                                                            {u"FRC_size", 80},  {u"FRC_dsiz", 80},  {u"FRC_date", 120},
                                                            {u"FRC_csum", 100}, {u"FRC_attr", 50},  {u"FRC_full", 180}};
    int position = 2; // after the mark and set columns
    for (const auto& [name, width] : results)
        Columns.insert(QString::fromUtf16(name), ColumnLayout{position++, width});
    // The archive browser's stored columns where its form puts them: the packed size after the
    // size (position 3), then the ratio, the date, the CRC, the attributes and the path last.
    const QList<std::tuple<const char16_t*, int, int>> archive = {{u"ZVC_dsiz", 4, 80},  {u"ZVC_crat", 5, 50},
                                                                  {u"ZVC_date", 6, 120}, {u"ZVC_csum", 7, 80},
                                                                  {u"ZVC_attr", 8, 60},  {u"ZVC_path", 9, 250}};
    for (const auto& [name, at, width] : archive)
        Columns.insert(QString::fromUtf16(name), ColumnLayout{at, width});
}

QStringList Options::defaultProgramFiles()
{
    return {u"*.exe"_s, u"*.dll"_s, u"*.com"_s, u"*.drv"_s, u"*.sys"_s, u"*.nls"_s, u"*.ocx"_s, u"*.vbx"_s,
            u"*.fon"_s, u"*.ttf"_s, u"*.ini"_s, u"*.lnk"_s, u"*.inf"_s, u"*.pdb"_s, u"*.pbk"_s, u"*.tlb"_s,
            u"*.scp"_s, u"*.acl"_s, u"*.cat"_s, u"*.cpl"_s, u"*.msc"_s, u"*.msi"_s};
}

QStringList Options::defaultFmasksItems()
{
    return {u"*.bmp;*.jpg;*.gif;*.tif;*.png"_s, u"*.doc;*.pdf;*.rtf;*.txt"_s, u"*.xl?;*.ppt"_s,
            u"*.wav;*.mp3;*.aif;*.voc;*.pcm"_s};
}

QStringList Options::storedResultColumns()
{
    return {u"FRC_attr"_s, u"FRC_csum"_s, u"FRC_date"_s, u"FRC_dsiz"_s, u"FRC_file"_s,
            u"FRC_full"_s, u"FRC_path"_s, u"FRC_size"_s, u"FRC_type"_s};
}

QStringList Options::storedArchiveColumns()
{
    return {u"ZVC_attr"_s, u"ZVC_csum"_s, u"ZVC_date"_s, u"ZVC_dsiz"_s, u"ZVC_path"_s, u"ZVC_crat"_s};
}

void Options::visitCriteriaSettings(StateVisitor& v)
{
    v.item(u"CB_name.Checked"_s, CB_name);
    v.item(u"CB_type.Checked"_s, CB_type);
    v.item(u"CB_date.Checked"_s, CB_date);
    v.item(u"CB_time.Checked"_s, CB_time);
    v.item(u"CB_checkcrc.Checked"_s, CB_checkcrc);
    v.item(u"CB_size.Checked"_s, CB_size);
    v.item(u"CB_hidden.Checked"_s, CB_hidden);
    v.item(u"CB_hidfolders.Checked"_s, CB_hidfolders);
    v.item(u"CB_system.Checked"_s, CB_system);
    v.item(u"CB_sysfolders.Checked"_s, CB_sysfolders);
    v.item(u"CB_selfextract.Checked"_s, CB_selfextract);
    v.item(u"CB_usemd5.Checked"_s, CB_usemd5);
    v.item(u"CB_ignore_id3.Checked"_s, CB_ignore_id3);
}

void Options::visitCriteriaFields(StateVisitor& v)
{
    v.item(u"Fmasks.Text"_s, Fmasks);
    v.item(u"Fminsize.Text"_s, Fminsize);
    v.item(u"Fmaxsize.Text"_s, Fmaxsize);
    v.item(u"Fmindat.Text"_s, Fmindat);
    v.item(u"Fmaxdat.Text"_s, Fmaxdat);
    v.item(u"CB_zips.Checked"_s, CB_zips);
    v.item(u"CB_subfolders.Checked"_s, CB_subfolders);
}

void Options::visitDialogState(StateVisitor& v)
{
    visitCriteriaSettings(v);

    v.item(u"CB_showfolders.Checked"_s, CB_showfolders);
    v.item(u"CB_showcrc.Checked"_s, CB_showcrc);
    v.item(u"CB_showelapsed.Checked"_s, CB_showelapsed);
    v.item(u"CB_showresults.Checked"_s, CB_showresults);
    v.item(u"CB_showcrcinfo.Checked"_s, CB_showcrcinfo);
    v.item(u"CB_cachecrc.Checked"_s, CB_cachecrc);
    v.item(u"CB_crcnosave.Checked"_s, CB_crcnosave);
    v.item(u"CB_keepcrc.Checked"_s, CB_keepcrc);
    v.item(u"CB_cachedb.Checked"_s, CB_cachedb);
    v.item(u"DB_connect.Text"_s, DB_connect);
    v.item(u"CRClabel.Caption"_s, CRClabel);
    v.item(u"CB_logscan.Checked"_s, CB_logscan);
    v.item(u"CB_logoper.Checked"_s, CB_logoper);
    v.item(u"CB_logfile.Checked"_s, CB_logfile);
    v.item(u"Loglabel.Text"_s, Loglabel);

    v.item(u"CB_showfilename.Checked"_s, CB_showfilename);
    v.item(u"CB_showpath.Checked"_s, CB_showpath);
    v.item(u"CB_showname.Checked"_s, CB_showname);
    v.item(u"CB_showtype.Checked"_s, CB_showtype);
    v.item(u"CB_showsize.Checked"_s, CB_showsize);
    v.item(u"CB_showcompressed.Checked"_s, CB_showcompressed);
    v.item(u"CB_showmodified.Checked"_s, CB_showmodified);
    v.item(u"CB_showcrc32.Checked"_s, CB_showcrc32);
    v.item(u"CB_showattr.Checked"_s, CB_showattr);
    v.item(u"CB_colorcompr.Checked"_s, CB_colorcompr);
    v.item(u"CB_colorsets.Checked"_s, CB_colorsets);
    v.item(u"CB_colorall.Checked"_s, CB_colorall);
    v.item(u"CB_altcolors.Checked"_s, CB_altcolors);
    v.item(u"Psetcolor1.Color"_s, Psetcolor1);
    v.item(u"Psetcolor2.Color"_s, Psetcolor2);
    v.item(u"Psetcolor3.Color"_s, Psetcolor3);
    v.item(u"Psetcolor4.Color"_s, Psetcolor4);

    v.item(u"CB_orphans.Checked"_s, CB_orphans);
    v.item(u"CB_recycle.Checked"_s, CB_recycle);
    v.item(u"CB_emptyfolders.Checked"_s, CB_emptyfolders);
    v.item(u"CB_advancedsort.Checked"_s, CB_advancedsort);
    v.item(u"CB_zipinternal.Checked"_s, CB_zipinternal);
    v.item(u"CB_showclaimed.Checked"_s, CB_showclaimed);

    v.item(u"CB_warnopen.Checked"_s, CB_warnopen);
    v.item(u"CB_warnexit.Checked"_s, CB_warnexit);
    v.item(u"CB_warncriteria.Checked"_s, CB_warncriteria);
    v.item(u"CB_warndelete.Checked"_s, CB_warndelete);
    v.item(u"CB_warnmulti.Checked"_s, CB_warnmulti);
    v.item(u"CB_warnzip.Checked"_s, CB_warnzip);
    v.item(u"CB_warnreadonly.Checked"_s, CB_warnreadonly);
    v.item(u"CB_warnprogram.Checked"_s, CB_warnprogram);
    v.list(u"ProgramFiles.Lines"_s, ProgramFiles);

    v.item(u"CB_alwaysontop.Checked"_s, CB_alwaysontop);
    v.item(u"CB_hexdump.Checked"_s, CB_hexdump);
    v.item(u"CB_maxautoview.Checked"_s, CB_maxautoview);
    v.item(u"Max_autoview.Text"_s, maxAutoview);
    v.item(u"CB_zoomsmooth.Checked"_s, CB_zoomsmooth);
    v.item(u"CB_autorotate.Checked"_s, CB_autorotate);

    v.item(u"Fbackup.Text"_s, Fbackup);
    v.item(u"Fburn.Text"_s, Fburn);
    v.item(u"Fexplore.Text"_s, Fexplore);
    v.item(u"Fview.Text"_s, Fview);
    v.item(u"Fedit.Text"_s, Fedit);
    v.item(u"Fzip.Text"_s, Fzip);
}

void Options::visitMainWindowState(StateVisitor& v)
{
    v.item(u"M_showzip.Checked"_s, M_showzip);
    v.item(u"M_showtree.Checked"_s, M_showtree);
    v.item(u"M_showreport.Checked"_s, M_showreport);
    v.item(u"M_hints.Checked"_s, M_hints);
    v.item(u"M_toolbar.Checked"_s, M_toolbar);
    v.item(u"M_showicons.Checked"_s, M_showicons);
    v.item(u"M_gridlines.Checked"_s, M_gridlines);
    v.item(u"M_showstart.Checked"_s, M_showstart);
    v.item(u"M_widefolder.Checked"_s, M_widefolder);
    v.item(u"M_largeicons.Checked"_s, M_largeicons);
    v.item(u"M_textbuttons.Checked"_s, M_textbuttons);
    v.item(u"M_showviewer.Checked"_s, M_showviewer);
    v.item(u"OvcSplitter.Position"_s, OvcSplitter_Position);
    v.font(u"ActivityLog.Font"_s, ActivityLog_Font);
    v.font(u"FileReport.Font"_s, FileReport_Font);
    v.item(u"FirstRun.Checked"_s, FirstRun);
    v.item(u"DailyTipsDialog.ShowNextTime"_s, DailyTipsDialog_ShowNextTime);
    v.item(u"Fmasks.Text"_s, Fmasks);
    v.list(u"Fmasks.Items"_s, Fmasks_Items);
    v.item(u"Fminsize.Text"_s, Fminsize);
    v.item(u"Fmaxsize.Text"_s, Fmaxsize);
    v.item(u"Fmindat.Text"_s, Fmindat);
    v.item(u"Fmaxdat.Text"_s, Fmaxdat);
    v.item(u"CB_subfolders.Checked"_s, CB_subfolders);
    v.item(u"CB_zips.Checked"_s, CB_zips);
    v.item(u"Installed.Text"_s, Installed);
    v.item(u"TB_autoview.Checked"_s, TB_autoview);
    visitColumns(Columns, storedResultColumns(), v);
    visitColumns(Columns, storedArchiveColumns(), v);
}

void Options::visitViewerState(StateVisitor& v)
{
    v.font(u"TextView.Font"_s, TextView_Font);
}

void Options::loadSettings(const PropertyStore& store)
{
    StateReader reader(store, Sections::settings);
    visitDialogState(reader);
    StateReader viewer(store, Sections::fileViewer);
    visitViewerState(viewer);
    // The lists are sorted: each entry lands at its sorted place whatever the stored order.
    const auto loadSorted = [&](CheckList& target, const QString& section) {
        target.clear();
        for (const CheckItem& item : CheckLists::read(store, section, false))
            CheckLists::insertSorted(target, item.text, item.state);
    };
    loadSorted(Skipfolders, Sections::skipFolders);
    loadSorted(SkipFilemasks, Sections::skipFilemasks);
}

void Options::saveSettings(PropertyStore& store)
{
    StateWriter writer(store, Sections::settings);
    visitDialogState(writer);
    StateWriter viewer(store, Sections::fileViewer);
    visitViewerState(viewer);
    CheckLists::write(store, Sections::skipFolders, Skipfolders);
    CheckLists::write(store, Sections::skipFilemasks, SkipFilemasks);
}

void Options::loadMainWindowState(const PropertyStore& store)
{
    StateReader reader(store, Sections::settings);
    visitMainWindowState(reader);
}

void Options::saveMainWindowState(PropertyStore& store)
{
    StateWriter writer(store, Sections::settings);
    visitMainWindowState(writer);
}

QString stripTrailingSeparator(const QString& folder)
{
    if (folder.size() > 1 && folder.endsWith(u'/'))
        return folder.left(folder.size() - 1);
    return folder;
}

void Options::addSkipFolder(const QString& folder)
{
    const QString text = stripTrailingSeparator(folder);
    qsizetype at = CheckLists::indexOf(Skipfolders, text);
    if (at < 0)
        at = CheckLists::insertSorted(Skipfolders, text, CheckItem::Checked);
    Skipfolders[at].state = CheckItem::Checked;
}

void Options::addSkipMask(const QString& mask)
{
    qsizetype at = CheckLists::indexOf(SkipFilemasks, mask, Qt::CaseInsensitive);
    if (at < 0)
        at = CheckLists::insertSorted(SkipFilemasks, mask, CheckItem::Checked);
    SkipFilemasks[at].state = CheckItem::Checked;
}
