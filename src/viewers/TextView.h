#pragma once

#include <QPlainTextEdit>

class QSyntaxHighlighter;

// The viewer's text view: read-only, a gutter of line numbers four digits wide, tabs four
// spaces, web links marked when asked.
class TextView : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit TextView(QWidget* parent = nullptr);

    void setLineNumbers(bool on);
    bool lineNumbers() const { return m_lineNumbers; }
    void setLinkHighlighting(bool on);
    int gutterWidth() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    friend class Gutter;
    void paintGutter(QPaintEvent* event);
    void fitGutter();

    QWidget* m_gutter;
    QSyntaxHighlighter* m_links = nullptr;
    bool m_lineNumbers = false;
};
