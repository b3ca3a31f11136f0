#include "tools/SearchWizard.h"
#include "common/Text.h"
#include "engine/PictureLikeness.h"
#include "options/SearchPreparation.h"
#include "tools/WizardParts.h"

#include "common/Prompter.h"
#include "options/Options.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const char* const questions[] = {QT_TRANSLATE_NOOP("Text", "你要在何处以及如何搜索？"),
                                 QT_TRANSLATE_NOOP("Text", "你想搜索指定的文件类型吗？"),
                                 QT_TRANSLATE_NOOP("Text", "你想搜索指定的文件大小吗？"),
                                 QT_TRANSLATE_NOOP("Text", "你要基于文件日期来限制搜索吗？"),
                                 QT_TRANSLATE_NOOP("Text", "准备开始 ... 只要按下一步！")};

QWidget* wizardPage(const QString& name, QVBoxLayout*& layout)
{
    auto* widget = new QWidget;
    widget->setObjectName(name);
    layout = new QVBoxLayout(widget);
    return widget;
}

QLabel* explanation(const QString& name, const QString& text)
{
    auto* label = new QLabel(text);
    label->setObjectName(name);
    label->setWordWrap(true);
    return label;
}

QGroupBox* radioGroup(const QString& name, const QString& title, const QStringList& items, QButtonGroup* group)
{
    auto* box = new QGroupBox(title);
    box->setObjectName(name);
    auto* layout = new QVBoxLayout(box);
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i]);
        button->setObjectName(name + u'_' + QString::number(i));
        group->addButton(button, i);
        layout->addWidget(button);
    }
    group->button(0)->setChecked(true);
    return box;
}

} // namespace

SearchWizard::SearchWizard(QWidget* parent)
    : QDialog(parent), m_pages(new QStackedWidget), m_question(new QLabel), m_folder(new QLineEdit),
      m_subfolders(new QCheckBox(Text::tr("搜索子文件夹"))), m_zips(new QCheckBox(Text::tr("搜索 ZIP 存档文件"))),
      m_masks(new QLineEdit), m_similar(new QCheckBox(Text::tr("也找出相似的图片 (缩放、重新压缩、转换格式的副本)"))),
      m_size(new QButtonGroup(this)), m_age(new QButtonGroup(this)),
      m_back(new QPushButton(Text::tr("<  上一步(&B)   "))), m_next(new QPushButton(Text::tr("  下一步(&N)  >")))
{
    setObjectName(u"TSearchWizard"_s);
    setWindowTitle(Text::tr("搜索向导"));

    QWidget* header = buildHeader();
    buildFolderPage();
    buildMaskPage();
    buildSizeAndAgePages();
    buildReadyPage();
    QHBoxLayout* buttons = buildButtonRow();
    layOutWindow(header, buttons);
    m_folder->setMinimumWidth(fontMetrics().averageCharWidth() * 55);
    showPage(0);
}

QWidget* SearchWizard::buildHeader()
{
    // The question of each step on a white band, bold.
    auto* header = new QWidget;
    header->setObjectName(u"Panel"_s);
    header->setAutoFillBackground(true);
    QPalette white = header->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    header->setPalette(white);
    QFont bold = m_question->font();
    bold.setBold(true);
    bold.setPointSize(std::max(10, bold.pointSize()));
    m_question->setFont(bold);
    (new QHBoxLayout(header))->addWidget(m_question);
    return header;
}

void SearchWizard::buildFolderPage()
{
    QVBoxLayout* layout = nullptr;
    m_pages->addWidget(wizardPage(u"TS_folder"_s, layout));
    m_folder->setObjectName(u"Sfolder"_s);
    QToolButton* select =
        WizardParts::pickButton(u"SB_select"_s, Text::tr("选择文件夹"), m_folder,
                                [this](const QString& preset) { return pickFolder ? pickFolder(preset) : QString(); });
    auto* folderLabel = new QLabel(Text::tr("要搜索重复文件的文件夹(&F):"));
    folderLabel->setBuddy(m_folder);
    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(m_folder, 1);
    folderRow->addWidget(select);
    auto* how = new QGroupBox(Text::tr("你希望如何搜索？"));
    how->setObjectName(u"GB_how"_s);
    m_subfolders->setObjectName(u"CB_subfolders"_s);
    m_zips->setObjectName(u"CB_zips"_s);
    auto* howLayout = new QVBoxLayout(how);
    howLayout->addWidget(m_subfolders);
    howLayout->addWidget(m_zips);
    layout->addWidget(folderLabel);
    layout->addLayout(folderRow);
    layout->addWidget(how);
    layout->addWidget(
        explanation(u"LB_folder"_s,
                    Text::tr("选择一个文件夹。搜索子文件夹时，其中所有的文件夹都会被搜索；搜索 ZIP 存档文件时，"
                             "也比较存档文件中的文件。搜索条件页上的其它文件夹这次不会被搜索 (受保护的文件夹除外)。")));
    layout->addStretch(1);
}

void SearchWizard::buildMaskPage()
{
    QVBoxLayout* layout = nullptr;
    m_pages->addWidget(wizardPage(u"TS_mask"_s, layout));
    m_masks->setObjectName(u"Smask"_s);
    QToolButton* group =
        WizardParts::pickButton(u"SB_mask"_s, Text::tr("快速选定常用文件格式"), m_masks,
                                [this](const QString&) { return pickFileGroup ? pickFileGroup() : QString(); });
    auto* maskLabel = new QLabel(Text::tr("文件类型(&T):"));
    maskLabel->setBuddy(m_masks);
    auto* maskRow = new QHBoxLayout;
    maskRow->addWidget(m_masks, 1);
    maskRow->addWidget(group);
    layout->addWidget(maskLabel);
    layout->addLayout(maskRow);
    layout->addWidget(explanation(u"LB_mask"_s, Text::tr("留空则搜索所有文件。多个类型用分号隔开，例如 *.jpg;*.png；"
                                                         "按 ... 从常用的文件组中选择。")));
    m_similar->setObjectName(u"CB_similar"_s);
    layout->addWidget(m_similar);
    const auto offerSimilar = [this] {
        const QStringList masks = parseMasks(m_masks->text());
        m_similar->setVisible(std::any_of(masks.begin(), masks.end(), PictureLikeness::isPictureName));
    };
    connect(m_masks, &QLineEdit::textChanged, this, offerSimilar);
    offerSimilar();
    layout->addStretch(1);
}

void SearchWizard::buildSizeAndAgePages()
{
    QVBoxLayout* layout = nullptr;
    m_pages->addWidget(wizardPage(u"TS_size"_s, layout));
    layout->addWidget(
        radioGroup(u"RG_size"_s, Text::tr("指定要搜索的文件大小:"), WizardAnswers::sizeClasses(), m_size));
    layout->addStretch(1);
    m_pages->addWidget(wizardPage(u"TS_date"_s, layout));
    layout->addWidget(radioGroup(u"RG_date"_s, Text::tr("指定要搜索的文件日期:"), WizardAnswers::ageClasses(), m_age));
    layout->addStretch(1);
}

void SearchWizard::buildReadyPage()
{
    QVBoxLayout* layout = nullptr;
    m_pages->addWidget(wizardPage(u"TS_done"_s, layout));
    layout->addWidget(
        explanation(u"LB_ready"_s, Text::tr("所有的答案都已记下。按下面的按钮，搜索条件页将按你的答案设置，"
                                            "然后开始搜索重复文件。")));
    const auto link = [this](const QString& name, const QString& text, bool moreOptions) {
        auto* label = new QLabel(u"<a href=\"x\">"_s + text.toHtmlEscaped() + u"</a>"_s);
        label->setObjectName(name);
        connect(label, &QLabel::linkActivated, this, [this, moreOptions] { emit settingsRequested(moreOptions); });
        return label;
    };
    layout->addWidget(link(u"L_moreopts"_s, Text::tr(">> 更多的搜索选项..."), true));
    layout->addWidget(link(u"L_exclude"_s, Text::tr(">> 排除的文件夹..."), false));
    auto* find = new QPushButton(Text::tr("开始搜索重复文件"));
    find->setObjectName(u"B_find"_s);
    connect(find, &QPushButton::clicked, this, &SearchWizard::next);
    auto* findRow = new QHBoxLayout;
    findRow->addStretch(1);
    findRow->addWidget(find);
    layout->addStretch(1);
    layout->addLayout(findRow);
}

QHBoxLayout* SearchWizard::buildButtonRow()
{
    auto* cancel = new QPushButton(Text::tr("取消(&C)"));
    QHBoxLayout* buttons = WizardParts::buttonRow(m_back, m_next, cancel);
    connect(m_back, &QPushButton::clicked, this, &SearchWizard::back);
    connect(m_next, &QPushButton::clicked, this, &SearchWizard::next);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    return buttons;
}

void SearchWizard::layOutWindow(QWidget* header, QHBoxLayout* buttons)
{
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 8);
    main->addWidget(header);
    auto* body = new QVBoxLayout;
    body->setContentsMargins(10, 6, 10, 0);
    body->addWidget(m_pages, 1);
    body->addLayout(buttons);
    main->addLayout(body, 1);
    main->setSizeConstraint(QLayout::SetFixedSize);
}

void SearchWizard::begin(const CheckList& folders, const Options& options)
{
    for (const CheckItem& item : folders) {
        if (item.state == CheckItem::Checked) {
            m_folder->setText(item.text);
            break;
        }
    }
    m_subfolders->setChecked(options.includeSubfolders);
    m_zips->setChecked(options.searchArchives);
    m_masks->setText(options.fileMasks);
    m_similar->setChecked(options.similarPictures);
    setResult(QDialog::Rejected);
    showPage(0);
}

WizardAnswers SearchWizard::answers() const
{
    WizardAnswers a;
    a.folder = m_folder->text().trimmed();
    a.subfolders = m_subfolders->isChecked();
    a.zips = m_zips->isChecked();
    a.masks = m_masks->text().trimmed();
    a.similarPictures = !m_similar->isHidden() && m_similar->isChecked();
    a.sizeClass = m_size->checkedId();
    a.ageClass = m_age->checkedId();
    return a;
}

int SearchWizard::page() const
{
    return m_pages->currentIndex();
}

void SearchWizard::next()
{
    if (page() == 0) {
        const QString folder = m_folder->text().trimmed();
        if (folder.isEmpty()) {
            showError(Text::tr("选择要搜索的文件夹"));
            m_folder->setFocus();
            return;
        }
        if (!QFileInfo(folder).isDir()) {
            showError(Text::tr("路径不存在: ") + folder);
            m_folder->setFocus();
            return;
        }
    }
    if (page() == m_pages->count() - 1) {
        accept();
        return;
    }
    showPage(page() + 1);
}

void SearchWizard::back()
{
    if (page() > 0)
        showPage(page() - 1);
}

void SearchWizard::showPage(int index)
{
    m_pages->setCurrentIndex(index);
    m_question->setText(index >= 0 && index < int(std::size(questions)) ? Text::tr(questions[index]) : QString());
    m_back->setEnabled(index > 0);
}

void SearchWizard::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1) {
        emit helpRequested();
        return;
    }
    QDialog::keyPressEvent(event);
}
