#pragma once

#include "log/Log.h"

#include <QWidget>

class QPlainTextEdit;
class QToolBar;

// The activity report page: one line per operation, read-only, no word wrap, with copy, clear
// and font commands on its toolbar and context menu.
class ActivityReport : public QWidget, public ActivityReportSink
{
    Q_OBJECT

public:
    explicit ActivityReport(QWidget* parent = nullptr);
    void appendLine(const QString& line) override;

    QPlainTextEdit* text() const { return m_text; }
    QStringList lines() const;
    // A blank line, unless the report is empty or ends with one: a new block of lines follows.
    void beginSection();
    void setTextFont(const QFont& font);

public slots:
    void copyReport();
    void clearReport();
    void chooseFont();

signals:
    void fontChanged(const QFont& font);

private:
    QPlainTextEdit* m_text;
};
