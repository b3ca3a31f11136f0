/*
 * Builds a fixed-size dialog that takes a file path, an optional known checksum and a checksum
 * kind, reads the file on a BackgroundWork and reports whether the computed value matches the
 * known one. The constructor assembles the field grid, the kind radio group and the button row
 * through the setUp and build helpers. calculate checks the input and starts the work, and its
 * finished handler passes the outcome to finish, which fills the computed field and compares it.
 * m_running and m_work are shared by calculate, done and waitForResult, and done cancels a running
 * read so that its result is dropped.
 */
#include "tools/ChecksumDialog.h"

#include "common/BackgroundWork.h"
#include "common/Formats.h"
#include "common/Prompter.h"
#include "common/Text.h"

#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QEventLoop>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace ChecksumTool;

namespace {

// The button is created without a parent; the grid layout that receives it reparents it to the
// dialog once the layout is installed.
QToolButton* sideButton(const QString& name, const QString& text, const QString& hint)
{
    auto* button = new QToolButton;
    button->setObjectName(name);
    button->setText(text);
    button->setToolTip(hint);
    return button;
}

} // namespace

// The widgets start without parents and are reparented when the layouts are installed; m_kinds is
// not a widget, so it takes the dialog as parent directly.
ChecksumDialog::ChecksumDialog(QWidget* parent)
    : QDialog(parent), m_file(new QLineEdit), m_known(new QLineEdit), m_computed(new QLineEdit),
      m_knownLabel(new QLabel(Text::tr("验证已知校验:"))), m_kinds(new QButtonGroup(this)),
      m_calculate(new QPushButton(Text::tr("计算(&C)")))
{
    setObjectName(u"TChecksumDialog"_s);
    setWindowTitle(Text::tr("计算或验证文件的校验"));
    setUpValueFields();
    QGridLayout* fields = buildFieldGrid();
    QGroupBox* kinds = buildKindBox();
    QHBoxLayout* buttons = buildButtonRow();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(kinds);
    layout->addLayout(buttons);
    // SetFixedSize pins the dialog to its layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

ChecksumDialog::~ChecksumDialog() = default; // the runner stops the read and waits for it

void ChecksumDialog::setUpValueFields()
{
    m_file->setObjectName(u"Flabel"_s);
    m_known->setObjectName(u"Fverify"_s);
    m_computed->setObjectName(u"Fchecksum"_s);
    m_computed->setReadOnly(true);
    m_knownLabel->setObjectName(u"L_verify"_s);
    m_knownLabel->setToolTip(Text::tr("双击清除已知校验并重新查找校验列表"));
    m_knownLabel->installEventFilter(this);
    for (QLineEdit* edit : {m_known, m_computed}) {
        QFont mono = edit->font();
        // The style hint lets font matching fall back to some fixed-pitch font when no family of
        // that name exists.
        mono.setFamily(u"Monospace"_s);
        mono.setStyleHint(QFont::Monospace);
        edit->setFont(mono);
        // A SHA-256 value shows whole.
        edit->setMinimumWidth(QFontMetrics(mono).horizontalAdvance(QString(64, u'0')) + 16);
    }
    // The known value is shown and kept in upper case.
    connect(m_known, &QLineEdit::textEdited, this, [this](const QString& text) {
        // textEdited fires only for user edits, so this setText does not recurse; the cursor is
        // saved and restored because setText moves it to the end.
        const int cursor = m_known->cursorPosition();
        m_known->setText(text.toUpper());
        m_known->setCursorPosition(cursor);
    });
    // editingFinished fires on Return or focus loss, so typing a path looks for a list only once
    // the path is complete.
    connect(m_file, &QLineEdit::editingFinished, this, &ChecksumDialog::lookForKnownValue);
}

QGridLayout* ChecksumDialog::buildFieldGrid()
{
    QToolButton* select = sideButton(u"SB_select"_s, u"..."_s, Text::tr("选择文件"));
    QToolButton* pasteButton = sideButton(u"SB_paste"_s, Text::tr("粘贴"), Text::tr("从剪贴板粘贴"));
    QToolButton* copy = sideButton(u"SB_copy"_s, Text::tr("复制"), Text::tr("复制到剪贴板"));
    connect(select, &QToolButton::clicked, this, [this] {
        QFileDialog dialog(this, Text::tr("选择要校验的文件"), QFileInfo(m_file->text()).absolutePath());
        dialog.setObjectName(u"OpenDialog"_s);
        dialog.setFileMode(QFileDialog::ExistingFile);
        const QStringList filters = {Text::tr("程序文件 (*.exe 和更多) (*.exe *.dll *.ocx *.com)"),
                                     Text::tr("存档文件 (*.zip 和更多) (*.zip *.arc *.arj *.rar *.gz *.lhz *.cab)"),
                                     Text::tr("CD 映像文件 (*.iso)"), Text::tr("更新文件 (*.rpm)"),
                                     Text::tr("所有文件 (*)")};
        dialog.setNameFilters(filters);
        // Preselects the last filter, the one that shows every file.
        dialog.selectNameFilter(filters.last());
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
            m_file->setText(dialog.selectedFiles().first());
            // setText does not emit editingFinished, so the lookup has to be called explicitly
            // here.
            lookForKnownValue();
        }
    });
    connect(pasteButton, &QToolButton::clicked, this, [this] { paste(QGuiApplication::clipboard()->text()); });
    connect(copy, &QToolButton::clicked, this, [this] {
        // copy() takes only the selection, so the whole field is selected first and deselected
        // afterwards; this works even though the field is read-only.
        m_computed->selectAll();
        m_computed->copy();
        m_computed->deselect();
    });

    auto* fields = new QGridLayout;
    fields->addWidget(new QLabel(Text::tr("要校验的文件名:")), 0, 0);
    fields->addWidget(m_file, 0, 1);
    fields->addWidget(select, 0, 2);
    fields->addWidget(m_knownLabel, 1, 0);
    fields->addWidget(m_known, 1, 1);
    fields->addWidget(pasteButton, 1, 2);
    fields->addWidget(new QLabel(Text::tr("计算出的校验:")), 2, 0);
    fields->addWidget(m_computed, 2, 1);
    fields->addWidget(copy, 2, 2);
    fields->setColumnStretch(1, 1);
    return fields;
}

QGroupBox* ChecksumDialog::buildKindBox()
{
    auto* kinds = new QGroupBox(Text::tr("校验类型"));
    kinds->setObjectName(u"RG_checksum"_s);
    auto* kindsLayout = new QVBoxLayout(kinds);
    const QStringList captions = {
        Text::tr("MD5 校验，非常可靠和常用的 (128 位)"), Text::tr("SHA-1 校验，更加安全 (160 位)"),
        Text::tr("CRC32 校验，像在 ZIP 文件中使用 (32 位)"), Text::tr("SHA-256 校验，常用于验证下载的文件 (256 位)")};
    for (int i = 0; i < captions.size(); ++i) {
        auto* button = new QRadioButton(captions[i]);
        button->setObjectName(u"RG_checksum_%1"_s.arg(i));
        // Each button id is its caption index, and kind() and setKind() cast between ids and Kind,
        // so the captions must stay in Kind order.
        m_kinds->addButton(button, i);
        kindsLayout->addWidget(button);
    }
    // Checking one button up front means the exclusive group always has a checked id, so kind()
    // never gets -1.
    m_kinds->button(Md5)->setChecked(true);
    return kinds;
}

QHBoxLayout* ChecksumDialog::buildButtonRow()
{
    m_calculate->setObjectName(u"B_calculate"_s);
    m_calculate->setDefault(true);
    auto* close = new QPushButton(Text::tr("关闭"));
    close->setObjectName(u"B_close"_s);
    // Without this, focusing Close would make it the auto-default button and Return would close
    // instead of calculating.
    close->setAutoDefault(false);
    connect(m_calculate, &QPushButton::clicked, this, &ChecksumDialog::calculate);
    // reject goes through done(), which cancels a running read.
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_calculate);
    buttons->addWidget(close);
    return buttons;
}

void ChecksumDialog::setFile(const QString& path)
{
    m_file->setText(path);
}

QString ChecksumDialog::file() const
{
    return m_file->text();
}

void ChecksumDialog::setKnownValue(const QString& value)
{
    // setText does not emit textEdited, so the upper-casing has to be done here instead of by the
    // edit handler.
    m_known->setText(value.toUpper());
}

QString ChecksumDialog::knownValue() const
{
    return m_known->text();
}

QString ChecksumDialog::computed() const
{
    return m_computed->text();
}

Kind ChecksumDialog::kind() const
{
    return Kind(m_kinds->checkedId());
}

void ChecksumDialog::setKind(Kind kind)
{
    m_kinds->button(kind)->setChecked(true);
}

void ChecksumDialog::paste(const QString& text)
{
    // The text is shown even if it is not hex; the kind changes only for hex of a known length,
    // e.g. 40 digits select SHA-1, 8 select CRC32, and 50 leave the kind as it is.
    const QString value = text.trimmed().toUpper();
    m_known->setText(value);
    if (!isHex(value))
        return;
    if (const std::optional<Kind> byLength = kindOfLength(value.size()))
        setKind(*byLength);
}

void ChecksumDialog::lookForKnownValue()
{
    // A typed or pasted known value is never overwritten; the known label's double-click clears
    // the field first to force a fresh lookup.
    if (m_file->text().isEmpty() || !m_known->text().isEmpty() || !QFileInfo(m_file->text()).isFile())
        return;
    if (const std::optional<KnownValue> known = pickUpKnownValue(m_file->text())) {
        m_known->setText(known->value);
        setKind(known->kind);
    }
}

void ChecksumDialog::calculate()
{
    // The button is disabled while a read runs, but calculate is public, so this guard stops a
    // second read from starting.
    if (m_running)
        return;
    // Cleared first so that a validation failure leaves no stale result on screen.
    m_computed->clear();
    const QString path = m_file->text();
    if (path.isEmpty()) {
        showError(Text::tr("没有指定文件名！"));
        m_file->setFocus();
        return;
    }
    if (!QFileInfo(path).isFile()) {
        showError(Text::tr("文件不存在！"));
        m_file->setFocus();
        return;
    }
    const QString known = m_known->text().trimmed().toUpper();
    // The normalised value is written back so that finish compares against exactly this text; an
    // empty value skips both checks and is filled by finish.
    m_known->setText(known);
    if (!known.isEmpty()) {
        if (!isHex(known)) {
            showError(Text::tr("校验值不是十六进制格式！"));
            m_known->setFocus();
            return;
        }
        // For example, a 32-digit value with SHA-1 selected is rejected, since SHA-1 needs 40
        // digits.
        if (known.size() != lengthOf(kind())) {
            showError(Text::tr("校验值长度无效！"));
            m_known->setFocus();
            return;
        }
    }
    // The file is read off the window thread; closing the dialog stops the read.
    m_running = true;
    m_calculate->setEnabled(false);
    QApplication::setOverrideCursor(Qt::BusyCursor);
    // The kind is captured now so that changing the radio buttons during the read does not change
    // what finish reports.
    const Kind chosen = kind();
    // Written by the worker, read once finished() says its thread has ended.
    auto outcome = std::make_shared<std::pair<Result<QString>, qint64>>(Result<QString>(QString()), 0);
    auto* work = new BackgroundWork(this);
    connect(work, &BackgroundWork::finished, this, [this, work, outcome, chosen](const QString& error) {
        // deleteLater is needed because this runs inside the work object's own signal.
        work->deleteLater();
        m_work = nullptr;
        m_running = false;
        m_calculate->setEnabled(true);
        QApplication::restoreOverrideCursor();
        // A read cancelled by done() still restores the cursor and the button here, but leaves the
        // fields untouched.
        if (work->isCancelled())
            return;
        // A non-empty error reported by the work overrides whatever the worker stored.
        finish(error.isEmpty() ? outcome->first : Result<QString>::failure(error), outcome->second, chosen);
    });
    // m_work is set before start so that done() can cancel the read from its first moment.
    m_work = work;
    work->start([path, chosen, outcome](BackgroundWork::Context& context) {
        QElapsedTimer timer;
        timer.start();
        // The cancel flag lets compute stop part-way through the file.
        outcome->first = compute(path, chosen, context.cancelFlag());
        outcome->second = timer.elapsed();
    });
}

void ChecksumDialog::finish(const Result<QString>& result, qint64 elapsedMs, Kind chosen)
{
    if (!result) {
        const QString name = nameOf(chosen);
        showError(name + Text::tr(" 错误") + u"\r\n"_s + Text::tr("原因: ") + result.error());
        // A failure reads as no checksum, so no known value can match it.
        m_computed->setText(u"("_s + name + Text::tr(" 错误)"));
    } else {
        m_computed->setText(*result);
    }
    // With no known value there is nothing to compare, so the computed text is copied into the
    // known field for a later check.
    if (m_known->text().isEmpty()) {
        m_known->setText(m_computed->text());
        return;
    }
    // A match counts only for a successful result; the time is added only above 500 ms and in
    // whole seconds, e.g. 1800 ms shows as 1 second.
    if (result && m_computed->text() == m_known->text())
        showInfo(Text::tr("校验值正确！") + u"\r\n"_s +
                 (elapsedMs > 500 ? Text::tr("用于校验计算的时间: ") + formatSeconds(elapsedMs / 1000) : QString()));
    else
        showError(Text::tr("校验值不正确！"));
}

void ChecksumDialog::waitForResult()
{
    // Returns at once when no read is running.
    if (!m_work)
        return;
    QEventLoop loop;
    // The handler in calculate was connected earlier and so runs first, which means finish has
    // already been called when the loop quits.
    connect(m_work, &BackgroundWork::finished, &loop, &QEventLoop::quit);
    loop.exec();
}

void ChecksumDialog::showEvent(QShowEvent* event)
{
    // The other fields keep their values between openings, but a result from a previous opening is
    // not shown again.
    m_computed->clear();
    QDialog::showEvent(event);
}

void ChecksumDialog::done(int result)
{
    // Cancelling makes the finished handler skip finish, so no message box appears after the
    // dialog has closed.
    if (m_work)
        m_work->cancel();
    QDialog::done(result);
}

void ChecksumDialog::keyPressEvent(QKeyEvent* event)
{
    // F1 is taken here; every other key, Escape included, goes to QDialog.
    if (event->key() == Qt::Key_F1) {
        emit helpRequested();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool ChecksumDialog::eventFilter(QObject* watched, QEvent* event)
{
    // The filter is installed only on m_knownLabel; the double-click is consumed so the label does
    // nothing else with it.
    if (watched == m_knownLabel && event->type() == QEvent::MouseButtonDblClick) {
        m_known->clear();
        lookForKnownValue();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
