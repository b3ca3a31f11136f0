#pragma once

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QToolButton>
#include <functional>

// Pieces the program's wizards share.
namespace WizardParts {

// Back, Next (the default) and Cancel at the right, Cancel a little apart.
inline QHBoxLayout* buttonRow(QPushButton* back, QPushButton* next, QPushButton* cancel)
{
    back->setObjectName(QStringLiteral("B_back"));
    next->setObjectName(QStringLiteral("B_next"));
    cancel->setObjectName(QStringLiteral("B_cancel"));
    next->setDefault(true);
    for (QPushButton* b : {back, next, cancel})
        b->setAutoDefault(false);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(back);
    row->addWidget(next);
    row->addSpacing(12);
    row->addWidget(cancel);
    return row;
}

// A "..." button that fills field with what pick gives for its text (nothing: unchanged).
inline QToolButton* pickButton(const QString& name, const QString& hint, QLineEdit* field,
                               std::function<QString(const QString&)> pick)
{
    auto* button = new QToolButton;
    button->setObjectName(name);
    button->setText(QStringLiteral("..."));
    button->setToolTip(hint);
    QObject::connect(button, &QToolButton::clicked, field, [field, pick = std::move(pick)] {
        const QString picked = pick(field->text());
        if (!picked.isEmpty())
            field->setText(picked);
    });
    return button;
}

} // namespace WizardParts
