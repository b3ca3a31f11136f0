/*
 * Builds the settings dialog as eight tabs of controls that map onto Options members, fills them
 * from Options, runs the dialog modally and writes the values back. check, radio and field
 * register each control with a pointer to its Options member, so loadControls and storeControls
 * copy all registered controls in single loops. The exclusion lists, program file masks, four set
 * colors and viewer font are copied one by one. run loads the controls and execs the dialog. On
 * Apply it stores the controls and saves Options to the PropertyStore; on cancel it reloads
 * Options from the store. updateEnabling, cacheOptionToggled and the connection handlers find
 * controls by object name, so the names given when the pages are built must stay unchanged.
 */
#include "ui/SettingsDialog.h"

#include "common/ProgramState.h"
#include "common/Prompter.h"
#include "common/Text.h"
#include "engine/CacheStore.h"
#include "log/Log.h"
#include "options/PropertyStore.h"
#include "ui/ConnectionDialog.h"
#include "ui/FileIconProvider.h"
#include "ui/FolderPicker.h"
#include "ui/HelpWindow.h"
#include "ui/QtBridge.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The new group box's layout is handed back through the reference parameter. Callers pass a null
// pointer for group to fill before they add controls.
QGroupBox* group(const QString& name, const QString& title, QVBoxLayout*& layout, QWidget* parent)
{
    auto* box = new QGroupBox(title, parent);
    box->setObjectName(name);
    layout = new QVBoxLayout(box);
    return box;
}

// The trailing stretch keeps the groups at the top of the tab when the dialog is taller than they
// need.
QWidget* page(const QString& name, std::initializer_list<QWidget*> groups)
{
    auto* widget = new QWidget;
    widget->setObjectName(name);
    auto* layout = new QVBoxLayout(widget);
    for (QWidget* g : groups)
        layout->addWidget(g);
    layout->addStretch();
    return widget;
}

} // namespace

SettingsDialog::SettingsDialog(Options& options, FolderPicker& picker, CacheStore& cache, const ProgramState& state,
                               QWidget* parent)
    : QDialog(parent), m_options(options), m_picker(picker), m_cache(cache), m_state(state),
      m_pages(new QTabWidget(this))
{
    setObjectName(u"SettingsDialog"_s);
    setWindowTitle(Text::tr("设置"));
    m_pages->setObjectName(u"PageControl"_s);
    // The tabs must be added in the order of the page constants. selectPage and currentPage
    // convert between a constant and a tab index by subtracting or adding one.
    m_pages->addTab(buildSearchPage(), Text::tr("搜索"));
    m_pages->addTab(buildExcludePage(), Text::tr("排除"));
    m_pages->addTab(buildProgressPage(), Text::tr("进程"));
    m_pages->addTab(buildFileListPage(), Text::tr("文件列表视图"));
    m_pages->addTab(buildOperationsPage(), Text::tr("操作"));
    m_pages->addTab(buildWarningsPage(), Text::tr("警告"));
    m_pages->addTab(buildViewerPage(), Text::tr("查看器"));
    m_pages->addTab(buildToolsPage(), Text::tr("工具"));
    // Every page's tab in sight: the dialog grows to the tabs' width in a language with longer names.
    m_pages->setUsesScrollButtons(false);

    QPushButton* help = button(u"B_help"_s, Text::tr("显示帮助(&H)"));
    // 1000 asks requestHelp for the topic of the tab that is currently shown.
    connect(help, &QPushButton::clicked, this, [this] { requestHelp(1000); });
    QPushButton* apply = button(u"B_apply"_s, Text::tr("应用(&A)"));
    // Every button made by button() has autoDefault off, so Enter in any field triggers Apply and
    // accepts the dialog.
    apply->setDefault(true);
    connect(apply, &QPushButton::clicked, this, &QDialog::accept);
    QPushButton* cancel = button(u"B_cancel"_s, Text::tr("取消(&C)"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(help);
    buttons->addStretch();
    buttons->addWidget(apply);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pages);
    layout->addLayout(buttons);

    // The dialog always opens on the first tab.
    selectPage(Search);
}

QPushButton* SettingsDialog::button(const QString& name, const QString& caption)
{
    auto* b = new QPushButton(caption, this);
    b->setObjectName(name);
    // Without this, a focused button such as Clear cache would take Enter instead of the default
    // Apply button.
    b->setAutoDefault(false);
    return b;
}

// The box is added to the layout and registered with its bool member in m_checks, so loadControls
// and storeControls copy it with no extra code. The returned button lets the caller add a hint,
// hide it or connect to it.
QAbstractButton* SettingsDialog::check(QVBoxLayout* layout, const QString& name, const QString& caption,
                                       bool Options::*member)
{
    auto* box = new QCheckBox(caption);
    box->setObjectName(name);
    layout->addWidget(box);
    m_checks.append({box, member});
    return box;
}

// Radio buttons share m_checks with the check boxes, so each one loads and stores its own bool
// member rather than one shared choice.
QAbstractButton* SettingsDialog::radio(QVBoxLayout* layout, const QString& name, const QString& caption,
                                       bool Options::*member)
{
    auto* button = new QRadioButton(caption);
    button->setObjectName(name);
    layout->addWidget(button);
    m_checks.append({button, member});
    return button;
}

// Unlike check, this does not place the edit; the caller adds it to a layout or hides it. On store
// its text is saved trimmed.
QLineEdit* SettingsDialog::field(const QString& name, QString Options::*member)
{
    auto* edit = new QLineEdit;
    edit->setObjectName(name);
    m_fields.append({edit, member});
    return edit;
}

QWidget* SettingsDialog::buildSearchPage()
{
    QVBoxLayout* match = nullptr;
    QGroupBox* matchGroup = group(u"GB_match"_s, Text::tr("根据下面的内容搜索"), match, this);
    QtBridge::setHint(matchGroup, Text::tr("勾选更多的选择来提高搜索速度，但匹配的更少"));
    check(match, u"CB_name"_s, Text::tr("文件名称"), &Options::matchName);
    check(match, u"CB_type"_s, Text::tr("文件类型(&T) (扩展名)"), &Options::matchType);
    check(match, u"CB_date"_s, Text::tr("修改日期(&D)"), &Options::matchDate);
    check(match, u"CB_time"_s, Text::tr("修改时间(&T)"), &Options::matchTime);
    check(match, u"CB_checkcrc"_s, Text::tr("文件校验 (强烈建议)"), &Options::compareChecksums);
    check(match, u"CB_size"_s, Text::tr("文件大小 (真正重复的一个必须的条件，强烈建议)"), &Options::matchSize);

    QVBoxLayout* other = nullptr;
    QGroupBox* otherGroup = group(u"GB_other"_s, Text::tr("其它搜索选项"), other, this);
    check(other, u"CB_hidden"_s, Text::tr("包括隐藏文件"), &Options::includeHiddenFiles);
    check(other, u"CB_system"_s, Text::tr("包括系统文件"), &Options::includeSystemFiles);
    const QString foldersHint = Text::tr("勾选包括 Windows 和其它系统文件夹");
    QtBridge::setHint(check(other, u"CB_hidfolders"_s, Text::tr("搜索隐藏文件夹"), &Options::includeHiddenFolders),
                      foldersHint);
    QtBridge::setHint(check(other, u"CB_sysfolders"_s, Text::tr("搜索系统文件夹"), &Options::includeSystemFolders),
                      foldersHint);
    check(other, u"CB_selfextract"_s, Text::tr("搜索自解压 ZIP 文件 (.EXE)"), &Options::searchSelfExtracting);
    check(other, u"CB_usemd5"_s, Text::tr("当要比较完全相同的文件时使用 MD5 hash 作为最后一个步骤"), &Options::useMd5);
    // The hidden box stays registered, so its member still loads and saves unchanged.
    check(other, u"CB_ignore_id3"_s, Text::tr("仅比较 MP3 文件的音乐曲目 (忽略 ID3 标题)"), &Options::ignoreId3Tags)
        ->setVisible(false);
    return page(u"TS_search"_s, {matchGroup, otherGroup});
}

// list is set to the new list widget before any button can be clicked. prefix names the group, the
// list and all four buttons.
QWidget* SettingsDialog::exclusionGroup(const QString& title, QListWidget*& list, const QString& addCaption,
                                        const QString& prefix)
{
    auto* box = new QGroupBox(title);
    box->setObjectName(u"GB_"_s + prefix);
    list = new QListWidget(box);
    list->setObjectName(prefix);
    QPushButton* add = button(u"B_add"_s + prefix, addCaption);
    QPushButton* remove = button(u"B_remove"_s + prefix, Text::tr("移除(&R)"));
    QPushButton* checkAll = button(u"B_checkall"_s + prefix, Text::tr("全部选中(&C)"));
    QPushButton* uncheckAll = button(u"B_uncheckall"_s + prefix, Text::tr("全部取消(&U)"));
    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {add, remove, checkAll, uncheckAll})
        buttons->addWidget(b);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(box);
    layout->addWidget(list, 1);
    layout->addLayout(buttons);

    // The lambdas capture this plain copy of the widget pointer, not the reference parameter.
    QListWidget* target = list;
    // Deleting the item removes it from the list. With no current item, nullptr is deleted and
    // nothing happens.
    connect(remove, &QPushButton::clicked, this, [target] { delete target->currentItem(); });
    const auto setAll = [target](Qt::CheckState state) {
        for (int i = 0; i < target->count(); ++i)
            target->item(i)->setCheckState(state);
    };
    connect(checkAll, &QPushButton::clicked, this, [setAll] { setAll(Qt::Checked); });
    connect(uncheckAll, &QPushButton::clicked, this, [setAll] { setAll(Qt::Unchecked); });
    connect(add, &QPushButton::clicked, this, [this, target] {
        // The current entries, with their check states, are copied into a throwaway Options. Its
        // add function applies its rules to the new entry, and the list is refilled from the
        // result. The dialog's real Options stays untouched until Apply.
        Options scratch; // reuses the list rules of Options on the entries being edited
        // A list other than the folder list is treated as the mask list.
        if (target == m_skipFolders) {
            // A cancelled folder picker leaves the list unchanged.
            if (!m_picker.pick(Text::tr("选择要排除的文件夹"), false, false))
                return;
            scratch.skipFolders = listOf(target);
            scratch.addSkipFolder(m_picker.folder());
            fillList(target, scratch.skipFolders);
        } else {
            bool ok = false;
            const QString mask = QInputDialog::getText(this, Text::tr("输入要排除的文件类型"), Text::tr("文件类型:"),
                                                       QLineEdit::Normal, {}, &ok)
                                     .trimmed();
            // Cancelling the input, or entering only spaces, adds nothing.
            if (!ok || mask.isEmpty())
                return;
            scratch.skipFileMasks = listOf(target);
            scratch.addSkipMask(mask);
            fillList(target, scratch.skipFileMasks);
        }
    });
    return box;
}

QWidget* SettingsDialog::buildExcludePage()
{
    QWidget* folders = exclusionGroup(Text::tr("搜索时排除下列文件夹"), m_skipFolders,
                                      Text::tr("添加文件夹(&A)...", "exclusions"), u"Skipfolders"_s);
    QWidget* masks = exclusionGroup(Text::tr("搜索时排除下列文件"), m_skipMasks, Text::tr("添加文件类型(&A)..."),
                                    u"SkipFilemasks"_s);
    auto* widget = new QWidget;
    widget->setObjectName(u"TS_exclude"_s);
    auto* layout = new QVBoxLayout(widget);
    layout->addWidget(folders, 1);
    layout->addWidget(masks, 1);
    return widget;
}

QWidget* SettingsDialog::buildProgressPage()
{
    QVBoxLayout* progress = nullptr;
    QGroupBox* progressGroup = group(u"GB_progress"_s, Text::tr("搜索进程设置"), progress, this);
    check(progress, u"CB_showfolders"_s, Text::tr("显示正被搜索的文件夹"), &Options::showFolderProgress);
    check(progress, u"CB_showcrc"_s, Text::tr("当计算 CRC 值时显示文件名"), &Options::showChecksumProgress);
    check(progress, u"CB_showelapsed"_s, Text::tr("显示流逝时间"), &Options::showElapsedTime);
    check(progress, u"CB_showresults"_s, Text::tr("显示搜索结果对话框 (已扫描的文件夹数量等)"),
          &Options::showResultBox);
    check(progress, u"CB_showcrcinfo"_s, Text::tr("显示 CRC 统计"), &Options::showCacheStatistics);
    QAbstractButton* cache =
        check(progress, u"CB_cachecrc"_s, Text::tr("为了更快的重复扫描缓存 CRC 计算值"), &Options::cacheChecksums);
    auto* radios = new QVBoxLayout;
    // The indent shows that the storage choices belong to the cache check box above.
    radios->setContentsMargins(20, 0, 0, 0);
    radio(radios, u"CB_crcnosave"_s, Text::tr("不存储任何 CRC 数据"), &Options::cacheInMemoryOnly);
    radio(radios, u"CB_keepcrc"_s, Text::tr("为了以后使用在磁盘上存储 CRC 缓存"), &Options::cacheInFile);
    QAbstractButton* db =
        radio(radios, u"CB_cachedb"_s, Text::tr("在外部数据库中存储 CRC 缓存数据"), &Options::cacheInDatabase);
    progress->addLayout(radios);
    QPushButton* clearCache = button(u"B_clearcache"_s, Text::tr("清除缓存"));
    QPushButton* connectDb = button(u"B_dbconn"_s, Text::tr("连接..."));
    QPushButton* testConn = button(u"B_testconn"_s, Text::tr("测试连接"));
    // The test button stays connected while hidden.
    testConn->setVisible(false);
    connect(clearCache, &QPushButton::clicked, this, &SettingsDialog::clearCache);
    connect(connectDb, &QPushButton::clicked, this, &SettingsDialog::editConnection);
    connect(testConn, &QPushButton::clicked, this, &SettingsDialog::testConnection);
    auto* cacheButtons = new QHBoxLayout;
    cacheButtons->setContentsMargins(20, 0, 0, 0);
    cacheButtons->addWidget(clearCache);
    cacheButtons->addWidget(connectDb);
    cacheButtons->addWidget(testConn);
    cacheButtons->addStretch();
    progress->addLayout(cacheButtons);
    // The hidden edits stay registered, so their values are loaded and saved. editConnection and
    // testConnection also read DB_connect by name.
    QLineEdit* dbConnect = field(u"DB_connect"_s, &Options::databaseConnection);
    dbConnect->setVisible(false);
    progress->addWidget(dbConnect);
    QLineEdit* crcLabel = field(u"CRClabel"_s, &Options::cacheFileOverride);
    crcLabel->setVisible(false);
    progress->addWidget(crcLabel);
    // clicked comes only from the user and makes sure a storage choice is set. toggled also fires
    // on programmatic changes and keeps the dependent controls enabled correctly.
    connect(cache, &QAbstractButton::clicked, this, &SettingsDialog::cacheOptionToggled);
    connect(cache, &QAbstractButton::toggled, this, &SettingsDialog::updateEnabling);
    connect(db, &QAbstractButton::toggled, this, &SettingsDialog::updateEnabling);

    QVBoxLayout* log = nullptr;
    QGroupBox* logGroup = group(u"GB_log"_s, Text::tr("日志选项"), log, this);
    check(log, u"CB_logscan"_s, Text::tr("扫描操作日志 (大量的详细信息)"), &Options::logSearch);
    check(log, u"CB_logoper"_s, Text::tr("在文件列表上的操作日志 (删除等)"), &Options::logOperations);
    check(log, u"CB_logfile"_s, Text::tr("进程和操作日志保存到文件:"), &Options::logToFile);
    QLineEdit* logLabel = field(u"Loglabel"_s, &Options::logFileName);
    auto* logRow = new QHBoxLayout;
    logRow->setContentsMargins(20, 0, 0, 0);
    logRow->addWidget(logLabel);
    log->addLayout(logRow);
    return page(u"TS_other"_s, {progressGroup, logGroup});
}

QWidget* SettingsDialog::buildFileListPage()
{
    QVBoxLayout* show = nullptr;
    QGroupBox* showGroup = group(u"GB_show"_s, Text::tr("显示在列表上的内容"), show, this);
    QtBridge::setHint(showGroup, Text::tr("勾选你想在列表上看到的内容"));
    check(show, u"CB_showfilename"_s, Text::tr("快捷方式 (完整路径。文件名和扩展名)"), &Options::showFullPathColumn);
    check(show, u"CB_showpath"_s, Text::tr("文件路径 (或位置)"), &Options::showPathColumn);
    check(show, u"CB_showname"_s, Text::tr("文件名称"), &Options::showNameColumn);
    check(show, u"CB_showtype"_s, Text::tr("文件类型(&T) (扩展名)"), &Options::showTypeColumn);
    check(show, u"CB_showsize"_s, Text::tr("文件大小"), &Options::showSizeColumn);
    check(show, u"CB_showcompressed"_s, Text::tr("压缩后大小 (或占用磁盘空间)"), &Options::showDiskSizeColumn);
    check(show, u"CB_showmodified"_s, Text::tr("修改日期和时间(&D)"), &Options::showDateColumn);
    check(show, u"CB_showcrc32"_s, Text::tr("文件校验"), &Options::showChecksumColumn);
    check(show, u"CB_showattr"_s, Text::tr("文件属性"), &Options::showAttributesColumn);

    QVBoxLayout* colors = nullptr;
    QGroupBox* colorGroup = group(u"GB_colors"_s, Text::tr("颜色选项"), colors, this);
    check(colors, u"CB_colorcompr"_s, Text::tr("压缩文件或 ZIP 文件 使用颜色显示"), &Options::colorCompressed);
    check(colors, u"CB_colorsets"_s, Text::tr("在相同组中使用背景颜色显示组文件:"), &Options::colorSets);
    QAbstractButton* colorAll = check(colors, u"CB_colorall"_s, Text::tr("文件组排序时显示的颜色 (见帮助获取更多信息)"),
                                      &Options::colorSetsInAnyOrder);
    check(colors, u"CB_altcolors"_s, Text::tr("其它类型排序时使用替代颜色"), &Options::alternateColors);
    // Alternate colors are disabled while colorall is checked.
    connect(colorAll, &QAbstractButton::toggled, this, &SettingsDialog::updateEnabling);
    auto* swatches = new QHBoxLayout;
    swatches->setContentsMargins(20, 0, 0, 0);
    // Each button captures its own index. m_colors is a working copy that reaches Options only
    // through storeControls on Apply.
    for (int i = 0; i < 4; ++i) {
        QPushButton* b = button(u"Psetcolor%1"_s.arg(i + 1), u"# %1"_s.arg(i + 1));
        b->setMinimumWidth(64);
        m_colorButtons[i] = b;
        swatches->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, i] {
            const QColor chosen = QColorDialog::getColor(QtBridge::toColor(m_colors[i]), this);
            // A cancelled color dialog returns an invalid color, and the slot keeps its old value.
            if (chosen.isValid()) {
                m_colors[i] = QtBridge::fromColor(chosen);
                showColor(i);
            }
        });
    }
    QPushButton* reset = button(u"B_resetcolors"_s, Text::tr("重置"));
    // After confirmation, the defaults are written only to the working copy, so cancelling the
    // dialog still discards them.
    connect(reset, &QPushButton::clicked, this, [this] {
        if (!askWarning(Text::tr("您确定要改变背景颜色吗？")))
            return;
        const int defaults[] = {Options::defaultColor1, Options::defaultColor2, Options::defaultColor3,
                                Options::defaultColor4};
        for (int i = 0; i < 4; ++i) {
            m_colors[i] = defaults[i];
            showColor(i);
        }
    });
    swatches->addWidget(reset);
    swatches->addStretch();
    colors->addLayout(swatches);
    return page(u"TS_filelist"_s, {showGroup, colorGroup});
}

QWidget* SettingsDialog::buildOperationsPage()
{
    QVBoxLayout* ops = nullptr;
    QGroupBox* opsGroup = group(u"GB_operations"_s, Text::tr("操作设置"), ops, this);
    check(ops, u"CB_orphans"_s, Text::tr("至少保留一个 (仅从列表中删除它)"), &Options::removeOrphans);
    check(ops, u"CB_recycle"_s, Text::tr("删除文件到回收站 (更安全，但更慢)"), &Options::useTrash);
    check(ops, u"CB_emptyfolders"_s, Text::tr("移除在删除/移动文件后变空的文件夹/存档文件"),
          &Options::removeEmptyFolders);
    check(ops, u"CB_advancedsort"_s, Text::tr("在第二列上使用高级排序 (更好，但更慢)"), &Options::advancedSort);
    check(ops, u"CB_zipinternal"_s, Text::tr("使用内部的查看器打开存档文件"), &Options::openArchivesInBrowser);
    check(ops, u"CB_showclaimed"_s, Text::tr("显示整个操作过程中总共释放的磁盘空间 (在退出时)"),
          &Options::showFreedSpace);
    return page(u"TS_operations"_s, {opsGroup});
}

QWidget* SettingsDialog::buildWarningsPage()
{
    QVBoxLayout* warn = nullptr;
    QGroupBox* warnGroup = group(u"GB_warnings"_s, Text::tr("选择警告选项"), warn, this);
    check(warn, u"CB_warnopen"_s, Text::tr("文件打开时警告"), &Options::warnOpen);
    check(warn, u"CB_warnexit"_s, Text::tr("退出该程序时警告"), &Options::warnExit);
    check(warn, u"CB_warncriteria"_s, Text::tr("如果搜索条件非常含糊或找到太多文件时警告"), &Options::warnCriteria);
    check(warn, u"CB_warndelete"_s, Text::tr("对单个文件删除或移动时警告"), &Options::warnDelete);
    check(warn, u"CB_warnmulti"_s, Text::tr("对多个文件删除或移动时警告"), &Options::warnWholeSet);
    check(warn, u"CB_warnzip"_s, Text::tr("从存档文件中删除时警告"), &Options::warnArchive);
    check(warn, u"CB_warnreadonly"_s, Text::tr("删除或移动只读文件时警告"), &Options::warnReadOnly);
    check(warn, u"CB_warnprogram"_s, Text::tr("删除或移动程序/系统文件时警告"), &Options::warnProgramFiles);

    QVBoxLayout* programs = nullptr;
    QGroupBox* programGroup = group(u"GB_programfiles"_s, Text::tr("程序/系统文件类型列表"), programs, this);
    // The program file masks are edited one per line, without wrapping, and joined or split by
    // newline on load and store.
    m_programFiles = new QPlainTextEdit;
    m_programFiles->setObjectName(u"ProgramFiles"_s);
    m_programFiles->setLineWrapMode(QPlainTextEdit::NoWrap);
    programs->addWidget(m_programFiles);
    auto* widget = new QWidget;
    widget->setObjectName(u"TS_warnings"_s);
    auto* layout = new QVBoxLayout(widget);
    layout->addWidget(warnGroup);
    layout->addWidget(programGroup, 1);
    return widget;
}

QWidget* SettingsDialog::buildViewerPage()
{
    QVBoxLayout* viewer = nullptr;
    QGroupBox* viewerGroup = group(u"GB_viewer"_s, Text::tr("内置文件查看器选项"), viewer, this);
    check(viewer, u"CB_alwaysontop"_s, Text::tr("保持查看器窗口总在最上层"), &Options::viewerOnTop);
    check(viewer, u"CB_hexdump"_s, Text::tr("对不支持的文件类型使用 HEX-转储"), &Options::showHexDump);
    auto* autoRow = new QHBoxLayout;
    auto* autoBox = new QVBoxLayout;
    // The check box gets its own layout so it can sit in one row with the size field and its unit
    // label.
    check(autoBox, u"CB_maxautoview"_s, Text::tr("自动查看文件只要小于:"), &Options::limitAutoView);
    autoRow->addLayout(autoBox);
    // The limit is kept as text in maxAutoViewText and saved trimmed, with no number check here.
    QLineEdit* maxView = field(u"Max_autoview"_s, &Options::maxAutoViewText);
    maxView->setMaximumWidth(80);
    autoRow->addWidget(maxView);
    autoRow->addWidget(new QLabel(u"KB"_s));
    autoRow->addStretch();
    viewer->addLayout(autoRow);
    check(viewer, u"CB_zoomsmooth"_s, Text::tr("对图像使用平滑缩放"), &Options::smoothZoom);
    check(viewer, u"CB_autorotate"_s, Text::tr("如果它们包含方向信息就自动旋转图像"), &Options::autoRotate);
    check(viewer, u"CB_wordwrap"_s, Text::tr("在文本文件中自动换行"), &Options::wordWrap);
    check(viewer, u"CB_linenumbers"_s, Text::tr("显示行号"), &Options::lineNumbers);
    check(viewer, u"CB_urlhilite"_s, Text::tr("为互联网链接使用网址高亮"), &Options::highlightUrls);
    check(viewer, u"CB_syntaxhilite"_s, Text::tr("对相同的文本类型使用语法高亮"), &Options::highlightSyntax)
        ->setVisible(false);
    QPushButton* font = button(u"B_viewerfont"_s, Text::tr("选择字体..."));
    connect(font, &QPushButton::clicked, this, [this] {
        // The dialog starts from the working font and lists only monospaced fonts. m_viewerFont
        // changes only when the dialog is accepted.
        QFontDialog dialog(QtBridge::toFont(m_viewerFont), this);
        dialog.setOption(QFontDialog::MonospacedFonts);
        if (dialog.exec() == QDialog::Accepted)
            m_viewerFont = QtBridge::fromFont(dialog.selectedFont(), m_viewerFont);
    });
    viewer->addWidget(font, 0, Qt::AlignLeft);
    return page(u"TS_viewer"_s, {viewerGroup});
}

QWidget* SettingsDialog::buildToolsPage()
{
    auto* box = new QGroupBox(Text::tr("辅助程序"));
    box->setObjectName(u"GB_tools"_s);
    auto* grid = new QGridLayout(box);
    // Each entry gives the edit's object name, the label caption and the Options member. The
    // chooser button's name adds the prefix SB_ to the object name.
    const QList<std::tuple<const char16_t*, QString, QString Options::*>> tools = {
        {u"Fbackup", Text::tr("备份管理器(&B):"), &Options::backupProgram},
        {u"Fburn", Text::tr("CD 刻录(&C):"), &Options::burnProgram},
        {u"Fexplore", Text::tr("文件资源管理器(&F):"), &Options::fileManager},
        {u"Fview", Text::tr("文件查看器(&V):"), &Options::viewerProgram},
        {u"Fedit", Text::tr("文本文件编辑器(&T):"), &Options::textEditor},
        {u"Fzip", Text::tr("存档文件管理(&A):"), &Options::archiveProgram}};
    int row = 0;
    for (const auto& [name, caption, member] : tools) {
        const QString control = QString::fromUtf16(name);
        auto* label = new QLabel(caption);
        QLineEdit* edit = field(control, member);
        // The buddy lets the label's mnemonic move focus to its edit.
        label->setBuddy(edit);
        QPushButton* choose = button(u"SB_"_s + control, Text::tr("选择程序"));
        // selectProgram returns the current text when cancelled, so the field only changes after a
        // real choice.
        connect(choose, &QPushButton::clicked, this, [this, edit] { edit->setText(selectProgram(edit->text())); });
        grid->addWidget(label, row, 0);
        grid->addWidget(edit, row, 1);
        grid->addWidget(choose, row, 2);
        ++row;
    }
    return page(u"TS_tools"_s, {box});
}

// Only Qt::Checked becomes CheckItem::Checked. Any other state, including partially checked, is
// read back as Unchecked.
CheckList SettingsDialog::listOf(const QListWidget* list)
{
    CheckList entries;
    for (int i = 0; i < list->count(); ++i) {
        const QListWidgetItem* item = list->item(i);
        entries.append({item->text(), item->checkState() == Qt::Checked ? CheckItem::Checked : CheckItem::Unchecked});
    }
    return entries;
}

void SettingsDialog::fillList(QListWidget* list, const CheckList& entries)
{
    list->clear();
    for (const CheckItem& entry : entries) {
        auto* item = new QListWidgetItem(entry.text, list);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // Any entry state other than Unchecked is shown checked.
        item->setCheckState(entry.state == CheckItem::Unchecked ? Qt::Unchecked : Qt::Checked);
    }
}

void SettingsDialog::loadControls()
{
    // Runs again on each call to run, so the controls always start from the current Options,
    // including values a loaded criteria file set.
    for (const auto& [button, member] : m_checks)
        button->setChecked(m_options.*member);
    for (const auto& [edit, member] : m_fields)
        edit->setText(m_options.*member);
    fillList(m_skipFolders, m_options.skipFolders);
    fillList(m_skipMasks, m_options.skipFileMasks);
    m_programFiles->setPlainText(m_options.programFileMasks.join(u'\n'));
    const int colors[] = {m_options.setColor1, m_options.setColor2, m_options.setColor3, m_options.setColor4};
    for (int i = 0; i < 4; ++i) {
        m_colors[i] = colors[i];
        showColor(i);
    }
    m_viewerFont = m_options.viewerFont;
    // Called last so enabling matches the values just loaded.
    updateEnabling();
}

void SettingsDialog::storeControls()
{
    for (const auto& [button, member] : m_checks)
        m_options.*member = button->isChecked();
    // Fields are saved trimmed, including the hidden ones.
    for (const auto& [edit, member] : m_fields)
        m_options.*member = edit->text().trimmed();
    m_options.skipFolders = listOf(m_skipFolders);
    m_options.skipFileMasks = listOf(m_skipMasks);
    // Lines are trimmed and empty ones dropped. For example, "exe\n\n  dll " becomes the two masks
    // "exe" and "dll".
    QStringList lines = m_programFiles->toPlainText().split(u'\n');
    for (QString& line : lines)
        line = line.trimmed();
    lines.removeAll(QString());
    m_options.programFileMasks = lines;
    m_options.setColor1 = m_colors[0];
    m_options.setColor2 = m_colors[1];
    m_options.setColor3 = m_colors[2];
    m_options.setColor4 = m_colors[3];
    m_options.viewerFont = m_viewerFont;
}

void SettingsDialog::showColor(int index)
{
    const QColor color = QtBridge::toColor(m_colors[index]);
    // The caption color follows the swatch's lightness so it stays readable. Lightness above 128
    // gives black text; black, with lightness 0, gives white text.
    const QString text = color.lightness() > 128 ? u"black"_s : u"white"_s;
    m_colorButtons[index]->setStyleSheet(u"background-color: %1; color: %2;"_s.arg(color.name(), text));
}

void SettingsDialog::updateEnabling()
{
    // A control that is not found counts as unchecked.
    const auto checked = [this](const QString& name) {
        auto* b = findChild<QAbstractButton*>(name);
        return b && b->isChecked();
    };
    // Clearing the cache and choosing database storage need caching on. The connection button also
    // needs the database choice.
    findChild<QPushButton*>(u"B_clearcache"_s)->setEnabled(checked(u"CB_cachecrc"_s));
    findChild<QAbstractButton*>(u"CB_cachedb"_s)->setEnabled(checked(u"CB_cachecrc"_s));
    findChild<QPushButton*>(u"B_dbconn"_s)->setEnabled(checked(u"CB_cachecrc"_s) && checked(u"CB_cachedb"_s));
    findChild<QAbstractButton*>(u"CB_altcolors"_s)->setEnabled(!checked(u"CB_colorall"_s));
}

void SettingsDialog::selectPage(int page)
{
    // Constants outside the page range are ignored.
    if (page >= Search && page <= Tools)
        m_pages->setCurrentIndex(page - 1);
}

int SettingsDialog::currentPage() const
{
    // The reverse of selectPage: the first tab gives the first page constant.
    return m_pages->currentIndex() + 1;
}

bool SettingsDialog::run(PropertyStore& store)
{
    loadControls();
    // Only Apply accepts. Cancel, Esc and closing the window all take the else branch.
    const bool applied = exec() == QDialog::Accepted;
    if (applied) {
        storeControls();
        m_options.saveSettings(store);
    } else {
        // Undoes every change since the last save, also those a loaded criteria file made.
        m_options.loadSettings(store);
    }
    return applied;
}

void SettingsDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Enabling is brought up to date each time the dialog appears.
    updateEnabling();
}

void SettingsDialog::keyPressEvent(QKeyEvent* event)
{
    // F1 does the same as the help button: it shows the topic for the current tab.
    if (event->key() == Qt::Key_F1) {
        requestHelp(1000);
        return;
    }
    QDialog::keyPressEvent(event); // Esc rejects
}

QString SettingsDialog::helpKeyword(int context)
{
    static const QStringList keywords = {u"Settings"_s,       u"SettingsExclude"_s,    u"SettingsProgress"_s,
                                         u"SettingsFiles"_s,  u"SettingsOperations"_s, u"SettingsWarnings"_s,
                                         u"ViewerSettings"_s, u"SettingsPrograms"_s};
    // Keywords follow the tab order from context 1001. For example, 1001 gives "Settings" and 1008
    // gives "SettingsPrograms"; anything outside that range gives an empty keyword.
    const int index = context - 1001;
    return index >= 0 && index < keywords.size() ? keywords[index] : QString();
}

void SettingsDialog::requestHelp(int context)
{
    // 1000 means the shown tab. On the fourth tab currentPage returns 4, the context becomes 1004,
    // and the topic is "SettingsFiles".
    if (context == 1000)
        context += currentPage();
    const QString keyword = helpKeyword(context);
    if (m_state.cmdlineDebug)
        logDebug(u"Help"_s,
                 u"Command=1  Data=%1 CallHelp=%2"_s.arg(context).arg(keyword.isEmpty() ? u"false"_s : u"true"_s));
    // An unknown context is only logged and opens no help.
    if (!keyword.isEmpty())
        showHelpTopic(keyword);
}

QString SettingsDialog::selectProgram(const QString& current)
{
    // The dialog opens in the folder of the current program, or in its default location when the
    // field is empty.
    QFileDialog dialog(this, Text::tr("选择程序"), current.isEmpty() ? QString() : QFileInfo(current).absolutePath());
    dialog.setObjectName(u"SelectProgram"_s);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setIconProvider(FileIconProvider::shared());
    dialog.setFileMode(QFileDialog::ExistingFile);
    // Linux programs carry no extension, and the file dialog's permission filter hid every file
    // (it hides readable ones unless asked for them): all files are offered.
    dialog.setNameFilters({Text::tr("程序文件 (*)")});
    dialog.setFilter(QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot);
    // The current program is preselected so the user can confirm or move from it.
    if (!current.isEmpty())
        dialog.selectFile(current);
    // Cancel, or no selection, returns the field's text unchanged.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return current;
    return dialog.selectedFiles().first();
}

void SettingsDialog::cacheOptionToggled()
{
    updateEnabling();
    const bool anyRadio = findChild<QAbstractButton*>(u"CB_crcnosave"_s)->isChecked() ||
                          findChild<QAbstractButton*>(u"CB_keepcrc"_s)->isChecked() ||
                          findChild<QAbstractButton*>(u"CB_cachedb"_s)->isChecked();
    // If the click left none of the three storage choices checked, memory-only is set so some
    // choice is always stored.
    if (!anyRadio)
        findChild<QAbstractButton*>(u"CB_crcnosave"_s)->setChecked(true);
}

void SettingsDialog::clearCache()
{
    CacheStore& cache = m_cache;
    qint64 n = 0;
    // The count comes from the database when the cache lives there. A failed count is treated as
    // zero and reported as an empty cache.
    if (cache.inDatabase()) {
        const Result<qint64> rows = cache.database().count();
        n = rows ? *rows : 0;
    } else {
        n = cache.dict().count();
    }
    if (n == 0) {
        showWarning(Text::tr("CRC 缓存当前为空！"));
        return;
    }
    // %n picks the plural form for the item count.
    if (!askWarning(Text::tr("%n 个项目当前在 CRC 缓存中。你真的要清除它吗？", nullptr, int(n))))
        return;
    // For a cache kept on disk, the entries in memory are cleared as well, before the store
    // itself.
    if (cache.onDisk())
        cache.dict().clear();
    if (const Result<void> cleared = cache.clearCacheStore(m_state.cacheFilePath); !cleared)
        showError(u"Database error: "_s + cleared.error());
}

void SettingsDialog::editConnection()
{
    auto* field = findChild<QLineEdit*>(u"DB_connect"_s);
    ConnectionDialog dialog(this);
    // The connection dialog starts from the hidden field's text. The result goes back into the
    // field only on accept and reaches Options only on Apply.
    dialog.setConnection(field->text());
    if (dialog.exec() == QDialog::Accepted)
        field->setText(dialog.connection());
}

void SettingsDialog::testConnection()
{
    const QString text = findChild<QLineEdit*>(u"DB_connect"_s)->text().trimmed();
    // An empty or undefined connection string is rejected before any connection is tried.
    if (!CacheDatabase::isConfigured(text)) {
        showError(Text::tr("没有定义数据库连接字串！"));
        return;
    }
    CacheDatabase probe;
    // The status text is shown while open runs and cleared once it returns, whether or not it
    // succeeded.
    setStatusText(Text::tr("正在连接到数据库 ..."));
    // The test uses a local CacheDatabase, not the connection held by the cache.
    const Result<void> connected = probe.open(text);
    setStatusText(QString());
    if (connected)
        showInfo(Text::tr("连接数据库成功！"));
    else
        showError(Text::tr("无法连接到数据库！\r\n原因: ") + connected.error());
}
