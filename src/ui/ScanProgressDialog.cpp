/*
 * Shows a small non-modal, always-on-top window with two labels and an activity bar while a search
 * runs. begin() resets the texts and the bar, centres the window on its parent and shows it.
 * showProgress() and showHashing() update it, and end() hides it. The stop button, Escape and the
 * close button each lead to stopRequested; a close counts only between begin() and end().
 */
#include "ui/ScanProgressDialog.h"

#include "common/Formats.h"
#include "common/Text.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

using namespace Qt::StringLiterals;

ScanProgressDialog::ScanProgressDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(u"ScanProgressDialog"_s);
    setWindowTitle(Text::tr("搜索中..."));
    setModal(false);
    m_folders = new QLabel(Text::tr("正在搜索文件夹: 1"), this);
    m_folders->setObjectName(u"L_fnum"_s);
    m_found = new QLabel(Text::tr("找到文件: 0"), this);
    m_found->setObjectName(u"L_tnum"_s);
    m_bar = new QProgressBar(this);
    m_bar->setObjectName(u"AdvProgressBar"_s);
    m_bar->setRange(0, 0); // activity, not a percentage
    m_bar->setTextVisible(false);
    auto* cancel = new QPushButton(Text::tr("停止搜索(&S)"), this);
    cancel->setObjectName(u"B_cancel"_s);
    connect(cancel, &QPushButton::clicked, this, [this] {
        emit stopRequested();
        // hide() sends no close event, so closeEvent does not emit the stop a second time.
        hide();
    });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_folders);
    layout->addWidget(m_found);
    layout->addWidget(m_bar);
    layout->addWidget(cancel, 0, Qt::AlignHCenter);
    // Wide enough for the longest line it shows (checksum progress with six-digit sizes), at any
    // font size.
    m_found->setMinimumWidth(
        fontMetrics().horizontalAdvance(Text::tr("正在计算校验: ") + u"999,999 Mb / 999,999 Mb"_s));
    // The width is fixed after the label's minimum is set, so later texts of any length never
    // resize the window; it is never narrower than 300 pixels.
    setFixedWidth(std::max(300, sizeHint().width()));
}

void ScanProgressDialog::showProgress(qint64 folderCount, qint64 rowCount)
{
    // A folder count of zero shows the prefix alone, without a number.
    m_folders->setText(folderCount != 0 ? Text::tr("正在搜索文件夹: ") + QString::number(folderCount)
                                        : Text::tr("正在搜索文件夹: "));
    // An empty label set through setFoundLabel falls back to the default prefix.
    m_found->setText((m_foundLabel.isEmpty() ? Text::tr("找到重复文件: ") : m_foundLabel) + QString::number(rowCount));
}

void ScanProgressDialog::showHashing(qint64 done, qint64 total)
{
    m_found->setText(Text::tr("正在计算校验: ") + formatSize(done) + u" / "_s + formatSize(total));
    // A total of zero leaves the bar as it was and avoids a division by zero. Otherwise the bar
    // counts in thousandths: 250 of 1000 bytes gives 250.
    if (total > 0) {
        m_bar->setRange(0, 1000);
        m_bar->setValue(int(done * 1000 / total));
    }
}

void ScanProgressDialog::begin()
{
    m_running = true;
    m_folders->setText(Text::tr("正在搜索文件夹: 1"));
    m_found->setText(Text::tr("找到文件: 0"));
    // showHashing may have left a fixed range, so the bar goes back to activity mode for the new
    // search.
    m_bar->setRange(0, 0);
    if (parentWidget()) {
        // adjustSize runs first, so rect() has the current size when the window is centred on the
        // parent.
        adjustSize();
        move(parentWidget()->geometry().center() - rect().center());
    }
    show();
}

void ScanProgressDialog::end()
{
    m_running = false;
    // A finite range ends the activity animation while the window is hidden.
    m_bar->setRange(0, 1);
    hide();
}

void ScanProgressDialog::closeEvent(QCloseEvent* event)
{
    // Only a close during a search stops it; a close after end() emits nothing.
    if (m_running)
        emit stopRequested();
    QDialog::closeEvent(event);
}

void ScanProgressDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        // Escape goes through close() and so through closeEvent, where the stop is emitted.
        close();
        return;
    }
    QDialog::keyPressEvent(event);
}
