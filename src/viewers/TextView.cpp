/*
 * Shows text read-only in a plain-text editor with an optional line-number gutter and optional
 * coloring of web links. The Gutter is a child widget placed in the left viewport margin.
 * fitGutter resizes both margin and gutter whenever the width basis may change: block count,
 * resize, font or toggling numbers. The editor's updateRequest scrolls or repaints the gutter in
 * step with the text, and Gutter hands its painting to paintGutter, which walks the visible
 * blocks. A LinkHighlighter is attached to the document only while link highlighting is on.
 */
#include "viewers/TextView.h"

#include <QPainter>
#include <QRegularExpression>
#include <QSyntaxHighlighter>
#include <QTextBlock>

using namespace Qt::StringLiterals;

class Gutter : public QWidget
{
public:
    explicit Gutter(TextView* view) : QWidget(view), m_view(view) {}
    // Zero width while line numbers are off.
    QSize sizeHint() const override { return {m_view->gutterWidth(), 0}; }

protected:
    void paintEvent(QPaintEvent* event) override { m_view->paintGutter(event); }

private:
    TextView* m_view;
};

namespace {

class LinkHighlighter : public QSyntaxHighlighter
{
public:
    using QSyntaxHighlighter::QSyntaxHighlighter;

protected:
    void highlightBlock(const QString& text) override
    {
        static const QRegularExpression link(u"\\b(?:https?://|ftp://|www\\.|mailto:)[^\\s<>\"']+"_s,
                                             QRegularExpression::CaseInsensitiveOption);
        QTextCharFormat format;
        format.setForeground(QColor(0, 0, 204));
        format.setFontUnderline(true);
        // Highlighting runs one block at a time, so a link never spans two lines.
        for (auto it = link.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            setFormat(int(match.capturedStart()), int(match.capturedLength()), format);
        }
    }
};

} // namespace

TextView::TextView(QWidget* parent) : QPlainTextEdit(parent), m_gutter(new Gutter(this))
{
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Hidden, with a gutter width of 0 and so no margin, until setLineNumbers(true).
    m_gutter->hide();
    connect(this, &QPlainTextEdit::blockCountChanged, this, &TextView::fitGutter);
    // When the text scrolls (dy non-zero), the gutter scrolls by the same pixels; otherwise only
    // the strip beside the changed rectangle repaints.
    connect(this, &QPlainTextEdit::updateRequest, this, [this](const QRect& rect, int dy) {
        if (!m_lineNumbers)
            return;
        if (dy != 0)
            m_gutter->scroll(0, dy);
        else
            m_gutter->update(0, rect.y(), m_gutter->width(), rect.height());
    });
    fitGutter();
}

int TextView::gutterWidth() const
{
    // Room for four digits of the current font plus 8 pixels of padding.
    return m_lineNumbers ? fontMetrics().horizontalAdvance(u"9999"_s) + 8 : 0;
}

void TextView::setLineNumbers(bool on)
{
    m_lineNumbers = on;
    m_gutter->setVisible(on);
    fitGutter();
}

void TextView::setLinkHighlighting(bool on)
{
    if (on && !m_links)
        m_links = new LinkHighlighter(document());
    else if (!on && m_links) {
        delete m_links;
        m_links = nullptr;
    }
}

void TextView::fitGutter()
{
    // The margin is set first so that contentsRect gives the area the gutter fills at the left,
    // full height.
    setViewportMargins(gutterWidth(), 0, 0, 0);
    const QRect area = contentsRect();
    m_gutter->setGeometry(area.left(), area.top(), gutterWidth(), area.height());
}

void TextView::resizeEvent(QResizeEvent* event)
{
    QPlainTextEdit::resizeEvent(event);
    fitGutter();
}

void TextView::changeEvent(QEvent* event)
{
    QPlainTextEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        // A tab is four spaces of the font in use.
        setTabStopDistance(fontMetrics().horizontalAdvance(u' ') * 4);
        // The font sets the gutter's width, so it is fitted again.
        fitGutter();
    }
}

void TextView::paintGutter(QPaintEvent* event)
{
    QPainter painter(m_gutter);
    painter.fillRect(event->rect(), palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::PlaceholderText));
    painter.setFont(font());
    QTextBlock block = firstVisibleBlock();
    // The first visible block's top in viewport coordinates, found by adding the content offset.
    int top = qRound(blockBoundingGeometry(block).translated(contentOffset()).top());
    // Walks down block by block until past the damaged rectangle, numbering only visible blocks
    // that reach into it, 1-based and right-aligned with 4 pixels to spare.
    while (block.isValid() && top <= event->rect().bottom()) {
        const int height = qRound(blockBoundingRect(block).height());
        if (block.isVisible() && top + height >= event->rect().top())
            painter.drawText(0, top, m_gutter->width() - 4, fontMetrics().height(), Qt::AlignRight,
                             QString::number(block.blockNumber() + 1));
        block = block.next();
        top += height;
    }
}
