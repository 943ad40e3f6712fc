#include "program.h"

#include "main_window.h"
#include "qt_translation.h"
#include "single_instance.h"
#include "startup_guard.h"
#include "window_definition.h"

#include <QApplication>

#include <cstdlib>

namespace {

void bringToFront(QWidget& window) {
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    window.activateWindow();
}

} // namespace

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
    installQtTranslation();

    // The window's font as everyone's default, so no widget lays out its
    // text in another face first.
    QApplication::setFont(definition::Font());

    SingleInstance instance;
    if (instance.handOver(QCoreApplication::arguments())) {
        return EXIT_SUCCESS;
    }

    MainWindow window;
    // A later start's command line arrives here.
    QObject::connect(&instance, &SingleInstance::requested, &window,
                     [&window] { bringToFront(window); });
    instance.listen();
    if (beforeShow) {
        beforeShow(window);
    }
    window.show();
    return QApplication::exec();
}
