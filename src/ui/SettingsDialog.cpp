#include "ui/SettingsDialog.h"

#include "common/ProgramState.h"
#include "common/Prompter.h"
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

QGroupBox* group(const QString& name, const QString& title, QVBoxLayout*& layout, QWidget* parent)
{
    auto* box = new QGroupBox(title, parent);
    box->setObjectName(name);
    layout = new QVBoxLayout(box);
    return box;
}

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
    setWindowTitle(u"设置"_s);
    m_pages->setObjectName(u"PageControl"_s);
    m_pages->addTab(buildSearchPage(), u"搜索"_s);
    m_pages->addTab(buildExcludePage(), u"排除"_s);
    m_pages->addTab(buildProgressPage(), u"进程"_s);
    m_pages->addTab(buildFileListPage(), u"文件列表视图"_s);
    m_pages->addTab(buildOperationsPage(), u"操作"_s);
    m_pages->addTab(buildWarningsPage(), u"警告"_s);
    m_pages->addTab(buildViewerPage(), u"查看器"_s);
    m_pages->addTab(buildToolsPage(), u"工具"_s);

    QPushButton* help = button(u"B_help"_s, u"显示帮助(&H)"_s);
    connect(help, &QPushButton::clicked, this, [this] { requestHelp(1000); });
    QPushButton* apply = button(u"B_apply"_s, u"应用(&A)"_s);
    apply->setDefault(true);
    connect(apply, &QPushButton::clicked, this, &QDialog::accept);
    QPushButton* cancel = button(u"B_cancel"_s, u"取消(&C)"_s);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(help);
    buttons->addStretch();
    buttons->addWidget(apply);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pages);
    layout->addLayout(buttons);

    selectPage(Search);
}

QPushButton* SettingsDialog::button(const QString& name, const QString& caption)
{
    auto* b = new QPushButton(caption, this);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

QAbstractButton* SettingsDialog::check(QVBoxLayout* layout, const QString& name, const QString& caption,
                                       bool Options::*member)
{
    auto* box = new QCheckBox(caption);
    box->setObjectName(name);
    layout->addWidget(box);
    m_checks.append({box, member});
    return box;
}

QAbstractButton* SettingsDialog::radio(QVBoxLayout* layout, const QString& name, const QString& caption,
                                       bool Options::*member)
{
    auto* button = new QRadioButton(caption);
    button->setObjectName(name);
    layout->addWidget(button);
    m_checks.append({button, member});
    return button;
}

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
    QGroupBox* matchGroup = group(u"GB_match"_s, u"根据下面的内容搜索"_s, match, this);
    QtBridge::setHint(matchGroup, u"勾选更多的选择来提高搜索速度，但匹配的更少"_s);
    check(match, u"CB_name"_s, u"文件名称"_s, &Options::matchName);
    check(match, u"CB_type"_s, u"文件类型(&T) (扩展名)"_s, &Options::matchType);
    check(match, u"CB_date"_s, u"修改日期(&D)"_s, &Options::matchDate);
    check(match, u"CB_time"_s, u"修改时间(&T)"_s, &Options::matchTime);
    check(match, u"CB_checkcrc"_s, u"文件校验 (强烈建议)"_s, &Options::compareChecksums);
    check(match, u"CB_size"_s, u"文件大小 (真正重复的一个必须的条件，强烈建议)"_s, &Options::matchSize);

    QVBoxLayout* other = nullptr;
    QGroupBox* otherGroup = group(u"GB_other"_s, u"其它搜索选项"_s, other, this);
    check(other, u"CB_hidden"_s, u"包括隐藏文件"_s, &Options::includeHiddenFiles);
    check(other, u"CB_system"_s, u"包括系统文件"_s, &Options::includeSystemFiles);
    const QString foldersHint = u"勾选包括 Windows 和其它系统文件夹"_s;
    QtBridge::setHint(check(other, u"CB_hidfolders"_s, u"搜索隐藏文件夹"_s, &Options::includeHiddenFolders),
                      foldersHint);
    QtBridge::setHint(check(other, u"CB_sysfolders"_s, u"搜索系统文件夹"_s, &Options::includeSystemFolders),
                      foldersHint);
    check(other, u"CB_selfextract"_s, u"搜索自解压 ZIP 文件 (.EXE)"_s, &Options::searchSelfExtracting);
    check(other, u"CB_usemd5"_s, u"当要比较完全相同的文件时使用 MD5 hash 作为最后一个步骤"_s, &Options::useMd5);
    check(other, u"CB_ignore_id3"_s, u"仅比较 MP3 文件的音乐曲目 (忽略 ID3 标题)"_s, &Options::ignoreId3Tags)
        ->setVisible(false);
    return page(u"TS_search"_s, {matchGroup, otherGroup});
}

QWidget* SettingsDialog::exclusionGroup(const QString& title, QListWidget*& list, const QString& addCaption,
                                        const QString& prefix)
{
    auto* box = new QGroupBox(title);
    box->setObjectName(u"GB_"_s + prefix);
    list = new QListWidget(box);
    list->setObjectName(prefix);
    QPushButton* add = button(u"B_add"_s + prefix, addCaption);
    QPushButton* remove = button(u"B_remove"_s + prefix, u"移除(&R)"_s);
    QPushButton* checkAll = button(u"B_checkall"_s + prefix, u"全部选中(&C)"_s);
    QPushButton* uncheckAll = button(u"B_uncheckall"_s + prefix, u"全部取消(&U)"_s);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {add, remove, checkAll, uncheckAll})
        buttons->addWidget(b);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(box);
    layout->addWidget(list, 1);
    layout->addLayout(buttons);

    QListWidget* target = list;
    connect(remove, &QPushButton::clicked, this, [target] { delete target->currentItem(); });
    const auto setAll = [target](Qt::CheckState state) {
        for (int i = 0; i < target->count(); ++i)
            target->item(i)->setCheckState(state);
    };
    connect(checkAll, &QPushButton::clicked, this, [setAll] { setAll(Qt::Checked); });
    connect(uncheckAll, &QPushButton::clicked, this, [setAll] { setAll(Qt::Unchecked); });
    connect(add, &QPushButton::clicked, this, [this, target] {
        Options scratch; // reuses the list rules of Options on the entries being edited
        if (target == m_skipFolders) {
            if (!m_picker.pick(u"选择要排除的文件夹"_s, false, false))
                return;
            scratch.skipFolders = listOf(target);
            scratch.addSkipFolder(m_picker.folder());
            fillList(target, scratch.skipFolders);
        } else {
            bool ok = false;
            const QString mask =
                QInputDialog::getText(this, u"输入要排除的文件类型"_s, u"文件类型:"_s, QLineEdit::Normal, {}, &ok)
                    .trimmed();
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
    QWidget* folders =
        exclusionGroup(u"搜索时排除下列文件夹"_s, m_skipFolders, u"添加文件夹(&A)..."_s, u"Skipfolders"_s);
    QWidget* masks = exclusionGroup(u"搜索时排除下列文件"_s, m_skipMasks, u"添加文件类型(&A)..."_s, u"SkipFilemasks"_s);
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
    QGroupBox* progressGroup = group(u"GB_progress"_s, u"搜索进程设置"_s, progress, this);
    check(progress, u"CB_showfolders"_s, u"显示正被搜索的文件夹"_s, &Options::showFolderProgress);
    check(progress, u"CB_showcrc"_s, u"当计算 CRC 值时显示文件名"_s, &Options::showChecksumProgress);
    check(progress, u"CB_showelapsed"_s, u"显示流逝时间"_s, &Options::showElapsedTime);
    check(progress, u"CB_showresults"_s, u"显示搜索结果对话框 (已扫描的文件夹数量等)"_s, &Options::showResultBox);
    check(progress, u"CB_showcrcinfo"_s, u"显示 CRC 统计"_s, &Options::showCacheStatistics);
    QAbstractButton* cache =
        check(progress, u"CB_cachecrc"_s, u"为了更快的重复扫描缓存 CRC 计算值"_s, &Options::cacheChecksums);
    auto* radios = new QVBoxLayout;
    radios->setContentsMargins(20, 0, 0, 0);
    radio(radios, u"CB_crcnosave"_s, u"不存储任何 CRC 数据"_s, &Options::cacheInMemoryOnly);
    radio(radios, u"CB_keepcrc"_s, u"为了以后使用在磁盘上存储 CRC 缓存"_s, &Options::cacheInFile);
    QAbstractButton* db =
        radio(radios, u"CB_cachedb"_s, u"在外部数据库中存储 CRC 缓存数据"_s, &Options::cacheInDatabase);
    progress->addLayout(radios);
    QPushButton* clearCache = button(u"B_clearcache"_s, u"清除缓存"_s);
    QPushButton* connectDb = button(u"B_dbconn"_s, u"连接..."_s);
    QPushButton* testConn = button(u"B_testconn"_s, u"测试连接"_s);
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
    QLineEdit* dbConnect = field(u"DB_connect"_s, &Options::databaseConnection);
    dbConnect->setVisible(false);
    progress->addWidget(dbConnect);
    QLineEdit* crcLabel = field(u"CRClabel"_s, &Options::cacheFileOverride);
    crcLabel->setVisible(false);
    progress->addWidget(crcLabel);
    connect(cache, &QAbstractButton::clicked, this, &SettingsDialog::cacheOptionToggled);
    connect(cache, &QAbstractButton::toggled, this, &SettingsDialog::updateEnabling);
    connect(db, &QAbstractButton::toggled, this, &SettingsDialog::updateEnabling);

    QVBoxLayout* log = nullptr;
    QGroupBox* logGroup = group(u"GB_log"_s, u"日志选项"_s, log, this);
    check(log, u"CB_logscan"_s, u"扫描操作日志 (大量的详细信息)"_s, &Options::logSearch);
    check(log, u"CB_logoper"_s, u"在文件列表上的操作日志 (删除等)"_s, &Options::logOperations);
    check(log, u"CB_logfile"_s, u"进程和操作日志保存到文件:"_s, &Options::logToFile);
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
    QGroupBox* showGroup = group(u"GB_show"_s, u"显示在列表上的内容"_s, show, this);
    QtBridge::setHint(showGroup, u"勾选你想在列表上看到的内容"_s);
    check(show, u"CB_showfilename"_s, u"快捷方式 (完整路径。文件名和扩展名)"_s, &Options::showFullPathColumn);
    check(show, u"CB_showpath"_s, u"文件路径 (或位置)"_s, &Options::showPathColumn);
    check(show, u"CB_showname"_s, u"文件名称"_s, &Options::showNameColumn);
    check(show, u"CB_showtype"_s, u"文件类型(&T) (扩展名)"_s, &Options::showTypeColumn);
    check(show, u"CB_showsize"_s, u"文件大小"_s, &Options::showSizeColumn);
    check(show, u"CB_showcompressed"_s, u"压缩后大小 (或占用磁盘空间)"_s, &Options::showDiskSizeColumn);
    check(show, u"CB_showmodified"_s, u"修改日期和时间(&D)"_s, &Options::showDateColumn);
    check(show, u"CB_showcrc32"_s, u"文件校验"_s, &Options::showChecksumColumn);
    check(show, u"CB_showattr"_s, u"文件属性"_s, &Options::showAttributesColumn);

    QVBoxLayout* colors = nullptr;
    QGroupBox* colorGroup = group(u"GB_colors"_s, u"颜色选项"_s, colors, this);
    check(colors, u"CB_colorcompr"_s, u"压缩文件或 ZIP 文件 使用颜色显示"_s, &Options::colorCompressed);
    check(colors, u"CB_colorsets"_s, u"在相同组中使用背景颜色显示组文件:"_s, &Options::colorSets);
    QAbstractButton* colorAll = check(colors, u"CB_colorall"_s, u"文件组排序时显示的颜色 (见帮助获取更多信息)"_s,
                                      &Options::colorSetsInAnyOrder);
    check(colors, u"CB_altcolors"_s, u"其它类型排序时使用替代颜色"_s, &Options::alternateColors);
    connect(colorAll, &QAbstractButton::toggled, this, &SettingsDialog::updateEnabling);
    auto* swatches = new QHBoxLayout;
    swatches->setContentsMargins(20, 0, 0, 0);
    for (int i = 0; i < 4; ++i) {
        QPushButton* b = button(u"Psetcolor%1"_s.arg(i + 1), u"# %1"_s.arg(i + 1));
        b->setMinimumWidth(64);
        m_colorButtons[i] = b;
        swatches->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, i] {
            const QColor chosen = QColorDialog::getColor(QtBridge::toColor(m_colors[i]), this);
            if (chosen.isValid()) {
                m_colors[i] = QtBridge::fromColor(chosen);
                showColor(i);
            }
        });
    }
    QPushButton* reset = button(u"B_resetcolors"_s, u"重置"_s);
    connect(reset, &QPushButton::clicked, this, [this] {
        if (!askWarning(u"您确定要改变背景颜色吗？"_s))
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
    QGroupBox* opsGroup = group(u"GB_operations"_s, u"操作设置"_s, ops, this);
    check(ops, u"CB_orphans"_s, u"至少保留一个 (仅从列表中删除它)"_s, &Options::removeOrphans);
    check(ops, u"CB_recycle"_s, u"删除文件到回收站 (更安全，但更慢)"_s, &Options::useTrash);
    check(ops, u"CB_emptyfolders"_s, u"移除在删除/移动文件后变空的文件夹/存档文件"_s, &Options::removeEmptyFolders);
    check(ops, u"CB_advancedsort"_s, u"在第二列上使用高级排序 (更好，但更慢)"_s, &Options::advancedSort);
    check(ops, u"CB_zipinternal"_s, u"使用内部的查看器打开存档文件"_s, &Options::openArchivesInBrowser);
    check(ops, u"CB_showclaimed"_s, u"显示整个操作过程中总共释放的磁盘空间 (在退出时)"_s, &Options::showFreedSpace);
    return page(u"TS_operations"_s, {opsGroup});
}

QWidget* SettingsDialog::buildWarningsPage()
{
    QVBoxLayout* warn = nullptr;
    QGroupBox* warnGroup = group(u"GB_warnings"_s, u"选择警告选项"_s, warn, this);
    check(warn, u"CB_warnopen"_s, u"文件打开时警告"_s, &Options::warnOpen);
    check(warn, u"CB_warnexit"_s, u"退出该程序时警告"_s, &Options::warnExit);
    check(warn, u"CB_warncriteria"_s, u"如果搜索条件非常含糊或找到太多文件时警告"_s, &Options::warnCriteria);
    check(warn, u"CB_warndelete"_s, u"对单个文件删除或移动时警告"_s, &Options::warnDelete);
    check(warn, u"CB_warnmulti"_s, u"对多个文件删除或移动时警告"_s, &Options::warnWholeSet);
    check(warn, u"CB_warnzip"_s, u"从存档文件中删除时警告"_s, &Options::warnArchive);
    check(warn, u"CB_warnreadonly"_s, u"删除或移动只读文件时警告"_s, &Options::warnReadOnly);
    check(warn, u"CB_warnprogram"_s, u"删除或移动程序/系统文件时警告"_s, &Options::warnProgramFiles);

    QVBoxLayout* programs = nullptr;
    QGroupBox* programGroup = group(u"GB_programfiles"_s, u"程序/系统文件类型列表"_s, programs, this);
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
    QGroupBox* viewerGroup = group(u"GB_viewer"_s, u"内置文件查看器选项"_s, viewer, this);
    check(viewer, u"CB_alwaysontop"_s, u"保持查看器窗口总在最上层"_s, &Options::viewerOnTop);
    check(viewer, u"CB_hexdump"_s, u"对不支持的文件类型使用 HEX-转储"_s, &Options::showHexDump);
    auto* autoRow = new QHBoxLayout;
    auto* autoBox = new QVBoxLayout;
    check(autoBox, u"CB_maxautoview"_s, u"自动查看文件只要小于:"_s, &Options::limitAutoView);
    autoRow->addLayout(autoBox);
    QLineEdit* maxView = field(u"Max_autoview"_s, &Options::maxAutoViewText);
    maxView->setMaximumWidth(80);
    autoRow->addWidget(maxView);
    autoRow->addWidget(new QLabel(u"KB"_s));
    autoRow->addStretch();
    viewer->addLayout(autoRow);
    check(viewer, u"CB_zoomsmooth"_s, u"对图像使用平滑缩放"_s, &Options::smoothZoom);
    check(viewer, u"CB_autorotate"_s, u"如果它们包含方向信息就自动旋转图像"_s, &Options::autoRotate);
    check(viewer, u"CB_wordwrap"_s, u"在文本文件中自动换行"_s, &Options::wordWrap);
    check(viewer, u"CB_linenumbers"_s, u"显示行号"_s, &Options::lineNumbers);
    check(viewer, u"CB_urlhilite"_s, u"为互联网链接使用网址高亮"_s, &Options::highlightUrls);
    check(viewer, u"CB_syntaxhilite"_s, u"对相同的文本类型使用语法高亮"_s, &Options::highlightSyntax)
        ->setVisible(false);
    QPushButton* font = button(u"B_viewerfont"_s, u"选择字体..."_s);
    connect(font, &QPushButton::clicked, this, [this] {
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
    auto* box = new QGroupBox(u"辅助程序"_s);
    box->setObjectName(u"GB_tools"_s);
    auto* grid = new QGridLayout(box);
    const QList<std::tuple<const char16_t*, const char16_t*, QString Options::*>> tools = {
        {u"Fbackup", u"备份管理器(&B):", &Options::backupProgram},
        {u"Fburn", u"CD 刻录(&C):", &Options::burnProgram},
        {u"Fexplore", u"文件资源管理器(&F):", &Options::fileManager},
        {u"Fview", u"文件查看器(&V):", &Options::viewerProgram},
        {u"Fedit", u"文本文件编辑器(&T):", &Options::textEditor},
        {u"Fzip", u"存档文件管理(&A):", &Options::archiveProgram}};
    int row = 0;
    for (const auto& [name, caption, member] : tools) {
        const QString control = QString::fromUtf16(name);
        auto* label = new QLabel(QString::fromUtf16(caption));
        QLineEdit* edit = field(control, member);
        label->setBuddy(edit);
        QPushButton* choose = button(u"SB_"_s + control, u"选择程序"_s);
        connect(choose, &QPushButton::clicked, this, [this, edit] { edit->setText(selectProgram(edit->text())); });
        grid->addWidget(label, row, 0);
        grid->addWidget(edit, row, 1);
        grid->addWidget(choose, row, 2);
        ++row;
    }
    return page(u"TS_tools"_s, {box});
}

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
        item->setCheckState(entry.state == CheckItem::Unchecked ? Qt::Unchecked : Qt::Checked);
    }
}

void SettingsDialog::loadControls()
{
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
    updateEnabling();
}

void SettingsDialog::storeControls()
{
    for (const auto& [button, member] : m_checks)
        m_options.*member = button->isChecked();
    for (const auto& [edit, member] : m_fields)
        m_options.*member = edit->text().trimmed();
    m_options.skipFolders = listOf(m_skipFolders);
    m_options.skipFileMasks = listOf(m_skipMasks);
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
    const QString text = color.lightness() > 128 ? u"black"_s : u"white"_s;
    m_colorButtons[index]->setStyleSheet(u"background-color: %1; color: %2;"_s.arg(color.name(), text));
}

void SettingsDialog::updateEnabling()
{
    const auto checked = [this](const QString& name) {
        auto* b = findChild<QAbstractButton*>(name);
        return b && b->isChecked();
    };
    findChild<QPushButton*>(u"B_clearcache"_s)->setEnabled(checked(u"CB_cachecrc"_s));
    findChild<QAbstractButton*>(u"CB_cachedb"_s)->setEnabled(checked(u"CB_cachecrc"_s));
    findChild<QPushButton*>(u"B_dbconn"_s)->setEnabled(checked(u"CB_cachecrc"_s) && checked(u"CB_cachedb"_s));
    findChild<QAbstractButton*>(u"CB_altcolors"_s)->setEnabled(!checked(u"CB_colorall"_s));
}

void SettingsDialog::selectPage(int page)
{
    if (page >= Search && page <= Tools)
        m_pages->setCurrentIndex(page - 1);
}

int SettingsDialog::currentPage() const
{
    return m_pages->currentIndex() + 1;
}

bool SettingsDialog::run(PropertyStore& store)
{
    loadControls();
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
    updateEnabling();
}

void SettingsDialog::keyPressEvent(QKeyEvent* event)
{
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
    const int index = context - 1001;
    return index >= 0 && index < keywords.size() ? keywords[index] : QString();
}

void SettingsDialog::requestHelp(int context)
{
    if (context == 1000)
        context += currentPage();
    const QString keyword = helpKeyword(context);
    if (m_state.cmdlineDebug)
        logDebug(u"Help"_s,
                 u"Command=1  Data=%1 CallHelp=%2"_s.arg(context).arg(keyword.isEmpty() ? u"false"_s : u"true"_s));
    if (!keyword.isEmpty())
        showHelpTopic(keyword);
}

QString SettingsDialog::selectProgram(const QString& current)
{
    QFileDialog dialog(this, u"选择程序"_s, current.isEmpty() ? QString() : QFileInfo(current).absolutePath());
    dialog.setObjectName(u"SelectProgram"_s);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setIconProvider(FileIconProvider::shared());
    dialog.setFileMode(QFileDialog::ExistingFile);
    // Linux programs carry no extension, and the file dialog's permission filter hid every file
    // (it hides readable ones unless asked for them): all files are offered.
    dialog.setNameFilters({u"程序文件 (*)"_s});
    dialog.setFilter(QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot);
    if (!current.isEmpty())
        dialog.selectFile(current);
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
    if (!anyRadio)
        findChild<QAbstractButton*>(u"CB_crcnosave"_s)->setChecked(true);
}

void SettingsDialog::clearCache()
{
    CacheStore& cache = m_cache;
    qint64 n = 0;
    if (cache.inDatabase()) {
        const Result<qint64> rows = cache.database().count();
        n = rows ? *rows : 0;
    } else {
        n = cache.dict().count();
    }
    if (n == 0) {
        showWarning(u"CRC 缓存当前为空！"_s);
        return;
    }
    if (!askWarning(QString::number(n) + u" 个项目当前在 CRC 缓存中。你真的要清除它吗？"_s))
        return;
    if (cache.onDisk())
        cache.dict().clear();
    if (const Result<void> cleared = cache.clearCacheStore(m_state.cacheFilePath); !cleared)
        showError(u"Database error: "_s + cleared.error());
}

void SettingsDialog::editConnection()
{
    auto* field = findChild<QLineEdit*>(u"DB_connect"_s);
    ConnectionDialog dialog(this);
    dialog.setConnection(field->text());
    if (dialog.exec() == QDialog::Accepted)
        field->setText(dialog.connection());
}

void SettingsDialog::testConnection()
{
    const QString text = findChild<QLineEdit*>(u"DB_connect"_s)->text().trimmed();
    if (!CacheDatabase::isConfigured(text)) {
        showError(u"没有定义数据库连接字串！"_s);
        return;
    }
    CacheDatabase probe;
    setStatusText(u"正在连接到数据库 ..."_s);
    const Result<void> connected = probe.open(text);
    setStatusText(QString());
    if (connected)
        showInfo(u"连接数据库成功！"_s);
    else
        showError(u"无法连接到数据库！\r\n原因: "_s + connected.error());
}
