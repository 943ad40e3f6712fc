#include "program/program.h"

#include "lesson_dialog/lesson_dialog.h"
#include "lesson_dialog/lesson_start.h"
#include "lesson_files/worksheet_file.h"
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
#include "window_parts/window_definition.h"
#include "window_parts/zoom_style.h"

#include <QApplication>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>

using namespace Qt::StringLiterals;

namespace {

// The usage or the version could not be written: a full disk, a closed
// stream. Said where it still can be, and the status tells it.
int cannotPrint() {
    const int error = errno;
    writeOutput(stderr, QStringLiteral("bel-adverbs: стандартният изход не приема текста: ") +
                            QString::fromLocal8Bit(std::strerror(error)) + u'\n');
    return 1;
}

// The arguments a later start hands over, its lesson's path made absolute:
// the open window does not know the folder it was started in.
QStringList handedOver(QStringList arguments, const QString& lessonPath) {
    if (!lessonPath.isEmpty()) {
        const qsizetype at = arguments.lastIndexOf(lessonPath);
        if (at > 0) {
            arguments[at] = QFileInfo(lessonPath).absoluteFilePath();
        }
    }
    return arguments;
}

// A later start's command line, already judged sound by that start: its
// --zoom, if it has one, then the window to the front, with --practice the
// practice over it and with a lesson the practice on the lesson (asking
// first when a round is under way or a test's result is not saved); the
// launcher's token goes to the one in front.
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
    if (later.request == CommandLine::Request::OpenWindow && !later.lessonPath.isEmpty()) {
        PractiseLessonFile(window, window.zoom(), later.lessonPath);
        if (auto* practice = window.findChild<PracticeWindow*>();
            practice && practice->isVisible()) {
            front = practice;
        }
    } else if (later.request == CommandLine::Request::OpenWindow && later.practice) {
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
        return WriteWorksheetFile(command.worksheetLesson, command.outputPath);
    case CommandLine::Request::Mistake:
        writeOutput(stderr, command.mistake + u'\n' + Usage());
        return 2;
    case CommandLine::Request::OpenWindow:
        break;
    }
    // A lesson that cannot be read opens nothing, here or in an open window.
    LessonStart lesson;
    if (!command.lessonPath.isEmpty()) {
        lesson = ReadLessonStart(command.lessonPath);
        if (!lesson.setup) {
            writeOutput(stderr, u"bel-adverbs: "_s + lesson.mistake + u'\n');
            return 2;
        }
    }

    // The window brings its own palette, font and colours: a desktop theme
    // plugin (GTK's on GNOME, Xfce, MATE, Cinnamon) would more than double
    // the start-up and change nothing that is drawn.
    QGuiApplication::setDesktopSettingsAware(false);
    dropUnusableScaleFactor();
    LaterStart thisStart = ThisStart();
    thisStart.arguments = handedOver(ProgramArguments(arguments), command.lessonPath);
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
    QObject::connect(&window, &MainWindow::lessonRequested, &window,
                     [&window] { OpenLessonDialog(window, window.zoom()); });
    instance.listen();
    if (beforeShow) {
        beforeShow(window);
    }
    window.show();
    if (lesson.setup) {
        OfferLesson(window, *lesson.lesson);
        OpenPracticeOn(window, window.zoom(), std::move(*lesson.setup));
    } else if (command.practice) {
        OpenPractice(window, window.zoom());
    }
    return QApplication::exec();
}
