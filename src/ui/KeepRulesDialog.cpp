/*
 * Edits an ordered list of keep rules held in m_rules; the list widget only mirrors it. Every
 * change (add, move, turn, remove) edits m_rules and then calls showRules, which rebuilds the rows
 * and sets the current row and the buttons. The add box builds a rule from a kind, a direction
 * and, for folder and name rules, a value. The rule is checked by writing it as a word and reading
 * that word back. stored and store keep the rules as a list of words in a property store.
 */
#include "ui/KeepRulesDialog.h"

#include "common/Prompter.h"
#include "common/Text.h"
#include "options/PropertyCodec.h"
#include "ui/FileIconProvider.h"
#include "ui/HelpWindow.h"
#include "ui/WindowSizing.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const QString section = u"KeepRules"_s;
const QString item = u"Rules.Lines"_s;

// Only folder and name rules carry a value. For other kinds the value field is disabled and the
// rule's value stays empty.
bool takesValue(int kind)
{
    return kind == KeepRule::Folder || kind == KeepRule::Name;
}

} // namespace

KeepRulesDialog::KeepRulesDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"KeepRulesDialog"_s);
    setWindowTitle(Text::tr("按规则标记"));
    auto* intro = new QLabel(Text::tr("每组保留按下列规则排在最前面的文件，其余的文件都被标记。规则依次比较: "
                                      "前面的规则分不出先后时才看下一个规则；都相同时保留列表中排在前面的文件。"
                                      "受保护的文件永远不会被标记。"));
    intro->setObjectName(u"L_intro"_s);
    intro->setWordWrap(true);

    // The order of these calls matters. connectRuleList uses the buttons made by buildRuleList,
    // and showRules at the end needs m_ok from buildButtons.
    QHBoxLayout* listRow = buildRuleList();
    connectRuleList();
    QGroupBox* addBox = buildAddBox();
    QDialogButtonBox* buttons = buildButtons();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addLayout(listRow, 1);
    layout->addWidget(addBox);
    layout->addWidget(buttons);
    // kindChosen fills the direction box for the first kind. showRules(-1) starts with no current
    // row, so the row buttons and the Mark button are disabled.
    kindChosen();
    showRules(-1);
    keepMinimumHeightForWidth(this);
    // The dialog is at least 90 average characters wide, for example 630 pixels with 7-pixel
    // characters, so the wrapped intro stays short.
    resize(std::max(sizeHint().width(), fontMetrics().averageCharWidth() * 90), sizeHint().height());
}

QHBoxLayout* KeepRulesDialog::buildRuleList()
{
    m_list = new QListWidget;
    m_list->setObjectName(u"LB_rules"_s);
    m_up = new QPushButton(Text::tr("上移(&U)"));
    m_up->setObjectName(u"B_up"_s);
    m_down = new QPushButton(Text::tr("下移(&D)"));
    m_down->setObjectName(u"B_down"_s);
    m_turn = new QPushButton(Text::tr("反转方向(&T)"));
    m_turn->setObjectName(u"B_turn"_s);
    m_remove = new QPushButton(Text::tr("移除(&R)"));
    m_remove->setObjectName(u"B_remove"_s);
    auto* side = new QVBoxLayout;
    for (QPushButton* b : {m_up, m_down, m_turn, m_remove}) {
        // With autoDefault off, these buttons do not become the default button when they take
        // focus, so Enter keeps going to the dialog's default.
        b->setAutoDefault(false);
        side->addWidget(b);
    }
    side->addStretch(1);
    auto* listRow = new QHBoxLayout;
    listRow->addWidget(m_list, 1);
    listRow->addLayout(side);
    return listRow;
}

void KeepRulesDialog::connectRuleList()
{
    connect(m_up, &QPushButton::clicked, this, [this] { moveCurrent(-1); });
    connect(m_down, &QPushButton::clicked, this, [this] { moveCurrent(1); });
    connect(m_turn, &QPushButton::clicked, this, [this] {
        const int row = m_list->currentRow();
        if (row < 0)
            return;
        m_rules.rules[row].last = !m_rules.rules[row].last;
        showRules(row);
    });
    connect(m_remove, &QPushButton::clicked, this, [this] {
        const int row = m_list->currentRow();
        if (row < 0)
            return;
        m_rules.rules.removeAt(row);
        // The same index stays current, or the new last one when the last was removed. Removing
        // index 1 of three keeps index 1; removing index 2 of three selects index 1. Removing the
        // only rule gives -1.
        showRules(std::min(row, int(m_rules.rules.size()) - 1));
    });
    // Clicking in the list changes the row without going through showRules, so the buttons are set
    // here by the same tests.
    connect(m_list, &QListWidget::currentRowChanged, this, [this](int row) {
        m_up->setEnabled(row > 0);
        m_down->setEnabled(row >= 0 && row + 1 < m_list->count());
        m_turn->setEnabled(row >= 0);
        m_remove->setEnabled(row >= 0);
    });
}

QGroupBox* KeepRulesDialog::buildAddBox()
{
    auto* addBox = new QGroupBox(Text::tr("添加规则"));
    addBox->setObjectName(u"GB_add"_s);
    m_kind = new QComboBox;
    m_kind->setObjectName(u"CB_rulekind"_s);
    // Each entry carries its kind number as item data, and ruleToAdd and kindChosen read that
    // number rather than the index.
    for (int kind = KeepRule::Protected; kind <= KeepRule::LastKind; ++kind)
        m_kind->addItem(KeepRule::kindText(KeepRule::Kind(kind)), kind);
    m_direction = new QComboBox;
    m_direction->setObjectName(u"CB_ruledirection"_s);
    m_value = new QLineEdit;
    m_value->setObjectName(u"F_rulevalue"_s);
    m_browse = new QToolButton;
    m_browse->setObjectName(u"B_rulefolder"_s);
    m_browse->setText(u"..."_s);
    m_browse->setToolTip(Text::tr("选择文件夹"));
    auto* add = new QPushButton(Text::tr("添加(&A)"));
    add->setObjectName(u"B_add"_s);
    add->setAutoDefault(false);
    connect(m_kind, &QComboBox::currentIndexChanged, this, &KeepRulesDialog::kindChosen);
    connect(add, &QPushButton::clicked, this, &KeepRulesDialog::addRule);
    connect(m_browse, &QToolButton::clicked, this, &KeepRulesDialog::browseForFolder);
    auto* grid = new QGridLayout(addBox);
    grid->addWidget(new QLabel(Text::tr("规则:")), 0, 0);
    grid->addWidget(m_kind, 0, 1);
    grid->addWidget(m_direction, 0, 2, 1, 2);
    auto* valueLabel = new QLabel(Text::tr("文件夹或掩码(&V):"));
    valueLabel->setBuddy(m_value);
    grid->addWidget(valueLabel, 1, 0);
    grid->addWidget(m_value, 1, 1, 1, 2);
    grid->addWidget(m_browse, 1, 3);
    auto* addRow = new QHBoxLayout;
    addRow->addStretch(1);
    addRow->addWidget(add);
    grid->addLayout(addRow, 2, 0, 1, 4);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);
    return addBox;
}

QDialogButtonBox* KeepRulesDialog::buildButtons()
{
    auto* buttons = new QDialogButtonBox;
    m_ok = buttons->addButton(Text::tr("标记(&M)"), QDialogButtonBox::AcceptRole);
    m_ok->setObjectName(u"B_ok"_s);
    QPushButton* cancel = buttons->addButton(Text::tr("取消"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(u"B_cancel"_s);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    return buttons;
}

void KeepRulesDialog::browseForFolder()
{
    QFileDialog dialog(this, Text::tr("选择文件夹"), m_value->text());
    dialog.setIconProvider(FileIconProvider::shared());
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        m_value->setText(dialog.selectedFiles().first());
}

void KeepRulesDialog::setRules(const KeepRules& rules)
{
    m_rules = rules;
    showRules(m_rules.rules.isEmpty() ? -1 : 0);
}

KeepRules KeepRulesDialog::stored(const PropertyStore& store)
{
    QStringList words;
    PropertyCodec::readList(store, section, item, words);
    KeepRules rules;
    for (const QString& word : std::as_const(words)) {
        // A rule that no longer reads (a hand-edited store) is left out.
        if (const Result<KeepRule> rule = KeepRule::fromWord(word))
            rules.rules.append(*rule);
    }
    // When no stored rule reads, the first-use set is parsed from its fixed words.
    if (rules.rules.isEmpty())
        rules = *KeepRules::parse(u"protected,disk-first,oldest,shortest-path"_s);
    return rules;
}

void KeepRulesDialog::store(PropertyStore& store, const KeepRules& rules)
{
    PropertyCodec::writeList(store, section, item, rules.words());
}

Result<KeepRule> KeepRulesDialog::ruleToAdd() const
{
    const int kind = m_kind->currentData().toInt();
    // Direction entry 1 is the reverse direction, which sets last.
    KeepRule rule{KeepRule::Kind(kind), m_direction->currentIndex() == 1, QString()};
    if (takesValue(kind))
        rule.value = m_value->text().trimmed();
    // Writing the rule as a word and reading it back applies fromWord's checks; its error, such as
    // for a missing value, is what addRule shows.
    return KeepRule::fromWord(rule.word());
}

void KeepRulesDialog::addRule()
{
    const Result<KeepRule> rule = ruleToAdd();
    if (!rule) {
        showError(rule.error());
        m_value->setFocus();
        return;
    }
    m_rules.rules.append(*rule);
    showRules(int(m_rules.rules.size()) - 1);
}

void KeepRulesDialog::showRules(int current)
{
    m_list->clear();
    for (qsizetype i = 0; i < m_rules.rules.size(); ++i)
        m_list->addItem(QString::number(i + 1) + u". "_s + m_rules.rules[i].description());
    // The buttons are set directly as well: after clear() the row is already -1, and setting -1
    // again emits no change for the handler to catch.
    m_list->setCurrentRow(current);
    m_up->setEnabled(current > 0);
    m_down->setEnabled(current >= 0 && current + 1 < m_list->count());
    m_turn->setEnabled(current >= 0);
    m_remove->setEnabled(current >= 0);
    // Without a rule every set keeps its first row: that is the plain command, not this one.
    m_ok->setEnabled(!m_rules.rules.isEmpty());
}

void KeepRulesDialog::kindChosen()
{
    const int kind = m_kind->currentData().toInt();
    m_direction->clear();
    // Entry 0 is the plain direction and entry 1 the reverse, in the order ruleToAdd expects.
    for (bool last : {false, true})
        m_direction->addItem(KeepRule::directionText(KeepRule::Kind(kind), last));
    m_value->setEnabled(takesValue(kind));
    m_browse->setEnabled(kind == KeepRule::Folder);
    m_value->setPlaceholderText(kind == KeepRule::Folder ? Text::tr("/home/用户/照片")
                                : kind == KeepRule::Name ? u"*.jpg"_s
                                                         : QString());
}

void KeepRulesDialog::moveCurrent(int by)
{
    const int row = m_list->currentRow();
    const int to = row + by;
    // Moves stay inside the list. Index 0 moved by -1 gives -1 and nothing happens, as does the
    // last index moved by +1.
    if (row < 0 || to < 0 || to >= m_rules.rules.size())
        return;
    m_rules.rules.move(row, to);
    showRules(to);
}

void KeepRulesDialog::keyPressEvent(QKeyEvent* event)
{
    // F1 opens this dialog's help topic; every other key goes to QDialog.
    if (event->key() == Qt::Key_F1) {
        showHelpTopic(u"FileReport"_s);
        return;
    }
    QDialog::keyPressEvent(event);
}
