/*
 * Shows one file at a time in a top-level window, in whichever of four stacked views suits it: a
 * scaled picture, an RTF document, a table of archive members, or plain text or a hex dump, with a
 * blank page when nothing is open. viewFile is the entry point: unless the same content is already
 * on show, it clears the window and tries the stages ViewerContent lists for the path until one
 * takes the file, then sets the buttons, title and status panels. m_shown records which view is
 * current, and zoom, fit, copy, rotate and select-all all branch on it. m_picture holds the whole
 * image at full resolution, and renderPicture scales it into the label at m_zoom, or at the
 * window-fitting scale while m_fit is set. Window placement is saved to and restored from a
 * property store only for the same pixels per inch.
 */
#include "viewers/FileViewer.h"

#include "common/FileName.h"
#include "common/Formats.h"
#include "common/PathAccess.h"
#include "common/Prompter.h"
#include "common/Text.h"
#include "engine/Filters.h"
#include "log/Log.h"
#include "options/Options.h"
#include "options/PropertyCodec.h"
#include "viewers/ArchiveListing.h"
#include "viewers/RtfReader.h"
#include "viewers/TextView.h"
#include "viewers/ViewerContent.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStringDecoder>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>
#include <QWheelEvent>

using namespace Qt::StringLiterals;

namespace {

// Decodes the whole buffer as UTF-8 when it decodes without error; otherwise the whole buffer goes
// to the code-page fallbacks, not just the bad bytes.
QString decodedText(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    // Text from Chinese Windows, else a Western code page that takes every byte.
    if (const std::optional<QString> chinese = decodeCodePage(bytes, "CP936"))
        return *chinese;
    // Latin-1 is used only when the CP1252 decoding gives nothing, and it maps each byte to one
    // character, so this step cannot fail.
    return decodeCodePage(bytes, "CP1252").value_or(QString::fromLatin1(bytes));
}

// The picture as the file's orientation asks: mirrored, flipped, then turned a quarter
// clockwise, each when the reader says so (orientation 6 turns clockwise, 8 the other way).
QImage oriented(const QImage& image, QImageIOHandler::Transformations how)
{
    // In Qt the 180 case sets both Mirror and Flip, and the 270 case sets Mirror, Flip and
    // Rotate90, so applying the three steps in this order turns the picture a half or three
    // quarters as well.
    QImage result = image;
    if (how & QImageIOHandler::TransformationMirror)
        result = result.mirrored(true, false);
    if (how & QImageIOHandler::TransformationFlip)
        result = result.mirrored(false, true);
    if (how & QImageIOHandler::TransformationRotate90)
        result = result.transformed(QTransform().rotate(90));
    return result;
}

} // namespace

// The Qt::Window flag makes the viewer a separate top-level window even though it has a parent;
// the views created without a parent are reparented when they are added to the stack.
FileViewer::FileViewer(Options& options, QWidget* parent)
    : QWidget(parent, Qt::Window), m_options(options), m_toolbar(new QToolBar(this)), m_views(new QStackedWidget(this)),
      m_pictureArea(new QScrollArea), m_pictureLabel(new QLabel), m_richView(new QTextEdit),
      m_zipView(new QTableWidget), m_textView(new TextView)
{
    setObjectName(u"TFileViewer"_s);
    setWindowTitle(Text::tr("文件查看器"));
    setMinimumSize(300, 200);
    // Scales the starting size with the font, for example an average character width of 7 px and a
    // line height of 16 px give 770 by 480.
    resize(std::max(640, fontMetrics().averageCharWidth() * 110), std::max(480, fontMetrics().height() * 30));

    // The toolbar, views and status panels must exist before buildMenus and updateUserInterface,
    // which use them.
    buildToolbar();
    buildViews();
    QStatusBar* status = buildStatusBar();
    m_captions = new QWidget;
    m_captions->setObjectName(u"BesideCaptions"_s);
    auto* captions = new QHBoxLayout(m_captions);
    captions->setContentsMargins(6, 4, 6, 4);
    // Caption 0 describes the picture being viewed and caption 1 the picture shown beside it; both
    // stay hidden until showBeside fills them.
    for (int i = 0; i < 2; ++i) {
        m_caption[i] = new QLabel;
        m_caption[i]->setObjectName(i == 0 ? u"ViewedCaption"_s : u"KeptCaption"_s);
        m_caption[i]->setAlignment(Qt::AlignCenter);
        m_caption[i]->setWordWrap(true);
        captions->addWidget(m_caption[i], 1);
    }
    m_captions->hide();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_toolbar);
    layout->addWidget(m_captions);
    layout->addWidget(m_views, 1);
    layout->addWidget(status);

    buildMenus();
    updateUserInterface();
    // The clamped size is what fitToWindow returns text to, replacing the unclamped value
    // updateUserInterface has just stored.
    m_baseFontSize = std::clamp(m_textView->font().pointSize(), 6, 32);
    // Starts on the blank page with every file action disabled until a file is viewed.
    clearViewer();
}

void FileViewer::buildToolbar()
{
    m_toolbar->setObjectName(u"FV_toolbar"_s);
    m_toolbar->setIconSize(QSize(16, 16));
    m_toolbar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_open = addButton(u"TB_open"_s, Text::tr("打开"), Text::tr("打开文件"), u"open"_s);
    QAction* previous = addButton(u"TB_openprev"_s, Text::tr("上一个"), QString());
    QAction* next = addButton(u"TB_opennext"_s, Text::tr("下一个"), QString());
    previous->setVisible(false);
    next->setVisible(false);
    m_launch = addButton(u"TB_launch"_s, Text::tr("运行"), Text::tr("使用默认应用程序运行文件"), u"view"_s);
    m_properties = addButton(u"TB_properties"_s, Text::tr("属性", "button"), Text::tr("显示文件属性"), u"properties"_s);
    m_close = addButton(u"TB_close"_s, Text::tr("关闭"), Text::tr("关闭文件"), u"clear"_s);
    m_copy = addButton(u"TB_copy"_s, Text::tr("复制"), Text::tr("复制到剪贴板"), u"copy"_s);
    m_toolbar->addSeparator();
    m_zoomOut = addButton(u"TB_zoomout"_s, Text::tr("缩小"), Text::tr("缩小"));
    m_fitAction = addButton(u"TB_shrinkscreen"_s, Text::tr("适合"), Text::tr("缩放到屏幕"));
    m_zoomIn = addButton(u"TB_zoomin"_s, Text::tr("放大"), Text::tr("放大"));
    m_rotate = addButton(u"TB_rotate"_s, u"↻"_s, Text::tr("顺时针旋转 90°"));
    m_rotateCounter = addButton(u"TB_rotatecounter"_s, u"↺"_s, Text::tr("逆时针旋转 90°"));
    m_toolbar->addSeparator();
    QAction* settings = addButton(u"TB_settings"_s, Text::tr("设置"), Text::tr("查看器设置"), u"settings"_s);
    QAction* closeWindowButton = addButton(u"TB_closewindow"_s, Text::tr("关闭窗口"), Text::tr("关闭窗口"));

    connect(m_open, &QAction::triggered, this, [this] {
        // The dialog opens in the current file's folder, or in its own default folder when nothing
        // is open.
        QFileDialog dialog(this, Text::tr("选择要查看的文件"),
                           m_path.isEmpty() ? QString() : QFileInfo(m_path).absolutePath());
        dialog.setObjectName(u"OpenDialog"_s);
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setNameFilters({Text::tr("所有文件 (*)"), Text::tr("文本文件 (*.txt)"),
                               Text::tr("网页 (*.htm *.html *.php)"), Text::tr("程序文件 (*.exe *.com *.dll)"),
                               Text::tr("图像文件 (*.jpg *.jpeg *.bmp *.gif *.tif *.png)")});
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            viewFile(dialog.selectedFiles().first());
    });
    connect(m_launch, &QAction::triggered, this, &FileViewer::launch);
    // The viewer shows no properties itself; it only passes the path on to whoever listens, and
    // only when a file is open.
    connect(m_properties, &QAction::triggered, this, [this] {
        if (!m_path.isEmpty())
            emit propertiesRequested(m_path);
    });
    connect(m_close, &QAction::triggered, this, &FileViewer::clearViewer);
    connect(m_copy, &QAction::triggered, this, &FileViewer::copyToClipboard);
    connect(m_zoomOut, &QAction::triggered, this, &FileViewer::zoomOut);
    connect(m_zoomIn, &QAction::triggered, this, &FileViewer::zoomIn);
    connect(m_fitAction, &QAction::triggered, this, &FileViewer::fitToWindow);
    connect(m_rotate, &QAction::triggered, this, [this] { rotate(true); });
    connect(m_rotateCounter, &QAction::triggered, this, [this] { rotate(false); });
    connect(settings, &QAction::triggered, this, &FileViewer::settingsRequested);
    connect(closeWindowButton, &QAction::triggered, this, &FileViewer::closeWindow);
}

void FileViewer::buildViews()
{
    m_pictureArea->setObjectName(u"PictureView"_s);
    m_pictureArea->setAlignment(Qt::AlignCenter);
    m_pictureArea->setWidget(m_pictureLabel);
    // The filter on the viewport is what lets Ctrl and the wheel zoom; see eventFilter.
    m_pictureArea->viewport()->installEventFilter(this);
    m_richView->setObjectName(u"RichView"_s);
    m_richView->setReadOnly(true);
    m_richView->setAcceptRichText(true);
    m_zipView->setObjectName(u"ZipView"_s);
    m_zipView->setColumnCount(9);
    m_zipView->setHorizontalHeaderLabels({Text::tr("文件名称"), Text::tr("类型"), Text::tr("日期"), Text::tr("大小"),
                                          Text::tr("压缩包"), Text::tr("压缩率"), u"  CRC"_s, Text::tr("属性"),
                                          Text::tr("路径")});
    m_zipView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_zipView->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_zipView->verticalHeader()->hide();
    m_zipView->setWordWrap(false);
    // showArchive switches sorting off while it fills the rows and back on afterwards.
    m_zipView->setSortingEnabled(true);
    for (const auto& [column, width] :
         QList<std::pair<int, int>>{{0, 200}, {1, 60}, {2, 120}, {5, 50}, {7, 60}, {8, 250}})
        m_zipView->setColumnWidth(column, width);
    m_textView->setObjectName(u"TextView"_s);
    // The blank page must stay last in the stack: showOnly(Shown::None) selects it by index.
    for (QWidget* view : {static_cast<QWidget*>(m_pictureArea), static_cast<QWidget*>(m_richView),
                          static_cast<QWidget*>(m_zipView), static_cast<QWidget*>(m_textView)})
        m_views->addWidget(view);
    m_views->addWidget(new QWidget); // nothing on show
}

QStatusBar* FileViewer::buildStatusBar()
{
    auto* status = new QStatusBar(this);
    status->setObjectName(u"StatusBar"_s);
    status->setSizeGripEnabled(true);
    // Panel 0 holds the line, pixel or item count, panel 1 the zoom percentage, and panel 2, the
    // only one that stretches, the size and date.
    const int widths[3] = {110, 70, 50};
    for (int i = 0; i < 3; ++i) {
        m_status[i] = new QLabel;
        m_status[i]->setObjectName(u"Panel%1"_s.arg(i));
        m_status[i]->setMinimumWidth(widths[i]);
        status->addWidget(m_status[i], i == 2 ? 1 : 0);
    }
    return status;
}

// The toolbar button gets the same object name as its action, so either can be found by name;
// without an icon the button shows text only.
QAction* FileViewer::addButton(const QString& name, const QString& text, const QString& hint, const QString& icon)
{
    QAction* action = m_toolbar->addAction(text);
    action->setObjectName(name);
    if (!icon.isEmpty())
        action->setIcon(QIcon(u":/icons/16/"_s + icon + u".png"_s));
    if (!hint.isEmpty())
        action->setToolTip(hint);
    if (QWidget* button = m_toolbar->widgetForAction(action))
        button->setObjectName(name);
    return action;
}

void FileViewer::buildMenus()
{
    // Each key once in the window: the picture menu repeats some of the text menu's.
    auto windowKeys = std::make_shared<QSet<QString>>();
    // The set sits behind a shared pointer so each copy of the lambda adds to the same set.
    const auto item = [this, windowKeys](QMenu* menu, const QString& name, const QString& text, const QString& keys,
                                         const std::function<void()>& slot) {
        QAction* action = menu->addAction(text);
        action->setObjectName(name);
        if (!keys.isEmpty()) {
            action->setShortcut(QKeySequence(keys));
            // The keys work in the window, not only while the menu is open.
            action->setShortcutContext(Qt::WindowShortcut);
            // Alt+P, Ctrl+W and Ctrl+C appear in both menus, but only the first action with each
            // key is added to the window. Qt treats two window shortcuts with the same key as
            // ambiguous and fires neither.
            if (!windowKeys->contains(keys)) {
                windowKeys->insert(keys);
                addAction(action);
            }
        }
        // With this as the context object, the connection ends when the viewer is destroyed.
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    m_textMenu = new QMenu(this);
    m_textMenu->setObjectName(u"FP_popup"_s);
    QAction* launchItem = item(m_textMenu, u"FP_launch"_s, Text::tr("运行文件(&L)..."), {}, [this] { this->launch(); });
    QAction* properties =
        item(m_textMenu, u"FP_properties"_s, Text::tr("属性..."), u"Alt+P"_s, [this] { m_properties->trigger(); });
    item(m_textMenu, u"FP_close"_s, Text::tr("关闭(&C)"), u"Ctrl+W"_s, [this] { clearViewer(); });
    m_textMenu->addSeparator();
    item(m_textMenu, u"FP_selectall"_s, Text::tr("全部选择(&A)"), u"Ctrl+A"_s, [this] {
        if (m_shown == Shown::RichText)
            m_richView->selectAll();
        else
            m_textView->selectAll();
    });
    item(m_textMenu, u"FP_copy"_s, Text::tr("复制到剪贴板(&C)"), u"Ctrl+C"_s, [this] { copyToClipboard(); });
    m_textMenu->addSeparator();
    item(m_textMenu, u"FP_settings"_s, Text::tr("设置(&S)..."), {}, [this] { emit settingsRequested(); });
    // Launch and properties are re-enabled or disabled each time the menu opens, from whether a
    // file is open.
    connect(m_textMenu, &QMenu::aboutToShow, this, [this, launchItem, properties] {
        launchItem->setEnabled(!m_path.isEmpty());
        properties->setEnabled(!m_path.isEmpty());
    });

    m_pictureMenu = new QMenu(this);
    m_pictureMenu->setObjectName(u"FP_popup_pictures"_s);
    item(m_pictureMenu, u"FP_launch2"_s, Text::tr("运行文件(&L)..."), {}, [this] { this->launch(); });
    item(m_pictureMenu, u"FP_properties2"_s, Text::tr("属性(&P)..."), u"Alt+P"_s, [this] { m_properties->trigger(); });
    item(m_pictureMenu, u"FP_close2"_s, Text::tr("关闭(&C)"), u"Ctrl+W"_s, [this] { clearViewer(); });
    m_pictureMenu->addSeparator();
    item(m_pictureMenu, u"FP_copy2"_s, Text::tr("复制到剪贴板(&C)"), u"Ctrl+C"_s, [this] { copyToClipboard(); });
    m_pictureMenu->addSeparator();
    item(m_pictureMenu, u"FP_zoomin"_s, Text::tr("放大(&I)"), u"Ctrl+["_s, [this] { zoomIn(); });
    item(m_pictureMenu, u"FP_zoomout"_s, Text::tr("缩小(&O)"), u"Ctrl+/"_s, [this] { zoomOut(); });
    item(m_pictureMenu, u"FP_shrinkscreen"_s, Text::tr("缩放到屏幕(&S)"), {}, [this] { fitToWindow(); });
    item(m_pictureMenu, u"FP_rotate"_s, Text::tr("顺时针旋转 90°(&R)"), {}, [this] { rotate(true); });
    item(m_pictureMenu, u"FP_rotatecounter"_s, Text::tr("逆时针旋转 90°"), {}, [this] { rotate(false); });
    m_pictureMenu->addSeparator();
    item(m_pictureMenu, u"FP_settings2"_s, Text::tr("设置(&S)..."), u"Ctrl+S"_s, [this] { emit settingsRequested(); });

    // The two text views share the text menu and the picture area has the picture menu; the
    // archive table has no context menu.
    for (QWidget* view : {static_cast<QWidget*>(m_richView), static_cast<QWidget*>(m_textView)}) {
        view->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(view, &QWidget::customContextMenuRequested, this,
                [this, view](const QPoint& at) { m_textMenu->exec(view->mapToGlobal(at)); });
    }
    m_pictureArea->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_pictureArea, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { m_pictureMenu->exec(m_pictureArea->mapToGlobal(at)); });
}

// Resets all per-file state and leaves only open, settings and close-window usable.
void FileViewer::clearViewer()
{
    setWindowTitle(u"File viewer"_s);
    m_path.clear();
    m_key.clear();
    m_size = 0;
    m_hexDump = false;
    m_richView->clear();
    m_textView->clear();
    m_picture = QImage();
    m_pictureLabel->clear();
    m_besidePath.clear();
    m_captions->hide();
    m_zipView->setRowCount(0);
    showOnly(Shown::None);
    // Each of these stays disabled until updateButtons runs at the end of viewFile.
    for (QAction* a :
         {m_launch, m_properties, m_close, m_copy, m_zoomOut, m_fitAction, m_zoomIn, m_rotate, m_rotateCounter})
        a->setEnabled(false);
    for (QLabel* panel : m_status)
        panel->clear();
}

void FileViewer::closeWindow()
{
    clearViewer();
    close();
}

void FileViewer::viewFile(const QString& path, const QString& key, int64_t size, const PictureBeside& beside)
{
    // Counts as the same only when sameContent accepts the key and size, something is shown, and
    // the side-by-side request is unchanged. In that case nothing is reloaded: only the status,
    // path, title and fit are refreshed.
    const bool same =
        ViewerContent::sameContent(m_key, m_size, key, size) && m_shown != Shown::None && beside == m_beside;
    if (!same)
        clearViewer();
    // Checked after clearing, so a missing file leaves the blank page and the buttons disabled.
    if (!existsAt(path)) {
        showError(Text::tr("文件不存在！") + u"\r\n\n"_s + displayName(path));
        return;
    }
    const QFileInfo info(path);
    const QDateTime modified = info.lastModified();
    // A size of 0 means the caller did not know it, so the file's own size is used for the limit
    // and the status.
    if (size == 0)
        size = info.size();
    for (QLabel* panel : m_status)
        panel->clear();
    m_key = key;
    m_size = size;
    m_beside = beside;

    if (!same) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // An empty limit means there is no limit. A file over the limit gets a note in the text
        // view and is never read.
        if (const auto limit = m_options.autoViewLimitBytes(); limit && size > *limit) {
            m_textView->setPlainText(Text::tr("此文件太大，无法用查看器查看 (见设置)"));
            showOnly(Shown::Text);
        } else {
            bool done = false;
            // The stages run in the order ViewerContent gives. A Picture or Archive stage can fail
            // and let the next stage try, while RichText and Text always finish the search.
            for (const ViewerContent::Stage stage : ViewerContent::stagesFor(path)) {
                if (done)
                    break;
                switch (stage) {
                case ViewerContent::Stage::Picture:
                    done = showPicture(path);
                    // The comparison is drawn only after the picture itself was shown; if
                    // showBeside fails, the single picture stays.
                    if (done && !beside.path.isEmpty())
                        showBeside(path, beside);
                    break;
                case ViewerContent::Stage::RichText:
                    showRichText(path);
                    done = true;
                    break;
                case ViewerContent::Stage::Archive:
                    done = showArchive(path);
                    break;
                case ViewerContent::Stage::Text:
                    showText(path);
                    done = true;
                    break;
                }
            }
        }
        QApplication::restoreOverrideCursor();
    }
    // Runs after the stage loop, so the buttons match the view the file ended up in.
    updateButtons();
    m_path = path;
    setWindowTitle(displayName(path) + (m_shown == Shown::Archive ? Text::tr(" (文件列表)")
                                        : besideShown()           ? Text::tr(" (并排比较)")
                                                                  : QString()));
    // For a picture this fits it to the window; for text it returns the font to the base size.
    fitToWindow();
    if (isMinimized())
        showNormal();
    if (m_shown == Shown::Text && !m_hexDump) {
        // A last line break ends the last line; it starts none.
        const int lines = m_textView->blockCount() -
                          (m_textView->document()->lastBlock().text().isEmpty() && m_textView->blockCount() > 1);
        m_status[0]->setText(Text::tr("行: ") + formatCount(lines) + u"   "_s);
    } else if (m_shown == Shown::Picture)
        m_status[0]->setText(u" "_s + formatCount(m_viewedPixels.width()) + u" x "_s +
                             formatCount(m_viewedPixels.height()) + u" "_s + Text::tr(" 像素"));
    else if (m_shown == Shown::Archive)
        m_status[0]->setText(formatCount(m_zipView->rowCount()) + u" items"_s);
    // Shows the size passed by the caller when one was given, not necessarily the size on disk.
    m_status[2]->setText(u" "_s + Text::tr("文件大小: ") + formatSize(size) + u"   "_s + dateText(modified));
}

// Returns a null image when the file cannot be opened or decoded.
QImage FileViewer::readPicture(const QString& path) const
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QImage();
    QImageReader reader(&file);
    // The file's orientation is followed only when the option says so, and then as it says.
    reader.setAutoTransform(false);
    // The transformation is taken before read() and applied by hand below, because automatic
    // transformation is switched off.
    const QImageIOHandler::Transformations how = reader.transformation();
    const QImage image = reader.read();
    // A null image is returned as it is; orientation is applied only when autoRotate is set.
    return image.isNull() || !m_options.autoRotate ? image : oriented(image, how);
}

// Sets m_fit so each new picture opens fitted; the actual scaling happens later in renderPicture,
// which viewFile reaches through fitToWindow.
bool FileViewer::showPicture(const QString& path)
{
    const QImage image = readPicture(path);
    if (image.isNull())
        return false;
    m_picture = image;
    // Keeps the file's own pixel size, which the status panel and caption show even after
    // showBeside replaces m_picture with the pair.
    m_viewedPixels = image.size();
    m_fit = true;
    showOnly(Shown::Picture);
    return true;
}

// Returns false and leaves m_picture untouched when the other file is missing or cannot be read.
bool FileViewer::showBeside(const QString& path, const PictureBeside& beside)
{
    const QImage kept = existsAt(beside.path) ? readPicture(beside.path) : QImage();
    if (kept.isNull())
        return false;
    // Both at the height of the taller, so that a copy made smaller is seen at the same scale,
    // with a gap of the window's colour between them.
    const int height = std::max(m_picture.height(), kept.height());
    const auto atHeight = [height](const QImage& image) {
        return image.height() == height ? image : image.scaledToHeight(height, Qt::SmoothTransformation);
    };
    const QImage left = atHeight(m_picture);
    const QImage right = atHeight(kept);
    // For example, pictures 4000 and 1000 px high give a height of 4000, the smaller one scaled up
    // to it, and a gap of max(8, 80) = 80 px.
    const int gap = std::max(8, height / 50);
    QImage both(left.width() + gap + right.width(), height, QImage::Format_ARGB32_Premultiplied);
    // Both halves have the full height, so the fill shows only in the gap.
    both.fill(palette().color(QPalette::Window));
    QPainter painter(&both);
    painter.drawImage(0, 0, left);
    painter.drawImage(left.width() + gap, 0, right);
    painter.end();
    m_picture = both;
    m_besidePath = beside.path;
    const auto sizeText = [](const QSize& pixels, int64_t bytes) {
        return formatCount(pixels.width()) + u" x "_s + formatCount(pixels.height()) + Text::tr(" 像素") + u", "_s +
               formatSize(bytes);
    };
    QString viewed = Text::tr("此图片: ") + sizeText(m_viewedPixels, QFileInfo(path).size());
    // A negative similarity means there is none to show.
    if (beside.similarity >= 0)
        viewed += u", "_s + Text::tr("相似度: %1%").arg(beside.similarity);
    m_caption[0]->setText(viewed + u"\n"_s + displayName(path));
    // The kept flag decides whether the right-hand picture is labelled as the kept one or as one
    // of the same group.
    m_caption[1]->setText((beside.kept ? Text::tr("保留的图片: ") : Text::tr("同组的图片: ")) +
                          sizeText(kept.size(), QFileInfo(beside.path).size()) + u"\n"_s + displayName(beside.path));
    m_captions->show();
    return true;
}

QStringList FileViewer::besideCaptions() const
{
    // Returns an empty list when no pair is on show.
    return besideShown() ? QStringList{m_caption[0]->text(), m_caption[1]->text()} : QStringList();
}

void FileViewer::showRichText(const QString& path)
{
    QFile file(path);
    // Never more than the size limit allows: the reader holds the whole document.
    const QByteArray rtf = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    m_richView->setHtml(rtfToHtml(rtf));
    m_richView->setLineWrapMode(m_options.wordWrap ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
    showOnly(Shown::RichText);
}

bool FileViewer::showArchive(const QString& path)
{
    const ArchiveListing listing = listArchive(path);
    // An unrecognised file returns false so the next stage can try it.
    if (!listing.recognised)
        return false;
    // A QTableWidget with sorting on re-sorts as items are set, which would move rows while this
    // loop is filling them by index.
    m_zipView->setSortingEnabled(false);
    m_zipView->setRowCount(int(listing.entries.size()));
    const auto cell = [this](int row, int column, const QString& text, bool right = false) {
        auto* item = new QTableWidgetItem(text);
        if (right)
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_zipView->setItem(row, column, item);
    };
    for (int row = 0; row < listing.entries.size(); ++row) {
        const ArchiveEntry& e = listing.entries[row];
        cell(row, 0, displayName(e.name));
        cell(row, 1, e.type);
        cell(row, 2, dateText(e.modified));
        cell(row, 3, formatCount(e.size), true);
        // Formats with no packed size leave both the packed column and the ratio column blank.
        cell(row, 4, e.packed ? formatCount(*e.packed) : QString(), true);
        cell(row, 5, e.packed ? formatRatio(e.size, *e.packed) : QString(), true);
        // Eight digits always, a CRC of 0 too: the list shows what the archive records.
        cell(row, 6, e.crc ? u" "_s + u"%1"_s.arg(*e.crc, 8, 16, QChar(u'0')).toUpper() : QString());
        cell(row, 7, e.attributes);
        cell(row, 8, displayName(e.folder));
    }
    m_zipView->setSortingEnabled(true);
    // Starts sorted by the date column, in descending order.
    m_zipView->sortByColumn(2, Qt::DescendingOrder);
    // Dates, sizes and checksums whole, at any font.
    if (listing.entries.size() <= 5000) {
        for (int column : {2, 3, 4, 5, 6})
            m_zipView->resizeColumnToContents(column);
    }
    showOnly(Shown::Archive);
    return true;
}

void FileViewer::showText(const QString& path)
{
    m_textView->clear();
    // There are three outcomes: decoded text, a hex dump when the option allows one, or a note
    // that the format is not supported.
    if (ViewerContent::isTextFile(path)) {
        // A dump before switched wrapping off; text follows the option again.
        m_textView->setLineWrapMode(m_options.wordWrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
        QFile file(path);
        m_textView->setPlainText(file.open(QIODevice::ReadOnly) ? decodedText(file.readAll()) : QString());
    } else if (m_options.showHexDump) {
        m_textView->setPlainText(ViewerContent::hexDump(path).join(u'\n'));
        // m_hexDump stays set until clearViewer, so updateUserInterface keeps wrapping off for the
        // dump.
        m_hexDump = true;
        m_textView->setLineWrapMode(QPlainTextEdit::NoWrap);
    } else {
        m_textView->setPlainText(Text::tr("查看器不支持此文件格式"));
    }
    showOnly(Shown::Text);
}

// Only switches the page and records m_shown; rendering and buttons are left to the callers.
void FileViewer::showOnly(Shown shown)
{
    m_shown = shown;
    switch (shown) {
    case Shown::Picture:
        m_views->setCurrentWidget(m_pictureArea);
        break;
    case Shown::RichText:
        m_views->setCurrentWidget(m_richView);
        break;
    case Shown::Archive:
        m_views->setCurrentWidget(m_zipView);
        break;
    case Shown::Text:
        m_views->setCurrentWidget(m_textView);
        break;
    case Shown::None:
        m_views->setCurrentIndex(m_views->count() - 1);
        break;
    }
}

void FileViewer::updateButtons()
{
    const bool picture = m_shown == Shown::Picture;
    const bool archive = m_shown == Shown::Archive;
    // Launch, properties and close are enabled whenever viewFile gets this far, because a missing
    // file returns before this point.
    for (QAction* a : {m_launch, m_properties, m_close})
        a->setEnabled(true);
    // Only the archive table loses copy and zoom, since copyToClipboard and zoomStep do nothing
    // for it.
    for (QAction* a : {m_copy, m_zoomOut, m_fitAction, m_zoomIn})
        a->setEnabled(!archive);
    // Two pictures side by side would turn as one: no turning then.
    m_rotate->setEnabled(picture && !besideShown());
    m_rotateCounter->setEnabled(picture && !besideShown());
}

// Runs at construction and on every show, and applies the current options to views already showing
// a file.
void FileViewer::updateUserInterface()
{
    m_baseFontSize = m_textView->font().pointSize();
    m_richView->setLineWrapMode(m_options.wordWrap ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
    m_textView->setLineWrapMode(m_options.wordWrap && !m_hexDump ? QPlainTextEdit::WidgetWidth
                                                                 : QPlainTextEdit::NoWrap);
    m_textView->setLineNumbers(m_options.lineNumbers);
    m_textView->setLinkHighlighting(m_options.highlightUrls);
    // Kept above the main window as a tool window of it, not above every window: the boxes
    // it opens, and the main window's, are not hidden under it.
    const bool onTop = m_options.viewerOnTop;
    // The flags are changed only when the mode differs, because setWindowFlags hides the window; a
    // window that was visible is shown again.
    if ((windowType() == Qt::Tool) != onTop) {
        const bool visible = isVisible();
        setWindowFlags((windowFlags() & ~Qt::WindowType_Mask) | (onTop ? Qt::Tool : Qt::Window));
        if (visible)
            show();
    }
    // Re-renders so a changed smooth-zoom option takes effect on a picture already on show.
    renderPicture();
}

void FileViewer::setTextFont(const QFont& font)
{
    // Setting the same font again does not reset the base size.
    if (font == m_textView->font())
        return;
    m_textView->setFont(font);
    m_baseFontSize = std::clamp(font.pointSize(), 6, 32);
}

// Leaves m_baseFontSize alone, so fitToWindow can return to the size from before zooming.
void FileViewer::setTextSize(int size)
{
    QFont font = m_textView->font();
    font.setPointSize(size);
    m_textView->setFont(font);
    // A document keeps its own faces: only its size follows.
    QFont rich = m_richView->font();
    rich.setPointSize(size);
    m_richView->setFont(rich);
}

QString FileViewer::statusText(int panel) const
{
    // Panels outside 0 to 2 give empty text.
    return panel >= 0 && panel < 3 ? m_status[panel]->text() : QString();
}

QString FileViewer::text() const
{
    // Any view other than rich text reports the text view's content, which may be empty or a note.
    return m_shown == Shown::RichText ? m_richView->toPlainText() : m_textView->toPlainText();
}

int FileViewer::textFontSize() const
{
    return m_textView->font().pointSize();
}

// m_fit is not cleared here; while it is set, renderPicture replaces this value with the fitting
// scale, so zoomStep clears it first.
void FileViewer::setZoom(int percent)
{
    m_zoom = percent;
    renderPicture();
}

void FileViewer::renderPicture()
{
    // Any view other than a picture empties the zoom panel and renders nothing.
    if (m_shown != Shown::Picture || m_picture.isNull()) {
        m_status[1]->clear();
        return;
    }
    if (m_fit) {
        const QSize room = m_pictureArea->maximumViewportSize();
        // Shrunk to the window, never enlarged.
        const double scale =
            std::min({1.0, double(room.width()) / m_picture.width(), double(room.height()) / m_picture.height()});
        // For example, a 2000 by 1000 picture in an 800 by 600 viewport gives min(1, 0.4, 0.6) =
        // 0.4, so 40%. Rounding down keeps the fitted picture inside, and the result is never
        // below 1%.
        m_zoom = std::max(1, int(std::floor(scale * 100)));
    }
    // Integer division, at least 1 px per side: 40% of 2000 by 1000 gives 800 by 400.
    const QSize size(std::max(1, m_picture.width() * m_zoom / 100), std::max(1, m_picture.height() * m_zoom / 100));
    // Smooth scaling only where it helps: below double size and off whole multiples.
    const bool smooth = m_options.smoothZoom && m_zoom % 100 != 0 && m_zoom <= 200;
    m_pictureLabel->setPixmap(QPixmap::fromImage(
        m_picture.scaled(size, Qt::IgnoreAspectRatio, smooth ? Qt::SmoothTransformation : Qt::FastTransformation)));
    m_pictureLabel->resize(size);
    m_status[1]->setText(QString::number(m_zoom) + u'%');
}

void FileViewer::zoomIn()
{
    zoomStep(true);
}

void FileViewer::zoomOut()
{
    zoomStep(false);
}

// An archive or the blank page does not react to zoom.
void FileViewer::zoomStep(bool in)
{
    // A picture zooms; text takes the next font size.
    if (m_shown == Shown::Picture) {
        m_fit = false;
        setZoom(in ? ViewerContent::zoomIn(m_zoom) : ViewerContent::zoomOut(m_zoom));
    } else if (m_shown == Shown::Text || m_shown == Shown::RichText) {
        const int size = textFontSize();
        setTextSize(in ? ViewerContent::fontLarger(size) : ViewerContent::fontSmaller(size));
    }
}

void FileViewer::fitToWindow()
{
    if (m_shown == Shown::Picture) {
        m_fit = true;
        renderPicture();
    } else {
        // Anything other than a picture gets the text font back at its base size, even when no
        // text is shown.
        setTextSize(m_baseFontSize);
    }
}

void FileViewer::rotate(bool clockwise)
{
    if (m_shown != Shown::Picture)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Turns the stored full-size image, so turns add up and zoom or fitting is worked out again on
    // the new shape.
    m_picture = m_picture.transformed(QTransform().rotate(clockwise ? 90 : -90));
    renderPicture();
    m_status[0]->setText(u" "_s + formatCount(m_picture.width()) + u" x "_s + formatCount(m_picture.height()) + u" "_s +
                         Text::tr(" 像素"));
    QApplication::restoreOverrideCursor();
}

void FileViewer::copyToClipboard()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    switch (m_shown) {
    case Shown::Picture:
        // A side-by-side pair is copied as the single combined image.
        clipboard->setImage(m_picture);
        break;
    case Shown::RichText:
        // Copies the selection when there is one, otherwise the whole text as plain text.
        if (m_richView->textCursor().hasSelection())
            m_richView->copy();
        else
            clipboard->setText(m_richView->toPlainText());
        break;
    case Shown::Text:
        if (m_textView->textCursor().hasSelection())
            m_textView->copy();
        else
            clipboard->setText(m_textView->toPlainText());
        break;
    default:
        break;
    }
}

void FileViewer::launch()
{
    if (m_path.isEmpty())
        return;
    // With the warning option on, nothing opens unless the user confirms.
    if (m_options.warnOpen && !askWarning(displayName(m_path) + u"\r\n\n"_s + Text::tr("你要打开此文件？")))
        return;
    // The opening is logged before the desktop is asked to open the file.
    logOperation(Text::tr("打开"), m_path);
    // Opened as a document by the desktop, never run, whatever its execute bit says.
    QDesktopServices::openUrl(QUrl::fromLocalFile(m_path));
}

void FileViewer::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Only a fitted picture follows the window size; a chosen zoom stays as it is.
    if (m_fit)
        renderPicture();
}

QRect FileViewer::placement() const
{
    // Stays an invalid rectangle until place or the first show with a parent marks the window as
    // placed, so savePlacement writes nothing before then.
    return m_placed ? geometry() : QRect();
}

void FileViewer::place(const QRect& geometry)
{
    setGeometry(geometry);
    m_placed = true;
}

void FileViewer::savePlacement(PropertyStore& store, int pixelsPerInch) const
{
    if (!placement().isValid())
        return;
    WindowPlacement stored;
    stored.normalRect = placement();
    stored.pixelsPerInch = pixelsPerInch;
    PropertyCodec::writePlacement(store, Sections::fileViewer, stored);
}

void FileViewer::restorePlacement(const PropertyStore& store, int pixelsPerInch)
{
    WindowPlacement stored;
    PropertyCodec::readPlacement(store, Sections::fileViewer, stored);
    // A geometry saved at a different pixels-per-inch, or an invalid one, is ignored, and the
    // window keeps its current geometry.
    if (stored.pixelsPerInch == pixelsPerInch && stored.normalRect.isValid())
        place(stored.normalRect);
}

void FileViewer::showEvent(QShowEvent* event)
{
    // The first time, centred on the main window.
    if (!m_placed && parentWidget()) {
        // Marking the window as placed here stops later shows from re-centring it, and lets its
        // placement be saved.
        m_placed = true;
        const QRect main = parentWidget()->window()->frameGeometry();
        move(main.center() - QPoint(width() / 2, height() / 2));
    }
    // Options are applied again on every show, since they may have changed while the window was
    // hidden.
    updateUserInterface();
    QWidget::showEvent(event);
}

void FileViewer::closeEvent(QCloseEvent* event)
{
    // closed is emitted after the base handling of every close, including through closeWindow,
    // which clears the file first.
    QWidget::closeEvent(event);
    emit closed();
}

void FileViewer::keyPressEvent(QKeyEvent* event)
{
    // F1 is taken before any other key handling and only emits helpRequested.
    if (event->key() == Qt::Key_F1) {
        emit helpRequested();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool FileViewer::eventFilter(QObject* watched, QEvent* event)
{
    // Ctrl and the wheel zoom the picture.
    if (watched == m_pictureArea->viewport() && event->type() == QEvent::Wheel) {
        auto* wheel = static_cast<QWheelEvent*>(event);
        // Without Ctrl the wheel passes on and scrolls the picture. With Ctrl the event is
        // consumed even when it only has horizontal movement, which zooms neither way.
        if (wheel->modifiers() & Qt::ControlModifier) {
            if (wheel->angleDelta().y() > 0)
                zoomIn();
            else if (wheel->angleDelta().y() < 0)
                zoomOut();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
