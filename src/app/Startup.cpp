#include "app/Startup.h"

#include "app/Application.h"
#include "app/CommandLine.h"
#include "app/UnattendedPrompter.h"
#include "common/FileFacts.h"
#include "common/Formats.h"
#include "common/Language.h"
#include "common/ProgramState.h"
#include "common/SideFiles.h"
#include "common/Text.h"
#include "engine/CacheStore.h"
#include "options/SettingsStore.h"
#include "ui/HelpWindow.h"
#include "ui/MainWindow.h"
#include "ui/MessageBoxPrompter.h"
#include "ui/SplashScreen.h"

#include <QDir>
#include <QIcon>
#include <QPainter>
#include <QTimer>
#include <cstdio>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

// Two overlapping pages: a file and its copy.
QImage programIconImage(int size)
{
    QImage picture(size, size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal s = size / 16.0;
    painter.setPen(QPen(QColor(0x2B, 0x57, 0x9A), s));
    painter.setBrush(QColor(0xD5, 0xE4, 0xF7));
    painter.drawRoundedRect(QRectF(1 * s, 1 * s, 9 * s, 11 * s), s, s);
    painter.setBrush(QColor(0x9C, 0xC0, 0xEC));
    painter.drawRoundedRect(QRectF(5.5 * s, 3.5 * s, 9 * s, 11 * s), s, s);
    return picture;
}

namespace {

QIcon programIcon()
{
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64})
        icon.addPixmap(QPixmap::fromImage(programIconImage(size)));
    return icon;
}

QString usage()
{
    return Text::tr("用法: gemelloscan [开关...] [文件夹 | 搜索条件文件.ini]\n"
                    "\n"
                    "查找重复文件。\n"
                    "\n"
                    "  /F        搜索命令行上给出的文件夹\n"
                    "  /S        启动后立即开始搜索\n"
                    "  /Q        不显示结果和摘要对话框\n"
                    "  /P        搜索完成后打印列表\n"
                    "  /C        搜索完成后关闭程序\n"
                    "  /D        调试日志\n"
                    "  /Mn       n KB 及以上的文件先计算首尾快速校验\n"
                    "  --version 显示版本并退出\n"
                    "  --help    显示此帮助并退出\n");
}

// The language chosen in the settings, else the desktop's. Read before the application object and
// before Qt first looks at the locale, which follows the language.
Language chosenLanguage(const SettingsStore& store)
{
    const Language stored = languageOfWord(store.read(Sections::settings, u"M_language.Value"_s).value_or(QString()));
    return useLanguage(stored == Language::System ? languageOfEnvironment(true) : stored);
}

} // namespace

bool handleInfoArguments(const QStringList& arguments, int& exitCode)
{
    for (const QString& argument : arguments) {
        if (argument == u"--version"_s) {
            std::printf("Gemelloscan %s\n", GEMELLOSCAN_VERSION);
            exitCode = 0;
            return true;
        }
        if (argument == u"--help"_s) {
            std::fputs(qPrintable(usage()), stdout);
            exitCode = 0;
            return true;
        }
    }
    return false;
}

int runProgram(int argc, char** argv)
{
    settleTimeZone();
    SettingsStore store;
    const Language language = chosenLanguage(store);
    QStringList raw;
    for (int i = 1; i < argc; ++i)
        raw.append(QString::fromLocal8Bit(argv[i]));
    int exitCode = 0;
    if (handleInfoArguments(raw, exitCode))
        return exitCode;

    // Made before the application object, whose exception handler reads it to the end.
    ProgramState state;
    Application app(argc, argv);
    QApplication::setOrganizationName(u"Tovrel"_s);
    QApplication::setApplicationName(u"Gemelloscan"_s);
    // The desktop entry's name: Wayland compositors and task bars match windows to it.
    QGuiApplication::setDesktopFileName(u"net.tovrel.Gemelloscan"_s);
    // No display name: Qt would add it to every title, which already names the program.
    QApplication::setApplicationVersion(QString::fromLatin1(GEMELLOSCAN_VERSION));
    useQtCatalogue(language);
    HelpWindow::setTopicLanguage(language == Language::English ? u"en"_s : QString());
    QApplication::setWindowIcon(programIcon());

    auto* splash = new SplashScreen;
    splash->show();
    // One pass of the event loop paints the splash before the windows are built; nothing is
    // running yet that could re-enter.
    QCoreApplication::processEvents();

    // Main window creation: command line, side files, then the window itself.
    const CommandLine line = CommandLine::parse(QCoreApplication::arguments().mid(1), QDir::currentPath());
    for (const QString& warning : line.warnings)
        std::fprintf(stderr, "%s\n", qPrintable(warning));
    state.cmdlineFolder = line.folder;
    state.cmdlineStart = line.start;
    state.cmdlineQuiet = line.quiet;
    state.cmdlinePrint = line.print;
    state.cmdlineClose = line.close;
    state.cmdlineDebug = line.debug;
    state.headCrcMinSize = line.headCrcMinSize;
    state.cmdlineCriteriaFile = line.criteriaFile;
    state.cmdlineFolderPath = line.folderPath;
    // A box in an unattended run would wait for nobody: it is a line on standard error instead.
    const bool unattended = line.quiet && line.close;
    std::optional<MessageBoxPrompter> boxes;
    std::optional<UnattendedPrompter> unattendedBoxes;
    if (unattended)
        unattendedBoxes.emplace();
    else
        boxes.emplace();
    deriveSideFilePaths(state, sideFolders(QCoreApplication::applicationDirPath()));

    CacheStore cache;
    auto form = std::make_unique<MainWindow>(store, state, cache);
    form->restoreStoredState();
    app.installExceptionHandler(state);
    form->options().loadSettings(store);

    form->show();
    // Closed once the loop runs, not through QSplashScreen::finish, whose wait for the window
    // runs events itself: a search started by /S could end, and /C close the window, inside it.
    QTimer::singleShot(0, splash, [splash] {
        splash->close();
        splash->deleteLater();
    });
    int result = QApplication::exec();
    if (unattendedBoxes && unattendedBoxes->errors() > 0 && result == 0)
        result = 1;

    // The settings dialog stores its options at program end, then the main window its own.
    form->options().saveSettings(store);
    form.reset();
    store.sync();
    return result;
}
