#include "viewers/ArchiveDeleteProgress.h"

#include "common/FileName.h"
#include "common/Text.h"
#include "results/FileRemoval.h"

#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// How long a rewrite runs before its window shows.
constexpr int showAfterMs = 300;

} // namespace

ArchiveDeleteProgress::ArchiveDeleteProgress(QWidget* parent)
    : QDialog(parent), m_name(new QLabel(this)), m_bar(new QProgressBar(this)),
      m_cancel(new QPushButton(Text::tr("取消(&C)"), this)), m_showLater(new QTimer(this))
{
    setObjectName(u"TDeleteProgress"_s);
    setWindowTitle(Text::tr("删除进展"));
    // Above the main window, not above every window; the window keeps answering beside it.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    m_name->setObjectName(u"L_fnam"_s);
    m_name->setMinimumWidth(m_name->fontMetrics().averageCharWidth() * 62);
    m_bar->setObjectName(u"ProgressBar"_s);
    m_bar->setRange(0, 1000);
    m_cancel->setObjectName(u"B_cancel"_s);
    connect(m_cancel, &QPushButton::clicked, this, &ArchiveDeleteProgress::cancel);
    m_showLater->setSingleShot(true);
    m_showLater->setInterval(showAfterMs);
    connect(m_showLater, &QTimer::timeout, this, [this] {
        if (parentWidget())
            move(parentWidget()->window()->geometry().center() - rect().center());
        show();
    });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_name);
    layout->addWidget(m_bar);
    layout->addWidget(m_cancel, 0, Qt::AlignHCenter);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void ArchiveDeleteProgress::begin(const QString& archive)
{
    m_name->setText(shortenPath(displayName(archive), 60));
    m_bar->setValue(0);
    m_cancel->setEnabled(true);
    m_showLater->start();
}

void ArchiveDeleteProgress::showProgress(qint64 done, qint64 total)
{
    m_bar->setValue(total > 0 ? int(std::min<qint64>(done * 1000 / total, 1000)) : 0);
}

void ArchiveDeleteProgress::end()
{
    m_showLater->stop();
    hide();
}

void ArchiveDeleteProgress::cancel()
{
    // Taken once: the button says so by going grey until the rewrite has stopped.
    if (!m_cancel->isEnabled())
        return;
    m_cancel->setEnabled(false);
    emit cancelRequested();
}

void ArchiveDeleteProgress::closeEvent(QCloseEvent* event)
{
    cancel();
    event->ignore(); // the window closes when the rewrite has stopped
}

void ArchiveDeleteProgress::reject()
{
    cancel(); // Esc
}
