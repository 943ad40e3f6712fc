#include "program.h"

#include "main_window.h"
#include "startup_guard.h"
#include "window_definition.h"

#include <QApplication>

int runProgram(int& argc, char* argv[], const std::function<void(MainWindow&)>& beforeShow) {
    // The window brings its own palette, font and colours: a desktop theme
    // plugin (GTK's on GNOME, Xfce, MATE, Cinnamon) would more than double
    // the start-up and change nothing that is drawn.
    QGuiApplication::setDesktopSettingsAware(false);
    holdStartupMessages();
    const QApplication application(argc, argv);
    releaseStartupMessages();
    QApplication::setApplicationVersion(QStringLiteral(BEL_ADVERBS_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(BEL_ADVERBS_APP_ID));

    // The window's font as everyone's default, so no widget lays out its
    // text in another face first.
    QApplication::setFont(definition::Font());

    MainWindow window;
    if (beforeShow) {
        beforeShow(window);
    }
    window.show();
    return QApplication::exec();
}
