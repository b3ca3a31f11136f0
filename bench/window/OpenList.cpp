// Measures opening a saved result list in the main window, as a person meets it: the file read,
// every row checked against the disk, the list shown. A 10 ms timer runs throughout; its worst
// lateness is the longest time the window left events unanswered. Prints one line.
//
// Usage: gemelloscan-open-list LIST   (XDG_CONFIG_HOME pointing at scratch settings)

#include "common/FileFacts.h"
#include "common/ProgramState.h"
#include "engine/CacheStore.h"
#include "options/Options.h"
#include "options/SettingsStore.h"
#include "results/ResultsModel.h"
#include "ui/MainWindow.h"
#include "ui/ResultListCommands.h"
#include "ui/ResultsPage.h"

#include "BenchWindow.h"
#include "Lateness.h"
#include "TimedApp.h"
#include "YesPrompter.h"

#include <QElapsedTimer>
#include <QTimer>
#include <cstdio>

using namespace Qt::StringLiterals;

int main(int argc, char** argv)
{
    settleTimeZone(); // as the program does
    TimedApp app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s LIST\n", argv[0]);
        return 2;
    }
    const QString list = QString::fromLocal8Bit(argv[1]);
    YesPrompter prompter;
    BenchWindow bench;
    MainWindow& form = bench.form;
    form.show();
    Lateness lateness;
    qint64 took = -1;
    QTimer::singleShot(0, [&] {
        lateness.start();
        QElapsedTimer clock;
        clock.start();
        form.resultLists().openResultsFile(list);
        took = clock.elapsed();
        // The first paint comes after.
        QTimer::singleShot(100, [] { QApplication::quit(); });
    });
    QApplication::exec();
    const int rows = form.results()->model()->rowCount();
    std::printf("open %d rows: %lld ms, longest unanswered %lld ms\n", rows, static_cast<long long>(took),
                static_cast<long long>(lateness.worst()));
    return rows > 0 ? 0 : 1;
}
