// The window's export of a long list: fills the results list with ROWS rows (sets of two and
// three files under made-up folders; the files need not exist to be exported), then exports
// them to HTML through the wizard as a person would. Prints the command's time, the memory the
// process held before it and its peak during it, and the longest time a 10 ms timer was kept
// waiting meanwhile.
//
// Usage: gemelloscan-window-export OUTFILE [ROWS]   (ROWS: 200000 by default; run with
//        XDG_CONFIG_HOME and XDG_DATA_HOME pointing at scratch)

#include "BenchWindow.h"
#include "Lateness.h"
#include "YesPrompter.h"
#include "common/FileFacts.h"
#include "common/ProgramState.h"
#include "engine/CacheStore.h"
#include "engine/ResultRow.h"
#include "options/Options.h"
#include "options/SettingsStore.h"
#include "results/ResultsModel.h"
#include "ui/ExportWizard.h"
#include "ui/MainWindow.h"
#include "ui/ResultsPage.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

// A line of /proc/self/status, in KiB.
long statusKiB(const char* field)
{
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qsizetype(qstrlen(field))).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// From here on VmHWM is the peak of what follows, not of the list's filling.
void resetPeak()
{
    QFile refs(u"/proc/self/clear_refs"_s);
    if (!refs.open(QIODevice::WriteOnly) || refs.write("5") != 1)
        std::fprintf(stderr, "the peak could not be reset: VmHWM is the whole run's\n");
}

QList<ResultRow> madeUpRows(int count)
{
    QList<ResultRow> rows;
    rows.reserve(count);
    const QDateTime date(QDate(2023, 6, 14), QTime(9, 41, 27));
    int set = 0;
    for (int i = 0; i < count; ++set) {
        const int copies = set % 3 == 0 ? 3 : 2;
        for (int copy = 0; copy < copies && i < count; ++copy, ++i) {
            ResultRow r;
            r.set = set + 1;
            r.memberNumber = copy + 1;
            r.path = u"/srv/photos/%1/album %2/"_s.arg(2010 + i % 13).arg(i / 40, 5, 10, QChar(u'0'));
            r.file = u"IMG_%1.jpg"_s.arg(set, 7, 10, QChar(u'0'));
            r.fullPath = r.path + r.file;
            r.type = u"jpg"_s;
            r.size = r.diskSize = 100000 + set * 7;
            r.date = date.addSecs(set);
            r.checksum = u"%1"_s.arg(uint(set) * 2654435761u, 8, 16, QChar(u'0')).toUpper();
            r.attributes = u"A"_s;
            r.inode = uint64_t(i) + 1;
            r.links = 1;
            r.root = u"/srv/photos"_s;
            rows.append(r);
        }
    }
    return rows;
}

} // namespace

int main(int argc, char** argv)
{
    settleTimeZone();
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTFILE [ROWS]\n", argv[0]);
        return 2;
    }
    const QString out = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    const int count = argc > 2 ? std::atoi(argv[2]) : 200000;
    BenchWindow bench;
    MainWindow& form = bench.form;
    form.show();
    YesPrompter prompter;

    ResultsModel& model = *form.results()->model();
    {
        const QList<ResultRow> rows = madeUpRows(count);
        model.appendRows(rows);
    }
    model.sortAscending(ResultColumn::Set);

    Lateness lateness;
    long rssBefore = 0;
    long peakBefore = 0;
    QElapsedTimer command;
    // The wizard as a person fills it in: HTML, all rows, the file replaced, the result box.
    QTimer wizard;
    QObject::connect(&wizard, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<ExportWizard*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        wizard.stop();
        dialog->findChild<QRadioButton*>(u"RG_exselect_0"_s)->setChecked(true);
        dialog->findChild<QRadioButton*>(u"RG_format_1"_s)->setChecked(true);
        while (dialog->page() != ExportWizard::Output)
            dialog->next();
        dialog->findChild<QLineEdit*>(u"Fexlabel"_s)->setText(out);
        dialog->findChild<QRadioButton*>(u"RG_exexists_1"_s)->setChecked(true);
        dialog->findChild<QRadioButton*>(u"RG_exafter_0"_s)->setChecked(true);
        peakBefore = statusKiB("VmHWM:");
        rssBefore = statusKiB("VmRSS:");
        resetPeak();
        lateness.start();
        command.start();
        dialog->next();
    });

    QTimer::singleShot(200, [&] {
        wizard.start(20);
        form.findChild<QAction*>(u"M_export"_s)->trigger();
        const qint64 ms = command.elapsed();
        lateness.stop();
        const long peak = statusKiB("VmHWM:");
        std::printf("window export to HTML: %d rows, %lld bytes in %lld ms; memory before %.1f MiB (peak so far %.1f "
                    "MiB), peak during the export %.1f MiB (+%.1f MiB); longest unanswered %lld ms\n",
                    model.rowCount(), static_cast<long long>(QFileInfo(out).size()), static_cast<long long>(ms),
                    rssBefore / 1024.0, peakBefore / 1024.0, peak / 1024.0, (peak - rssBefore) / 1024.0,
                    static_cast<long long>(lateness.worst()));
        QApplication::quit();
    });
    return QApplication::exec();
}
