#pragma once

#include <QDialog>

// The about box: program line, version line, description and the maker's link.
class AboutBox : public QDialog
{
    Q_OBJECT
public:
    explicit AboutBox(QWidget* parent = nullptr);
};
