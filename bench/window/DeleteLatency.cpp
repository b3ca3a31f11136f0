// The window's batch commands at scale: searches FOLDER, marks all but the first file of every
// set, then deletes, trashes or moves the marked files as a person would (every question
// answered yes), timing the command and the longest time a 10 ms timer was kept waiting.
//
// Usage: gemelloscan-window-delete FOLDER delete|trash|move [TARGET]
//        (run with XDG_CONFIG_HOME and XDG_DATA_HOME pointing at scratch)

#include "BenchWindow.h"
#include "Lateness.h"
#include "YesPrompter.h"
#include "common/FileFacts.h"
#include "common/ProgramState.h"
#include "engine/CacheStore.h"
#include "options/CheckList.h"
#include "options/Options.h"
#include "options/SettingsStore.h"
#include "results/Marking.h"
#include "results/ResultsModel.h"
#include "ui/CriteriaPage.h"
#include "ui/FolderPicker.h"
#include "ui/MainWindow.h"
#include "ui/ResultsPage.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdio>

int main(int argc, char** argv)
{
    settleTimeZone();
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s FOLDER delete|trash|move [TARGET]\n", argv[0]);
        return 2;
    }
    const QString mode = QString::fromLocal8Bit(argv[2]);
    const QString target = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString();
    BenchWindow bench;
    MainWindow& form = bench.form;
    form.options().useTrash = mode == u"trash";
    form.criteria()->setFolders({{QString::fromLocal8Bit(argv[1]), CheckItem::Checked}});
    form.show();
    YesPrompter prompter;

    Lateness lateness;
    // The move's folder picker is answered as a person would: the folder typed, OK.
    QTimer picker;
    QObject::connect(&picker, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<FolderPicker*>(QApplication::activeModalWidget())) {
            dialog->setFolder(target);
            dialog->accept();
        }
    });

    QTimer::singleShot(200, [&] { form.startSearch(); });
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (bench.state.searching || form.results()->model()->rowCount() == 0)
            return;
        watch.stop();
        ResultsModel& model = *form.results()->model();
        const int rows = model.rowCount();
        Marking::allButFirst(model);
        const int marked = model.markedCount();
        QApplication::processEvents();
        picker.start(20);
        lateness.start();
        QElapsedTimer command;
        command.start();
        form.findChild<QAction*>(mode == u"move" ? QStringLiteral("PM_move") : QStringLiteral("PM_delete"))->trigger();
        const qint64 ms = command.elapsed();
        lateness.stop();
        std::printf("window %s: %lld ms for %d marked of %d rows, %d rows left, longest unanswered %lld ms\n",
                    qPrintable(mode), static_cast<long long>(ms), marked, rows, model.rowCount(),
                    static_cast<long long>(lateness.worst()));
        QApplication::quit();
    });
    watch.start(50);
    return QApplication::exec();
}
