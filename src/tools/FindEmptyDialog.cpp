#include "tools/FindEmptyDialog.h"

#include "common/Prompter.h"
#include "common/Text.h"
#include "tools/WizardParts.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

FindEmptyDialog::FindEmptyDialog(QWidget* parent)
    : QDialog(parent), m_folder(new QLineEdit), m_files(new QCheckBox(Text::tr("查找空白文件"))),
      m_folders(new QCheckBox(Text::tr("查找空文件夹"))),
      m_skipExcluded(new QCheckBox(Text::tr("跳过已定义排除的文件夹")))
{
    setObjectName(u"TFindEmptyDialog"_s);
    setWindowTitle(Text::tr("搜索空白文件/文件夹"));
    m_folder->setObjectName(u"Fstart"_s);
    m_folder->setMinimumWidth(fontMetrics().averageCharWidth() * 50);
    m_files->setObjectName(u"CB_emptyfiles"_s);
    // Not the option of the same name: this box belongs to this dialog only.
    m_folders->setObjectName(u"CB_emptyfolders"_s);
    m_skipExcluded->setObjectName(u"CB_skipexcluded"_s);
    for (QCheckBox* box : {m_files, m_folders, m_skipExcluded})
        box->setChecked(true);

    QToolButton* select =
        WizardParts::pickButton(u"SB_select"_s, Text::tr("选择文件夹"), m_folder,
                                [this](const QString& preset) { return m_pick ? m_pick(preset) : QString(); });
    auto* exclude = new QLabel(Text::tr("<a href=\"exclude\">&gt;&gt; 排除的文件夹...</a>"));
    exclude->setObjectName(u"L_exclude"_s);
    exclude->setToolTip(Text::tr("编辑搜索时排除的文件夹"));
    connect(exclude, &QLabel::linkActivated, this, &FindEmptyDialog::exclusionsRequested);

    auto* searchButton = new QPushButton(Text::tr("搜索(&S)"));
    searchButton->setObjectName(u"B_search"_s);
    searchButton->setDefault(true);
    auto* close = new QPushButton(Text::tr("取消(&C)"));
    close->setObjectName(u"B_close"_s);
    close->setAutoDefault(false);
    connect(searchButton, &QPushButton::clicked, this, &FindEmptyDialog::search);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(m_folder, 1);
    folderRow->addWidget(select);
    auto* skipRow = new QHBoxLayout;
    skipRow->addWidget(m_skipExcluded);
    skipRow->addSpacing(12);
    skipRow->addWidget(exclude);
    skipRow->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(searchButton);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(Text::tr("开始搜索的文件夹(&F):"));
    label->setBuddy(m_folder);
    layout->addWidget(label);
    layout->addLayout(folderRow);
    layout->addSpacing(6);
    layout->addWidget(m_files);
    layout->addWidget(m_folders);
    layout->addLayout(skipRow);
    layout->addSpacing(6);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QString FindEmptyDialog::folder() const
{
    return m_folder->text().trimmed();
}

void FindEmptyDialog::setFolder(const QString& folder)
{
    m_folder->setText(folder);
}

bool FindEmptyDialog::emptyFiles() const
{
    return m_files->isChecked();
}

bool FindEmptyDialog::emptyFolders() const
{
    return m_folders->isChecked();
}

bool FindEmptyDialog::skipExcluded() const
{
    return m_skipExcluded->isChecked();
}

void FindEmptyDialog::search()
{
    if (folder().isEmpty()) {
        showError(Text::tr("选择文件夹或取消"));
        m_folder->setFocus();
        return;
    }
    if (!QFileInfo(folder()).isDir()) {
        showError(Text::tr("此文件夹不存在！\r\n\n") + folder());
        m_folder->setFocus();
        return;
    }
    if (!emptyFiles() && !emptyFolders()) {
        showError(Text::tr("至少选择一个搜索操作！"));
        m_files->setFocus();
        return;
    }
    accept();
}

void FindEmptyDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1) {
        emit helpRequested();
        return;
    }
    QDialog::keyPressEvent(event);
}
