#pragma once

#include "log/Log.h"

#include <QStringList>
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

    // The page's text, every line given so far in it.
    QPlainTextEdit* text() const;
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
    void addPendingLines() const;

    QPlainTextEdit* m_text;
    mutable QStringList m_pending; // lines given in this turn of the event loop
};
