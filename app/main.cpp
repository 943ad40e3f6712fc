/*
 * Starts the application, shows its main window and returns the event loop's exit code.
 */
#include "main_window.h"
#include "startup_guard.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    holdStartupMessages();
    const QApplication application(argc, argv);
    releaseStartupMessages();
    QApplication::setApplicationVersion(QStringLiteral(BEL_ADVERBS_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(BEL_ADVERBS_APP_ID));

    // Declared after the application, so destroyed before it, as Qt's widgets require.
    MainWindow window;
    window.show();
    return QApplication::exec();
}
