#pragma once

#include "results/KeepRules.h"

#include <QDialog>

class PropertyStore;
class QComboBox;
class QDialogButtonBox;
class QGroupBox;
class QHBoxLayout;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;

// "按规则标记": the rules that choose the copy of each set that stays, in order, each with
// its direction. The rules are stored and offered again next time.
class KeepRulesDialog : public QDialog
{
    Q_OBJECT

public:
    explicit KeepRulesDialog(QWidget* parent = nullptr);

    void setRules(const KeepRules& rules);
    KeepRules rules() const { return m_rules; }

    // The stored rules, or the first-use ones: protected, disk files, oldest, shortest path.
    static KeepRules stored(const PropertyStore& store);
    static void store(PropertyStore& store, const KeepRules& rules);

    // The rule the add row describes; an error when its value is missing or bad.
    Result<KeepRule> ruleToAdd() const;
    void addRule();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The list of rules with its buttons beside it.
    QHBoxLayout* buildRuleList();
    void connectRuleList();
    // The row that describes a rule to add.
    QGroupBox* buildAddBox();
    QDialogButtonBox* buildButtons();
    // The folder a folder rule keeps, chosen in a folder dialog.
    void browseForFolder();
    void showRules(int current);
    void kindChosen();
    void moveCurrent(int by);

    KeepRules m_rules;
    QListWidget* m_list;
    QComboBox* m_kind;
    QComboBox* m_direction;
    QLineEdit* m_value;
    QToolButton* m_browse;
    QPushButton* m_up;
    QPushButton* m_down;
    QPushButton* m_remove;
    QPushButton* m_turn;
    QPushButton* m_ok;
};
