/*
 * A dialog of radio buttons, one per language, with the given language checked. The buttons share
 * one QButtonGroup, which keeps just one checked. Each button is added with its Language value as
 * its id, so chosen() converts the checked id straight back.
 */
#include "ui/LanguageDialog.h"

#include "common/Text.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

LanguageDialog::LanguageDialog(Language chosen, QWidget* parent) : QDialog(parent), m_choices(new QButtonGroup(this))
{
    setObjectName(u"LanguageDialog"_s);
    setWindowTitle(Text::tr("用户界面语言"));
    auto* layout = new QVBoxLayout(this);
    // Each language named in itself, so a person who cannot read the other finds their own.
    const std::pair<Language, QString> choices[] = {
        {Language::System, Text::tr("系统的语言")}, {Language::Chinese, u"中文"_s}, {Language::English, u"English"_s}};
    for (const auto& [language, name] : choices) {
        auto* button = new QRadioButton(name, this);
        button->setObjectName(u"RB_language_"_s + languageWord(language));
        button->setChecked(language == chosen);
        m_choices->addButton(button, int(language));
        layout->addWidget(button);
    }
    auto* note = new QLabel(Text::tr("更改在下次启动程序时生效。"), this);
    layout->addSpacing(6);
    layout->addWidget(note);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

Language LanguageDialog::chosen() const
{
    // When no button is checked, for example when the given language matched none of them,
    // checkedId returns -1 and that value is converted as it is.
    return Language(m_choices->checkedId());
}
