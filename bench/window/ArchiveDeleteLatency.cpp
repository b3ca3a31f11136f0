// Measures how long the archive browser leaves the window unanswered while it deletes members
// from an archive: a 10 ms timer runs throughout, and its worst lateness is the longest time the
// window thread could not answer. Prints one line: the time from the command to the page
// showing the archive as it now is, and the longest wait.
//
// Usage: gemelloscan-archive-delete-latency [--trash] ARCHIVE MEMBER...
// (run with XDG_DATA_HOME pointing at scratch: --trash puts the archive as it was there)

#include "common/FileFacts.h"
#include "options/Options.h"
#include "viewers/ArchiveBrowser.h"
#include "Lateness.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdio>

using namespace Qt::StringLiterals;

int main(int argc, char** argv)
{
    settleTimeZone();
    QApplication app(argc, argv);
    QStringList arguments = QApplication::arguments().mid(1);
    const bool trash = !arguments.isEmpty() && arguments.first() == u"--trash"_s;
    if (trash)
        arguments.removeFirst();
    if (arguments.size() < 2) {
        std::fprintf(stderr, "usage: %s [--trash] ARCHIVE MEMBER...\n", argv[0]);
        return 2;
    }
    const QString archive = arguments.takeFirst();
    Options options;
    options.warnArchive = false;
    options.useTrash = trash;
    ArchiveBrowser browser(options);
    browser.resize(900, 600);
    browser.show();
    if (!browser.openArchive(archive)) {
        std::fprintf(stderr, "cannot open %s\n", qPrintable(archive));
        return 1;
    }
    const int members = browser.model()->rowCount();
    int marked = 0;
    for (int row = 0; row < members; ++row) {
        const bool chosen = arguments.contains(browser.model()->member(row).stored);
        browser.model()->setMark(row, chosen);
        marked += chosen;
    }

    Lateness lateness;
    QElapsedTimer command;
    QObject::connect(&browser, &ArchiveBrowser::busyChanged, [&](bool busy) {
        if (busy)
            return;
        const qint64 took = command.elapsed();
        // One more tick, so a wait at the very end counts too.
        QTimer::singleShot(20, [&, took] {
            std::printf("%d of %d members deleted%s: %lld ms, longest unanswered %lld ms, %d left on the page\n",
                        marked, members, trash ? " (the archive as it was to the Trash)" : "",
                        static_cast<long long>(took), static_cast<long long>(lateness.worst()), browser.model()->rowCount());
            QApplication::quit();
        });
    });
    QTimer::singleShot(200, [&] {
        lateness.start();
        command.start();
        browser.deleteMarked();
    });
    return QApplication::exec();
}
