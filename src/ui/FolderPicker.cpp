/*
 * A modal dialog where a folder is typed in a field or picked from a tree of folders; the field's
 * trimmed text is the answer. Clicking a row, moving the current row or double-clicking copies
 * that folder's path into the field. pick sets the caption and flags, clears the result and runs
 * the dialog. acceptFolder checks the text against the flags, may create the folder, and records
 * whether it exists before it accepts. When shown, the dialog selects the field's folder in the
 * tree, and m_pending keeps that folder in view while the model lists folders in the background.
 */
#include "ui/FolderPicker.h"

#include "common/Prompter.h"
#include "common/Text.h"
#include "ui/FileIconProvider.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

FolderPicker::FolderPicker(QWidget* parent)
    : QDialog(parent), m_folder(new QLineEdit(this)), m_tree(new QTreeView(this)), m_model(new QFileSystemModel(this))
{
    setObjectName(u"FolderPicker"_s);
    setWindowTitle(Text::tr("选择文件夹"));
    setMaximumSize(800, 800);
    resize(380, 440);

    auto* label = new QLabel(Text::tr("输入文件夹名称或从下面的目录树中选择:"), this);
    label->setObjectName(u"L_folder"_s);
    m_folder->setObjectName(u"Folder"_s);
    label->setBuddy(m_folder);

    m_model->setIconProvider(FileIconProvider::shared());
    m_model->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    m_model->setRootPath(u"/"_s);
    m_tree->setObjectName(u"FolderTree"_s);
    m_tree->setModel(m_model);
    m_tree->setRootIndex(m_model->index(u"/"_s));
    // Only the name column stays visible; the model's size, type and date columns are hidden.
    for (int column = 1; column < m_model->columnCount(); ++column)
        m_tree->hideColumn(column);
    m_tree->header()->hide();
    // Names are never cut short: the column is as wide as the names shown, and the tree scrolls
    // sideways when they reach further than it. At its least size the tree keeps room for some
    // levels of names and a screenful of rows, whatever the font size; the dialog's least size
    // follows from it and the other controls.
    m_tree->header()->setStretchLastSection(false);
    m_tree->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    const QFontMetrics metrics = m_tree->fontMetrics();
    // With a 7-pixel average character and a 16-pixel line, for example, the tree can shrink no
    // further than 224 by 160 pixels.
    m_tree->setMinimumSize(32 * metrics.averageCharWidth(), 10 * metrics.lineSpacing());
    m_tree->setAnimated(false);
    // The model lists folders in the background: scroll again once the folders of the wanted
    // path have arrived.
    connect(m_model, &QFileSystemModel::directoryLoaded, this, [this](const QString& loaded) {
        // The scroll is redone when the folder just listed is the pending one, or one of its
        // parents, or the root. For example, pending "/home/ann/pics" matches a loaded "/home",
        // because "/home/" prefixes it. The trailing "/" keeps "/home/a" from matching "/home/ab".
        // The root is tested on its own because "/" plus "/" prefixes no path.
        if (!m_pending.isEmpty() && (m_pending == loaded || m_pending.startsWith(loaded + u'/') || loaded == u"/"_s))
            m_tree->scrollTo(m_model->index(m_pending), QAbstractItemView::PositionAtCenter);
    });

    const auto copyPath = [this](const QModelIndex& index) {
        if (index.isValid())
            m_folder->setText(m_model->filePath(index));
    };
    connect(m_tree, &QTreeView::clicked, this, copyPath);
    // Following the current index makes keyboard moves fill the field too. selectInTree's
    // setCurrentIndex also passes through here, so the field takes the model's form of the path.
    connect(m_tree->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [copyPath](const QModelIndex& current) { copyPath(current); });
    // Double-clicking goes through acceptFolder, so the must-exist and create checks still apply.
    connect(m_tree, &QTreeView::doubleClicked, this, [this, copyPath](const QModelIndex& index) {
        copyPath(index);
        acceptFolder();
    });

    auto* home = new QPushButton(Text::tr("主文件夹(&H)"), this);
    home->setObjectName(u"B_home"_s);
    home->setToolTip(Text::tr("跳到你的主文件夹"));
    connect(home, &QPushButton::clicked, this, [this] {
        m_folder->setText(QDir::homePath());
        selectInTree(QDir::homePath());
    });
    auto* select = new QPushButton(Text::tr("选择(&S)"), this);
    select->setObjectName(u"B_select"_s);
    select->setDefault(true);
    connect(select, &QPushButton::clicked, this, &FolderPicker::acceptFolder);
    auto* cancel = new QPushButton(Text::tr("取消(&C)"), this);
    cancel->setObjectName(u"B_cancel"_s);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(home);
    buttons->addStretch();
    buttons->addWidget(select);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(m_folder);
    layout->addWidget(m_tree, 1);
    layout->addLayout(buttons);
}

QString FolderPicker::folder() const
{
    return m_folder->text().trimmed();
}

void FolderPicker::setFolder(const QString& path)
{
    m_folder->setText(path);
}

bool FolderPicker::pick(const QString& caption, bool mustExist, bool mayCreate)
{
    setWindowTitle(caption);
    m_mustExist = mustExist;
    m_mayCreate = mayCreate;
    // The result is cleared for each run, so a cancelled run leaves exists() false rather than the
    // previous answer.
    m_exists = false;
    return exec() == QDialog::Accepted;
}

void FolderPicker::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (QFileInfo(folder()).isDir())
        selectInTree(folder());
}

void FolderPicker::selectInTree(const QString& path)
{
    // cleanPath drops "." and ".." parts and a trailing slash; for example, "/home/ann/../bob/"
    // becomes "/home/bob", the form that is compared with loaded folders.
    const QModelIndex index = m_model->index(QDir::cleanPath(path));
    if (!index.isValid())
        return;
    m_pending = QDir::cleanPath(path);
    m_tree->setCurrentIndex(index);
    m_tree->scrollTo(index, QAbstractItemView::PositionAtCenter);
    m_tree->expand(index);
}

void FolderPicker::acceptFolder()
{
    const QString text = folder();
    if (text.isEmpty()) {
        showError(Text::tr("选择文件夹或取消"));
        m_folder->setFocus();
        return;
    }
    const bool existed = QFileInfo(text).isDir();
    if (m_mustExist && !existed) {
        showError(Text::tr("此文件夹不存在！\r\n\n") + text);
        m_folder->setFocus();
        return;
    }
    // Creation is offered only after the must-exist check. With both flags set, a missing folder
    // is refused before any question. If the person declines, the dialog still accepts, with
    // exists() false.
    if (m_mayCreate && !existed && askWarning(Text::tr("你要创建新的文件夹吗？"))) {
        if (!QDir().mkpath(text)) {
            showError(Text::tr("无法创建文件夹！") + text);
            m_folder->setFocus();
            return;
        }
        m_exists = true;
        accept();
        return;
    }
    m_exists = existed;
    accept();
}
