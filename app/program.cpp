#include "program/program.h"

#include "lesson_dialog/lesson_dialog.h"
#include "lesson_dialog/lesson_start.h"
#include "lesson_files/worksheet_file.h"
#include "main_window/main_window.h"
#include "practice_window/practice_face.h"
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
#include "window_parts/qt_definition.h"
#include "window_parts/zoom_style.h"

#include <QApplication>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>

using namespace Qt::StringLiterals;

namespace program {

namespace {

// The usage or the version could not be written: a full disk, a closed
// stream. Said where it still can be, and the status tells it.
int cannotPrint() {
    const int error = errno;
    shell::WriteOutput(stderr,
                       QStringLiteral("bel-adverbs: стандартният изход не приема текста: ") +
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
void answerLaterStart(main_window::MainWindow& window, const shell::LaterStart& start) {
    const shell::CommandLine later = shell::ParseCommandLine(start.arguments);
    if (later.request == shell::CommandLine::Request::OpenWindow && later.zoomAsked) {
        window.setZoom(later.zoom);
    }
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    window.activateWindow();
    QWidget* front = &window;
    if (later.request == shell::CommandLine::Request::OpenWindow && !later.lessonPath.isEmpty()) {
        lesson_dialog::PractiseLessonFile(window, window.zoom(), later.lessonPath);
        if (auto* practice = window.findChild<practice_window::PracticeWindow*>();
            practice && practice->isVisible()) {
            front = practice;
        }
    } else if (later.request == shell::CommandLine::Request::OpenWindow && later.practice) {
        front = practice_window::OpenPractice(window, window.zoom());
    }
    shell::FinishLaunch(front->windowHandle(), start);
}

} // namespace

int RunProgram(int& argc, char* argv[],
               const std::function<void(main_window::MainWindow&)>& beforeShow) {
    shell::OpenClosedStandardDescriptors();
    // The whole command line is judged before anything needs a display:
    // help, the version, a worksheet and a mistake are answered without one.
    const QStringList arguments = shell::StartArguments(argc, argv);
    const shell::CommandLine command = shell::ParseCommandLine(arguments);
    switch (command.request) {
    case shell::CommandLine::Request::ShowHelp:
        return shell::WriteOutput(stdout, shell::Usage()) ? 0 : cannotPrint();
    case shell::CommandLine::Request::ShowVersion:
        return shell::WriteOutput(stdout, shell::VersionLine() + u'\n') ? 0 : cannotPrint();
    case shell::CommandLine::Request::WriteWorksheet:
        return lesson_files::WriteWorksheetFile(command.worksheetLesson, command.outputPath);
    case shell::CommandLine::Request::Mistake:
        shell::WriteOutput(stderr, command.mistake + u'\n' + shell::Usage());
        return 2;
    case shell::CommandLine::Request::OpenWindow:
        break;
    }
    // A lesson that cannot be read opens nothing, here or in an open window.
    lesson_dialog::LessonStart lesson;
    if (!command.lessonPath.isEmpty()) {
        lesson = lesson_dialog::ReadLessonStart(command.lessonPath);
        if (!lesson.setup) {
            shell::WriteOutput(stderr, u"bel-adverbs: "_s + lesson.mistake + u'\n');
            return 2;
        }
    }

    // The window brings its own palette, font and colours: a desktop theme
    // plugin (GTK's on GNOME, Xfce, MATE, Cinnamon) would more than double
    // the start-up and change nothing that is drawn.
    QGuiApplication::setDesktopSettingsAware(false);
    shell::DropUnusableScaleFactor();
    shell::LaterStart thisStart = shell::ThisStart();
    thisStart.arguments = handedOver(shell::ProgramArguments(arguments), command.lessonPath);
    shell::HoldStartupMessages();
    const QApplication application(argc, argv);
    shell::ReleaseStartupMessages();
    QApplication::setApplicationVersion(QStringLiteral(BEL_ADVERBS_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(BEL_ADVERBS_APP_ID));
    shell::InstallQtTranslation();

    // The window's font as everyone's default, so no widget lays out its
    // text in another face first; the style's sizes follow each window's
    // zoom, set before any widget takes them.
    QApplication::setFont(window_parts::qt_definition::Font());
    window_parts::zoom_style::Install();
    shell::WarnWithoutCyrillicFont(window_parts::qt_definition::Font());

    shell::SingleInstance instance(shell::DisplayArgument(arguments));
    switch (instance.handOver(thisStart)) {
    case shell::SingleInstance::Outcome::Taken:
        return 0;
    case shell::SingleInstance::Outcome::Refused:
        return 1;
    case shell::SingleInstance::Outcome::OwnWindow:
        break;
    }

    main_window::MainWindow window;
    window.setZoom(command.zoom);
    QObject::connect(
        &instance, &shell::SingleInstance::requested, &window,
        [&window](const shell::LaterStart& later) { answerLaterStart(window, later); });
    QObject::connect(&window, &main_window::MainWindow::practiceRequested, &window,
                     [&window] { practice_window::OpenPractice(window, window.zoom()); });
    QObject::connect(&window, &main_window::MainWindow::lessonRequested, &window,
                     [&window] { lesson_dialog::OpenLessonDialog(window, window.zoom()); });
    instance.listen();
    practice_window::LoadLargeFaceAfterFirstFrame(window, [&window] { return window.zoom(); });
    if (beforeShow) {
        beforeShow(window);
    }
    window.show();
    if (lesson.setup) {
        lesson_dialog::OfferLesson(window, *lesson.lesson);
        practice_window::OpenPracticeOn(window, window.zoom(), std::move(*lesson.setup));
    } else if (command.practice) {
        practice_window::OpenPractice(window, window.zoom());
    }
    return QApplication::exec();
}

} // namespace program
