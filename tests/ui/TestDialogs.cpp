/*
 * Checks each of the program's dialogs for controls that are cut off or overlap when the dialog is
 * shrunk to its least size, at a 9 point and a 16 point application font. faultsAtLeastSize
 * flushes pending layout requests and resizes the window to 1×1, so the layout holds it at its
 * minimum size. It then uses controlsOf to gather the visible top-level controls and reports each
 * one that leaves the window, is smaller than its size hint or wrapped height, or overlaps another
 * control. make builds each dialog by its row name; the settings dialog shares a FolderPicker
 * created once for the whole test case. cleanup restores the font saved in initTestCase after
 * every test, so a large font never carries over.
 */
#include "common/ProgramState.h"
#include "engine/CacheStore.h"
#include "options/Options.h"
#include "ui/AboutBox.h"
#include "ui/ConnectionDialog.h"
#include "ui/DailyTipsDialog.h"
#include "ui/FolderPicker.h"
#include "ui/HelpWindow.h"
#include "ui/QuickPickDialog.h"
#include "ui/ScanProgressDialog.h"
#include "ui/SettingsDialog.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTabBar>
#include <QTest>
#include <QTextBrowser>
#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The controls a person reads or clicks: the parts inside compound controls (a combo box's
// field, a tab bar's scroll arrows, a list's scroll bars) are the compound's own business.
QList<QWidget*> controlsOf(QWidget& window)
{
    QList<QWidget*> controls;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        // Skips widgets that would stay hidden when the window shows, such as those on other
        // pages.
        if (!w->isVisibleTo(&window))
            continue;
        // Only labels, buttons, line edits, combo boxes and spin boxes count as controls.
        if (!qobject_cast<QLabel*>(w) && !qobject_cast<QAbstractButton*>(w) && !qobject_cast<QLineEdit*>(w) &&
            !qobject_cast<QComboBox*>(w) && !qobject_cast<QAbstractSpinBox*>(w))
            continue;
        bool inner = false;
        // Walks up to the window. If any ancestor is a combo box, spin box, tab bar or scroll
        // area, the widget belongs to that compound control.
        for (QWidget* p = w->parentWidget(); p && p != &window; p = p->parentWidget())
            inner = inner || qobject_cast<QComboBox*>(p) || qobject_cast<QAbstractSpinBox*>(p) ||
                    qobject_cast<QTabBar*>(p) || qobject_cast<QAbstractScrollArea*>(p);
        if (!inner)
            controls.append(w);
    }
    return controls;
}

QRect placeIn(QWidget& window, const QWidget* w)
{
    // mapTo turns the widget's top-left corner into window coordinates, so rectangles of widgets
    // from different parents can be compared.
    return QRect(w->mapTo(&window, QPoint(0, 0)), w->size());
}

QString nameOf(const QWidget* w)
{
    if (const auto* label = qobject_cast<const QLabel*>(w))
        return u"label \"%1\""_s.arg(label->text());
    if (const auto* button = qobject_cast<const QAbstractButton*>(w))
        return u"button \"%1\""_s.arg(button->text());
    // Widgets that are neither labels nor buttons are named by class and object name.
    return QString::fromLatin1(w->metaObject()->className()) + u" "_s + w->objectName();
}

// Lets pending layout work finish: a change deep inside reaches the window's layout one nesting
// level per round of requests.
void settleLayouts()
{
    // Each round settles one nesting level, so a change up to eight levels deep reaches the
    // window's layout.
    for (int round = 0; round < 8; ++round)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

// What the window at its least size does wrong, one line each; empty when nothing.
QStringList faultsAtLeastSize(QWidget& window)
{
    settleLayouts();
    window.resize(1, 1);
    if (QLayout* layout = window.layout())
        layout->activate();
    QStringList faults;
    const QList<QWidget*> controls = controlsOf(window);
    for (const QWidget* w : controls) {
        const QRect place = placeIn(window, w);
        if (!window.rect().contains(place))
            faults << nameOf(w) + u" reaches past the window's edge"_s;
        const auto* label = qobject_cast<const QLabel*>(w);
        if (label && label->wordWrap()) {
            // A wrapped label can be narrower than its one-line hint, so only its height at the
            // width it actually got is checked.
            if (w->height() < w->heightForWidth(w->width()))
                faults << nameOf(w) + u" has fewer lines than its text needs"_s;
        } else if (w->width() < w->minimumSizeHint().width() || w->height() < w->minimumSizeHint().height()) {
            faults << nameOf(w) + u" is smaller than its text"_s;
        }
    }
    // Each pair is checked once, i before j. Pairs where one widget contains the other are skipped
    // because they nest on purpose.
    for (qsizetype i = 0; i < controls.size(); ++i)
        for (qsizetype j = i + 1; j < controls.size(); ++j) {
            const QWidget* a = controls[i];
            const QWidget* b = controls[j];
            if (!a->isAncestorOf(b) && !b->isAncestorOf(a) && placeIn(window, a).intersects(placeIn(window, b)))
                faults << nameOf(a) + u" overlaps "_s + nameOf(b);
        }
    return faults;
}

// The width a line edit has for its text, inside its frame and margins.
int textRoom(const QLineEdit& field)
{
    QStyleOptionFrame option;
    option.initFrom(&field);
    // The frame width counts only when the field draws a frame, so the contents rectangle matches
    // the one the field uses.
    option.lineWidth = field.hasFrame() ? field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &field) : 0;
    const QRect contents = field.style()->subElementRect(QStyle::SE_LineEditContents, &option, &field);
    const QMargins margins = field.textMargins();
    // A 200-pixel contents rectangle with no text margins leaves 196 pixels for the text.
    return contents.width() - margins.left() - margins.right() - 2 * 2; // Qt keeps 2 pixels each side
}

} // namespace

// The program's own dialogs at their least size, at the usual font and at a large one.
class TestDialogs : public QObject
{
    Q_OBJECT

    QFont m_font;
    Options m_options;
    ProgramState m_state;
    CacheStore m_cache;
    FolderPicker* m_picker = nullptr;

    std::unique_ptr<QDialog> make(const QString& window)
    {
        if (window == u"connection, local file"_s || window == u"connection, server"_s) {
            auto dialog = std::make_unique<ConnectionDialog>();
            // The same dialog appears twice, once with a local database file and once with a
            // server address, since each shows a different page.
            dialog->setConnection(window.endsWith(u"file"_s) ? u"sqlite:/srv/c.db"_s
                                                             : u"postgresql://ann@db.example:5432/gemello"_s);
            return dialog;
        }
        if (window == u"about"_s)
            return std::make_unique<AboutBox>();
        if (window == u"help"_s)
            return std::make_unique<HelpWindow>();
        if (window == u"folder picker"_s)
            return std::make_unique<FolderPicker>();
        if (window == u"quick pick"_s)
            return std::make_unique<QuickPickDialog>();
        if (window == u"daily tips"_s)
            return std::make_unique<DailyTipsDialog>();
        if (window == u"settings"_s)
            return std::make_unique<SettingsDialog>(m_options, *m_picker, m_cache, m_state);
        // 1 << 40 bytes is one tebibyte and 1 << 39 is half of it, so the longest numbers appear
        // in the progress labels.
        auto progress = std::make_unique<ScanProgressDialog>();
        progress->showHashing(qint64(1) << 39, qint64(1) << 40);
        return progress;
    }

    void useFontSize(int points)
    {
        QFont font = m_font;
        font.setPointSize(points);
        // An application font set here applies to widgets created afterwards, which is why make
        // runs after this call.
        QApplication::setFont(font);
    }

private slots:
    void initTestCase()
    {
        m_font = QApplication::font();
        // Deleted in cleanupTestCase; every settings dialog made in between borrows it.
        m_picker = new FolderPicker;
    }
    void cleanupTestCase() { delete m_picker; }
    void cleanup() { QApplication::setFont(m_font); }

    void nothingIsCutAtTheLeastSize_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("points");
        for (int points : {9, 16})
            for (const QString& window :
                 {u"connection, local file"_s, u"connection, server"_s, u"about"_s, u"help"_s, u"folder picker"_s,
                  u"quick pick"_s, u"daily tips"_s, u"settings"_s, u"progress counting a terabyte"_s}) {
                // Two font sizes times nine windows give eighteen rows, each named after its
                // window and size.
                const QString row = u"the %1 window at %2 points"_s.arg(window).arg(points);
                QTest::newRow(qPrintable(row)) << window << points;
            }
    }
    void nothingIsCutAtTheLeastSize()
    {
        QFETCH(QString, window);
        QFETCH(int, points);
        useFontSize(points);
        std::unique_ptr<QDialog> dialog = make(window);
        dialog->show();
        // Waiting for the window to be exposed makes the layout sizes those of a really shown
        // window.
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        const QStringList faults = faultsAtLeastSize(*dialog);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"; "_s)));
    }

    // A shorter file chosen while the dialog is open narrows it: the server page's note then
    // takes more lines.
    void theServerNoteStaysWholeAfterAShorterFile()
    {
        useFontSize(16);
        ConnectionDialog dialog;
        dialog.setConnection(QString());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // A file path set on the open dialog narrows it. Switching the backend to index 1 then
        // shows the server page at that narrower width.
        dialog.setConnection(u"sqlite:/srv/c.db"_s);
        settleLayouts();
        dialog.findChild<QComboBox*>(u"CB_backend"_s)->setCurrentIndex(1);
        const QStringList faults = faultsAtLeastSize(dialog);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"; "_s)));
    }

    void theDatabaseFileShowsWhole_data()
    {
        QTest::addColumn<int>("points");
        QTest::newRow("at the usual font") << 9;
        QTest::newRow("at a large font") << 16;
    }
    void theDatabaseFileShowsWhole()
    {
        QFETCH(int, points);
        useFontSize(points);
        ConnectionDialog dialog;
        dialog.setConnection(QString()); // proposes the file in the per-user data folder
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.resize(1, 1);
        dialog.layout()->activate();
        const auto* field = dialog.findChild<QLineEdit*>(u"F_dbfile"_s);
        QCOMPARE(field->text(), ConnectionDialog::defaultSqliteFile());
        // The proposed file path must fit in the room the field has for text, measured in the
        // field's own font.
        QVERIFY(field->fontMetrics().horizontalAdvance(field->text()) <= textRoom(*field));
    }

    void theFileLabelsMnemonicGoesToTheField()
    {
        ConnectionDialog dialog;
        dialog.setConnection(QString());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        // Alt+F is the file label's shortcut and must put focus in the file field.
        QTest::keyClick(&dialog, Qt::Key_F, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), dialog.findChild<QLineEdit*>(u"F_dbfile"_s));
    }

    void theHelpKeepsRoomToRead_data()
    {
        QTest::addColumn<int>("points");
        QTest::newRow("at the usual font") << 9;
        QTest::newRow("at a large font") << 16;
    }
    void theHelpKeepsRoomToRead()
    {
        QFETCH(int, points);
        useFontSize(points);
        HelpWindow help;
        help.show();
        QVERIFY(QTest::qWaitForWindowExposed(&help));
        help.resize(1, 1);
        help.layout()->activate();
        const auto* browser = help.findChild<QTextBrowser*>(u"HelpBrowser"_s);
        const QFontMetrics metrics = browser->fontMetrics();
        // At its least size the help still shows at least 40 average characters across and 10
        // lines down.
        QVERIFY(browser->viewport()->width() >= 40 * metrics.averageCharWidth());
        QVERIFY(browser->viewport()->height() >= 10 * metrics.lineSpacing());
    }
};

QTEST_MAIN(TestDialogs)
#include "TestDialogs.moc"
