#pragma once

#include "common/Language.h"

#include <QDialog>

class QButtonGroup;

// The interface's language: the system's, Chinese or English. The choice is taken at the next
// start, when every window is made in it.
class LanguageDialog : public QDialog
{
    Q_OBJECT
public:
    LanguageDialog(Language chosen, QWidget* parent = nullptr);
    Language chosen() const;

private:
    QButtonGroup* m_choices;
};
