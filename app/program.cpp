#include "program.h"

#include "command_line.h"
#include "main_window.h"
#include "startup_guard.h"
#include "window_definition.h"

#include <QApplication>

#include <cstdio>

namespace {

QStringList argumentList(int argc, char* argv[]) {
    QStringList arguments;
    for (int index = 0; index < argc; ++index) {
        arguments.append(QString::fromLocal8Bit(argv[index]));
    }
    return arguments;
}

void print(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

} // namespace

int runProgram(int& argc, char* argv[], const std::function<void(MainWindow&)>& beforeShow) {
    // Help and the version are answered before the application object, which
    // needs a display; Qt's own options are still among the arguments then,
    // so nothing else is judged yet.
    const CommandLine early = ParseCommandLine(argumentList(argc, argv));
    if (early.request == CommandLine::Request::ShowHelp) {
        print(stdout, Usage());
        return 0;
    }
    if (early.request == CommandLine::Request::ShowVersion) {
        print(stdout, VersionLine() + u'\n');
        return 0;
    }

    // The window brings its own palette, font and colours: a desktop theme
    // plugin (GTK's on GNOME, Xfce, MATE, Cinnamon) would more than double
    // the start-up and change nothing that is drawn.
    QGuiApplication::setDesktopSettingsAware(false);
    holdStartupMessages();
    const QApplication application(argc, argv);
    releaseStartupMessages();
    QApplication::setApplicationVersion(QStringLiteral(BEL_ADVERBS_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(BEL_ADVERBS_APP_ID));

    const CommandLine command = ParseCommandLine(QApplication::arguments());
    if (command.request == CommandLine::Request::Mistake) {
        print(stderr, command.mistake + u'\n' + Usage());
        return 2;
    }

    // The window's font as everyone's default, so no widget lays out its
    // text in another face first.
    QApplication::setFont(definition::Font());

    MainWindow window;
    window.setZoom(command.zoom);
    if (beforeShow) {
        beforeShow(window);
    }
    window.show();
    return QApplication::exec();
}
