#include "program.h"

#include "main_window.h"
#include "startup_guard.h"

#include <QApplication>

int runProgram(int& argc, char* argv[], const std::function<void(MainWindow&)>& beforeShow) {
    holdStartupMessages();
    const QApplication application(argc, argv);
    releaseStartupMessages();
    QApplication::setApplicationVersion(QStringLiteral(BEL_ADVERBS_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(BEL_ADVERBS_APP_ID));

    MainWindow window;
    if (beforeShow) {
        beforeShow(window);
    }
    window.show();
    return QApplication::exec();
}
