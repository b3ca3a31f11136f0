// Measures how long the main window leaves events unanswered: during a search of a tree and
// during a sort of its results. A 10 ms timer runs throughout; its worst lateness is the
// longest time the window could not answer. Prints one line per phase.
//
// Usage: gemelloscan-window-latency FOLDER   (run with XDG_CONFIG_HOME pointing at scratch)

#include "common/FileFacts.h"
#include "common/ProgramState.h"
#include "engine/CacheStore.h"
#include "options/CheckList.h"
#include "options/Options.h"
#include "options/SettingsStore.h"
#include "results/ResultsModel.h"
#include "ui/CriteriaPage.h"
#include "ui/MainWindow.h"
#include "ui/ResultsPage.h"

#include "BenchWindow.h"
#include "TimedApp.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdio>
#include <ctime>

namespace {

qint64 threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

} // namespace

int main(int argc, char** argv)
{
    settleTimeZone(); // as the program does: local times without reading the zone file each time
    TimedApp app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    BenchWindow bench;
    MainWindow& form = bench.form;
    form.criteria()->setFolders({{QString::fromLocal8Bit(argv[1]), CheckItem::Checked}});
    form.show();

    // The lateness of a 10 ms timer: how long the event loop was kept from it.
    QElapsedTimer clock;
    clock.start();
    qint64 last = 0;
    qint64 lastCpu = threadCpuMs();
    qint64 worst = 0;
    qint64 worstAt = 0; // when the longest wait ended, from the search's start
    QElapsedTimer search;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        const qint64 cpu = threadCpuMs();
        // Every long wait on standard error, to tell which step of the search caused it, and
        // how much of it the window thread ran (the rest it waited for a core).
        if (now - last - 10 > 50 && search.isValid())
            std::fprintf(stderr, "unanswered %lld ms (running %lld ms), ending %lld ms after the start\n",
                         static_cast<long long>(now - last - 10), static_cast<long long>(cpu - lastCpu),
                         static_cast<long long>(search.elapsed()));
        lastCpu = cpu;
        if (now - last - 10 > worst) {
            worst = now - last - 10;
            worstAt = search.isValid() ? search.elapsed() : -1;
        }
        last = now;
    });

    QTimer::singleShot(200, [&] {
        last = clock.elapsed();
        tick.start(10);
        search.start();
        form.startSearch();
    });
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (!search.isValid() || bench.state.searching)
            return;
        watch.stop();
        const qint64 searchMs = search.elapsed();
        std::printf("search: %lld ms, %d rows, longest unanswered %lld ms (ending %lld ms after the start)\n",
                    static_cast<long long>(searchMs), form.results()->model()->rowCount(),
                    static_cast<long long>(worst), static_cast<long long>(worstAt));
        // A sort runs on the window thread: its whole time is time unanswered.
        QElapsedTimer sort;
        sort.start();
        form.results()->model()->sortByColumn(ResultColumn::File);
        std::printf("sort by name: %lld ms\n", static_cast<long long>(sort.elapsed()));
        sort.restart();
        form.results()->model()->sortByColumn(ResultColumn::Path);
        std::printf("sort by path: %lld ms\n", static_cast<long long>(sort.elapsed()));
        QApplication::quit();
    });
    watch.start(50);
    return QApplication::exec();
}
