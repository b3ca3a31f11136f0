/*
 * Sends the log's status output to three status-bar labels and switches the busy cursor, from any
 * thread. The texts are also kept in a mutex-guarded copy that panel() reads. Label and cursor
 * changes are queued to the sink's own thread.
 */
#include "ui/StatusBarSink.h"

#include "common/Text.h"

#include <QApplication>
#include <QLabel>
#include <QStatusBar>
#include <QThread>

using namespace Qt::StringLiterals;

StatusBarSink::StatusBarSink(QStatusBar* bar) : QObject(bar)
{
    const int widths[] = {55, 120, 0};
    const Qt::Alignment alignments[] = {Qt::AlignCenter, Qt::AlignRight | Qt::AlignVCenter,
                                        Qt::AlignLeft | Qt::AlignVCenter};
    for (int i = 0; i < 3; ++i) {
        auto* label = new QLabel(bar);
        label->setObjectName(u"StatusPanel%1"_s.arg(i));
        label->setAlignment(alignments[i]);
        label->setFrameShape(QFrame::StyledPanel);
        label->setFrameShadow(QFrame::Sunken);
        // A width of 0 marks the message panel: it takes the leftover space with stretch 1 and
        // never shrinks below 40 px.
        if (widths[i] > 0) {
            label->setFixedWidth(widths[i]);
            bar->addWidget(label);
        } else {
            label->setMinimumWidth(40);
            bar->addWidget(label, 1);
        }
        m_panels[i] = label;
    }
    setPanel(1, Text::tr("就绪"));
    setPanel(2, Text::tr(" 输入搜索条件然后按开始按钮"));
}

void StatusBarSink::setPanel(int panel, const QString& text)
{
    if (panel < 0 || panel > 2)
        return;
    {
        // Stored before the thread test, so panel() on any thread returns the new text even while
        // the label update is still queued.
        QMutexLocker lock(&m_mutex);
        m_texts[panel] = text;
    }
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(
            this, [this, panel, text] { setPanel(panel, text); }, Qt::QueuedConnection);
        return;
    }
    m_panels[panel]->setText(text);
    // Painted now: a status such as "正在保存到文件" is set just before work on this thread
    // that would otherwise end before the next paint.
    if (m_panels[panel]->isVisible())
        m_panels[panel]->repaint();
}

QString StatusBarSink::panel(int panel) const
{
    QMutexLocker lock(&m_mutex);
    return panel >= 0 && panel <= 2 ? m_texts[panel] : QString();
}

void StatusBarSink::setHourglass(bool on)
{
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(
            this, [this, on] { setHourglass(on); }, Qt::QueuedConnection);
        return;
    }
    // The flag keeps this sink to one override-cursor entry: two calls with true push once, and
    // the next false pops it.
    if (on == m_hourglass)
        return;
    m_hourglass = on;
    if (on)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}
