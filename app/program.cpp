#include "program/program.h"

#include "lesson_dialog/lesson_dialog.h"
#include "main_window/main_window.h"
#include "practice_window/practice_window.h"
#include "shell/command_line.h"
#include "shell/console_output.h"
#include "shell/font_check.h"
#include "shell/launch_feedback.h"
#include "shell/qt_translation.h"
#include "shell/single_instance.h"
#include "shell/standard_descriptors.h"
#include "shell/startup_guard.h"
#include "window_parts/window_definition.h"

#include <QApplication>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

QStringList argumentList(int argc, char* argv[]) {
    QStringList arguments;
    for (int index = 0; index < argc; ++index) {
        arguments.append(QString::fromLocal8Bit(argv[index]));
    }
    return arguments;
}

// The usage or the version could not be written: a full disk, a closed
// stream. Said where it still can be, and the status tells it.
int cannotPrint() {
    const int error = errno;
    writeOutput(stderr, QStringLiteral("bel-adverbs: cannot write to standard output: ") +
                            QString::fromLocal8Bit(std::strerror(error)) + u'\n');
    return 1;
}

// A later start's command line, already judged sound by that start: its
// --zoom, if it has one, then the window to the front, and with --practice
// the practice over it; the launcher's token goes to the one in front.
void answerLaterStart(MainWindow& window, const LaterStart& start) {
    const CommandLine later = ParseCommandLine(start.arguments);
    if (later.request == CommandLine::Request::OpenWindow && later.zoomAsked) {
        window.setZoom(later.zoom);
    }
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    window.activateWindow();
    QWidget* front = &window;
    if (later.request == CommandLine::Request::OpenWindow && later.practice) {
        front = OpenPractice(window, window.zoom());
    }
#ifndef Q_OS_WIN
    FinishLaunch(front->windowHandle(), start);
#else
    Q_UNUSED(front);
#endif
}

} // namespace

int runProgram(int& argc, char* argv[], const std::function<void(MainWindow&)>& beforeShow) {
#ifndef Q_OS_WIN
    openClosedStandardDescriptors();
#endif
    // Help and the version are answered before the application object, which
    // needs a display; Qt's own options are still among the arguments then,
    // so nothing else is judged yet.
    const CommandLine early = ParseCommandLine(argumentList(argc, argv));
    if (early.request == CommandLine::Request::ShowHelp) {
        return writeOutput(stdout, Usage()) ? 0 : cannotPrint();
    }
    if (early.request == CommandLine::Request::ShowVersion) {
        return writeOutput(stdout, VersionLine() + u'\n') ? 0 : cannotPrint();
    }

    // The window brings its own palette, font and colours: a desktop theme
    // plugin (GTK's on GNOME, Xfce, MATE, Cinnamon) would more than double
    // the start-up and change nothing that is drawn.
    QGuiApplication::setDesktopSettingsAware(false);
    LaterStart thisStart = ThisStart();
    holdStartupMessages();
    const QApplication application(argc, argv);
    releaseStartupMessages();
    QApplication::setApplicationVersion(QStringLiteral(BEL_ADVERBS_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(BEL_ADVERBS_APP_ID));
    installQtTranslation();

    const CommandLine command = ParseCommandLine(QApplication::arguments());
    if (command.request == CommandLine::Request::Mistake) {
        writeOutput(stderr, command.mistake + u'\n' + Usage());
        return 2;
    }

    // The window's font as everyone's default, so no widget lays out its
    // text in another face first.
    QApplication::setFont(definition::Font());
    warnWithoutCyrillicFont(definition::Font());

    SingleInstance instance;
    thisStart.arguments = QApplication::arguments();
    if (instance.handOver(thisStart)) {
        return 0;
    }

    MainWindow window;
    window.setZoom(command.zoom);
    QObject::connect(&instance, &SingleInstance::requested, &window,
                     [&window](const LaterStart& later) { answerLaterStart(window, later); });
    QObject::connect(&window, &MainWindow::practiceRequested, &window,
                     [&window] { OpenPractice(window, window.zoom()); });
    QObject::connect(&window, &MainWindow::lessonRequested, &window,
                     [&window] { OpenLessonDialog(window, window.zoom()); });
    instance.listen();
    if (beforeShow) {
        beforeShow(window);
    }
    window.show();
    if (command.practice) {
        OpenPractice(window, window.zoom());
    }
    return QApplication::exec();
}
