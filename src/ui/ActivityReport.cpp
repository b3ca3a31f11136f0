/*
 * Read-only log page that takes lines from any thread and shows them in a plain text edit.
 * appendLine moves each call to the widget's own thread, gathers the lines of one event-loop turn
 * in m_pending and adds them in a single append; text, lines, copy and clear flush m_pending
 * first, so what they see includes every line given so far. The font changes through the font
 * command, which emits fontChanged, or through setTextFont, which does not.
 */
#include "ui/ActivityReport.h"

#include "common/Prompter.h"
#include "common/Text.h"
#include "ui/QtBridge.h"

#include <QAction>
#include <QMenu>
#include <QPlainTextEdit>
#include <QStyle>
#include <QThread>
#include <QToolBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

ActivityReport::ActivityReport(QWidget* parent) : QWidget(parent), m_text(new QPlainTextEdit(this))
{
    m_text->setObjectName(u"ActivityLog"_s);
    m_text->setReadOnly(true);
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    auto* toolbar = new QToolBar(this);
    toolbar->setObjectName(u"AR_toolbar"_s);
    toolbar->setIconSize(QSize(16, 16));
    QAction* copy = toolbar->addAction(QtBridge::icon(u"copy"_s), Text::tr("复制"), this, &ActivityReport::copyReport);
    copy->setObjectName(u"TB_reportcopy"_s);
    copy->setToolTip(Text::tr("复制到剪贴板"));
    QAction* clear =
        toolbar->addAction(QtBridge::icon(u"clear"_s), Text::tr("清除"), this, &ActivityReport::clearReport);
    clear->setObjectName(u"TB_reportclear"_s);
    clear->setToolTip(Text::tr("清除报告"));
    QAction* font = toolbar->addAction(QtBridge::icon(u"font"_s), Text::tr("字体"), this, &ActivityReport::chooseFont);
    font->setObjectName(u"TB_reportfont"_s);
    font->setToolTip(Text::tr("选择字体"));

    m_text->setContextMenuPolicy(Qt::CustomContextMenu);
    // A fresh menu for each request; exec blocks until it closes, and the menu is destroyed on
    // return.
    connect(m_text, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QMenu menu(this);
        menu.setObjectName(u"AP_menu"_s);
        menu.addAction(Text::tr("复制(&C)"), this, &ActivityReport::copyReport)->setObjectName(u"AP_copy"_s);
        menu.addAction(Text::tr("清除报告(&L)"), this, &ActivityReport::clearReport)->setObjectName(u"AP_clear"_s);
        menu.addAction(Text::tr("报告的字体(&F)..."), this, &ActivityReport::chooseFont)->setObjectName(u"AP_font"_s);
        menu.exec(m_text->mapToGlobal(at));
    });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toolbar);
    layout->addWidget(m_text);
}

void ActivityReport::appendLine(const QString& line)
{
    // A call from another thread is re-posted to this object's thread and returns at once, before
    // the line is shown.
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(
            this, [this, line] { appendLine(line); }, Qt::QueuedConnection);
        return;
    }
    // Lines often come by the thousand (a batch's files, a tree deleted elsewhere): a line
    // added at a time costs the window tens of microseconds each, so the lines of one turn of
    // the event loop are added together at the next.
    if (m_pending.isEmpty())
        QMetaObject::invokeMethod(
            this, [this] { addPendingLines(); }, Qt::QueuedConnection);
    // Only the first line of a turn posts a flush; later ones join the list. After an early flush
    // by a reader, the next line posts a new one, and a flush that finds the list empty does
    // nothing.
    m_pending.append(line);
}

void ActivityReport::addPendingLines() const
{
    // std::exchange empties m_pending before the append, and the lines go in as one block joined
    // by newlines, so three pending lines become three lines of the report.
    if (!m_pending.isEmpty())
        m_text->appendPlainText(std::exchange(m_pending, {}).join(u'\n'));
}

QPlainTextEdit* ActivityReport::text() const
{
    addPendingLines();
    return m_text;
}

QStringList ActivityReport::lines() const
{
    const QString all = text()->toPlainText();
    // An empty report gives an empty list rather than a list of one empty string.
    return all.isEmpty() ? QStringList() : all.split(u'\n');
}

void ActivityReport::copyReport()
{
    addPendingLines();
    QTextCursor cursor = m_text->textCursor();
    const bool hadSelection = cursor.hasSelection();
    // Without a selection the whole text is copied, then the cursor is put back without a
    // selection, so nothing stays selected.
    if (!hadSelection)
        m_text->selectAll();
    m_text->copy();
    if (!hadSelection) {
        cursor.clearSelection();
        m_text->setTextCursor(cursor);
    }
}

void ActivityReport::clearReport()
{
    addPendingLines();
    // An empty report is left alone without asking.
    if (m_text->document()->isEmpty())
        return;
    if (askWarning(Text::tr("清除活动报告。你确定吗？")))
        m_text->clear();
}

void ActivityReport::chooseFont()
{
    // Cancelling the font dialog keeps the font and emits nothing.
    if (const std::optional<QFont> chosen = QtBridge::chooseListFont(this, m_text->font(), Text::tr("报告的字体"))) {
        m_text->setFont(*chosen);
        emit fontChanged(*chosen);
    }
}

void ActivityReport::beginSection()
{
    const QStringList all = lines();
    // lines() flushes first, so the test sees pending lines too; the blank line itself goes
    // through appendLine and stays pending until the next turn.
    if (!all.isEmpty() && !all.last().isEmpty())
        appendLine(QString());
}

void ActivityReport::setTextFont(const QFont& font)
{
    // Sets the font without emitting fontChanged.
    m_text->setFont(font);
}
