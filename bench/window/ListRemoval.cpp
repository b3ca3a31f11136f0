// Measures rows leaving a long list in the main window, as a person meets it: "移除" of 150,000
// marked rows of 200,000, and 10,000 files deleted by another program under a 100,000-row list.
// A 10 ms timer runs throughout; its worst lateness is the longest time the window left events
// unanswered. Prints one line per case.
//
// Usage: gemelloscan-list-removal remove|outside SCRATCH   (XDG_CONFIG_HOME pointing at scratch)

#include "common/FileFacts.h"
#include "common/ProgramState.h"
#include "engine/CacheStore.h"
#include "engine/ResultRow.h"
#include "options/Options.h"
#include "options/SettingsStore.h"
#include "results/DeletionWatch.h"
#include "results/ResultsModel.h"
#include "ui/MainWindow.h"
#include "ui/ResultsActions.h"
#include "ui/ResultsPage.h"

#include "BenchWindow.h"
#include "Lateness.h"
#include "TimedApp.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <thread>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

ResultRow rowOf(const QString& folder, const QString& name, int set, int inum)
{
    ResultRow r;
    r.set = set;
    r.memberNumber = inum;
    r.path = folder + u'/';
    r.file = name;
    r.fullPath = r.path + name;
    r.type = u"dat"_s;
    r.size = 4096;
    r.diskSize = 4096;
    r.checksum = u"0000ABCD"_s;
    r.attributes = u"A"_s;
    return r;
}

// The window's lateness (the shared probe) and a clock; done() is asked every 10 ms, and the
// event loop ends once it says yes.
class Probe
{
public:
    void start(std::function<bool()> done)
    {
        m_clock.start();
        m_lateness.start();
        QObject::connect(&m_ask, &QTimer::timeout, [done = std::move(done)] {
            if (done())
                QApplication::quit();
        });
        m_ask.start(10);
    }
    qint64 worst() const { return m_lateness.worst(); }
    qint64 elapsed() const { return m_clock.elapsed(); }

private:
    Lateness m_lateness;
    QElapsedTimer m_clock;
    QTimer m_ask;
};

void appendInSlices(ResultsModel& model, const QList<ResultRow>& rows)
{
    for (qsizetype i = 0; i < rows.size(); i += 2048)
        model.appendRows(rows.mid(i, 2048));
    model.setListKind(ListKind::Duplicates);
    model.sortAscending(ResultColumn::Set);
}

// 25,000 sets of eight rows; 5 or 7 of each set marked, every other set, in a pattern that
// leaves many short runs: the sets left with one row lose it too.
int removeMarked(MainWindow& form)
{
    ResultsModel& model = *form.results()->model();
    QList<ResultRow> rows;
    for (int set = 1; set <= 25000; ++set) {
        for (int item = 1; item <= 8; ++item) {
            const int i = (set - 1) * 8 + item;
            ResultRow r = rowOf(u"/bench/d%1"_s.arg(i % 1000), u"f%1.dat"_s.arg(i), set, item);
            r.mark = set % 2 == 1 ? item != 4 : item != 2 && item != 5 && item != 7;
            rows.append(r);
        }
    }
    appendInSlices(model, rows);
    const int marked = model.markedCount();
    Probe probe;
    qint64 took = -1;
    qint64 endAt = -1;
    QTimer::singleShot(300, [&] {
        QElapsedTimer t;
        t.start();
        form.results()->actions().removeMarked->trigger();
        took = t.elapsed();
        endAt = probe.elapsed() + 1000; // the status line's update comes after
    });
    probe.start([&] { return endAt >= 0 && probe.elapsed() > endAt; });
    QApplication::exec();
    std::printf("移除 %d marked of %lld rows: %lld ms, %d rows left, longest unanswered %lld ms\n", marked,
                static_cast<long long>(rows.size()), static_cast<long long>(took), model.rowCount(),
                static_cast<long long>(probe.worst()));
    return model.rowCount() == 37500 ? 0 : 1;
}

// 100,000 files in 100 folders, in sets of two across folders; another thread deletes 10,000
// of them, in every folder, leaving their partners alone in their sets.
int outsideDeletion(MainWindow& form, const QString& scratch)
{
    ResultsModel& model = *form.results()->model();
    const QString root = scratch + u"/outside"_s;
    QDir(root).removeRecursively();
    const int files = 100000;
    const int half = files / 2;
    const auto folderOf = [&](int i) { return root + u"/d%1"_s.arg(i % 100, 2, 10, QChar(u'0')); };
    const auto nameOf = [](int i) { return u"f%1.dat"_s.arg(i, 6, 10, QChar(u'0')); };
    for (int d = 0; d < 100; ++d)
        QDir().mkpath(folderOf(d));
    QList<ResultRow> rows;
    for (int i = 0; i < half; ++i) {
        for (int j : {i, i + half}) {
            const QByteArray path = (folderOf(j) + u'/' + nameOf(j)).toUtf8();
            const int fd = ::open(path.constData(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
            if (fd < 0)
                return 2;
            ::close(fd);
            rows.append(rowOf(folderOf(j), nameOf(j), i + 1, j == i ? 1 : 2));
        }
    }
    appendInSlices(model, rows);
    form.findChild<DeletionWatch*>()->watchList();
    std::vector<QByteArray> doomed;
    for (int i = 0; i < files; ++i) {
        if (i % 10 == (i < half ? 0 : 5))
            doomed.push_back((folderOf(i) + u'/' + nameOf(i)).toUtf8());
    }
    const int expected = files - 2 * int(doomed.size());

    Probe probe;
    qint64 start = -1;
    qint64 reflected = -1;
    std::thread deleter;
    QTimer::singleShot(300, [&] {
        start = probe.elapsed();
        deleter = std::thread([&doomed] {
            for (const QByteArray& path : doomed)
                ::unlink(path.constData());
        });
    });
    probe.start([&] {
        if (start >= 0 && reflected < 0 && model.rowCount() == expected)
            reflected = probe.elapsed() - start;
        // A second more for the status line; two minutes at most.
        return (reflected >= 0 && probe.elapsed() > start + reflected + 1000) ||
               (start >= 0 && probe.elapsed() > start + 120000);
    });
    QApplication::exec();
    deleter.join();
    std::printf("outside deletion of %d files under %d rows: reflected after %lld ms, %d rows left (%d expected), "
                "longest unanswered %lld ms\n",
                int(doomed.size()), files, static_cast<long long>(reflected), model.rowCount(), expected,
                static_cast<long long>(probe.worst()));
    QDir(root).removeRecursively();
    return reflected >= 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    settleTimeZone(); // as the program does
    TimedApp app(argc, argv);
    const QString which = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (argc < 3 || (which != u"remove"_s && which != u"outside"_s)) {
        std::fprintf(stderr, "usage: %s remove|outside SCRATCH\n", argv[0]);
        return 2;
    }
    BenchWindow bench;
    MainWindow& form = bench.form;
    form.show();
    return which == u"remove"_s ? removeMarked(form) : outsideDeletion(form, QString::fromLocal8Bit(argv[2]));
}
