#include "tools/FindEmptyDialog.h"

#include "common/Prompter.h"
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
    : QDialog(parent), m_folder(new QLineEdit), m_files(new QCheckBox(u"查找空白文件"_s)),
      m_folders(new QCheckBox(u"查找空文件夹"_s)), m_skipExcluded(new QCheckBox(u"跳过已定义排除的文件夹"_s))
{
    setObjectName(u"TFindEmptyDialog"_s);
    setWindowTitle(u"搜索空白文件/文件夹"_s);
    m_folder->setObjectName(u"Fstart"_s);
    m_folder->setMinimumWidth(fontMetrics().averageCharWidth() * 50);
    m_files->setObjectName(u"CB_emptyfiles"_s);
    // Not the option of the same name: this box belongs to this dialog only.
    m_folders->setObjectName(u"CB_emptyfolders"_s);
    m_skipExcluded->setObjectName(u"CB_skipexcluded"_s);
    for (QCheckBox* box : {m_files, m_folders, m_skipExcluded})
        box->setChecked(true);

    QToolButton* select =
        WizardParts::pickButton(u"SB_select"_s, u"选择文件夹"_s, m_folder,
                                [this](const QString& preset) { return m_pick ? m_pick(preset) : QString(); });
    auto* exclude = new QLabel(u"<a href=\"exclude\">&gt;&gt; 排除的文件夹...</a>"_s);
    exclude->setObjectName(u"L_exclude"_s);
    exclude->setToolTip(u"编辑搜索时排除的文件夹"_s);
    connect(exclude, &QLabel::linkActivated, this, &FindEmptyDialog::exclusionsRequested);

    auto* searchButton = new QPushButton(u"搜索(&S)"_s);
    searchButton->setObjectName(u"B_search"_s);
    searchButton->setDefault(true);
    auto* close = new QPushButton(u"取消(&C)"_s);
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
    auto* label = new QLabel(u"开始搜索的文件夹(&F):"_s);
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
        showError(u"选择文件夹或取消"_s);
        m_folder->setFocus();
        return;
    }
    if (!QFileInfo(folder()).isDir()) {
        showError(u"此文件夹不存在！\r\n\n"_s + folder());
        m_folder->setFocus();
        return;
    }
    if (!emptyFiles() && !emptyFolders()) {
        showError(u"至少选择一个搜索操作！"_s);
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
