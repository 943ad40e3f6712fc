#include "program/program.h"

#include "main_window/main_window.h"
#include "practice_window/practice_window.h"
#include "shell/command_line.h"
#include "shell/console_output.h"
#include "shell/font_check.h"
#include "shell/launch_feedback.h"
#include "shell/qt_translation.h"
#include "shell/scale_factor.h"
#include "shell/single_instance.h"
#include "shell/standard_descriptors.h"
#include "shell/start_arguments.h"
#include "shell/startup_guard.h"
#include "shell/worksheet_request.h"
#include "window_parts/window_definition.h"
#include "window_parts/zoom_style.h"

#include <QApplication>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// The usage or the version could not be written: a full disk, a closed
// stream. Said where it still can be, and the status tells it.
int cannotPrint() {
    const int error = errno;
    writeOutput(stderr, QStringLiteral("bel-adverbs: стандартният изход не приема текста: ") +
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
    FinishLaunch(front->windowHandle(), start);
}

} // namespace

int runProgram(int& argc, char* argv[], const std::function<void(MainWindow&)>& beforeShow) {
    openClosedStandardDescriptors();
    // The whole command line is judged before anything needs a display:
    // help, the version, a worksheet and a mistake are answered without one.
    const QStringList arguments = StartArguments(argc, argv);
    const CommandLine command = ParseCommandLine(arguments);
    switch (command.request) {
    case CommandLine::Request::ShowHelp:
        return writeOutput(stdout, Usage()) ? 0 : cannotPrint();
    case CommandLine::Request::ShowVersion:
        return writeOutput(stdout, VersionLine() + u'\n') ? 0 : cannotPrint();
    case CommandLine::Request::WriteWorksheet:
        return WriteWorksheetRequest(command);
    case CommandLine::Request::Mistake:
        writeOutput(stderr, command.mistake + u'\n' + Usage());
        return 2;
    case CommandLine::Request::OpenWindow:
        break;
    }

    // The window brings its own palette, font and colours: a desktop theme
    // plugin (GTK's on GNOME, Xfce, MATE, Cinnamon) would more than double
    // the start-up and change nothing that is drawn.
    QGuiApplication::setDesktopSettingsAware(false);
    dropUnusableScaleFactor();
    LaterStart thisStart = ThisStart();
    thisStart.arguments = ProgramArguments(arguments);
    holdStartupMessages();
    const QApplication application(argc, argv);
    releaseStartupMessages();
    QApplication::setApplicationVersion(QStringLiteral(BEL_ADVERBS_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(BEL_ADVERBS_APP_ID));
    installQtTranslation();

    // The window's font as everyone's default, so no widget lays out its
    // text in another face first; the style's sizes follow each window's
    // zoom, set before any widget takes them.
    QApplication::setFont(definition::Font());
    zoom_style::Install();
    warnWithoutCyrillicFont(definition::Font());

    SingleInstance instance(DisplayArgument(arguments));
    switch (instance.handOver(thisStart)) {
    case SingleInstance::Outcome::Taken:
        return 0;
    case SingleInstance::Outcome::Refused:
        return 1;
    case SingleInstance::Outcome::OwnWindow:
        break;
    }

    MainWindow window;
    window.setZoom(command.zoom);
    QObject::connect(&instance, &SingleInstance::requested, &window,
                     [&window](const LaterStart& later) { answerLaterStart(window, later); });
    QObject::connect(&window, &MainWindow::practiceRequested, &window,
                     [&window] { OpenPractice(window, window.zoom()); });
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
