// Saves a picture of the main window showing the report on one adverb, for
// the README: window-screenshot OUTPUT.png [ROW]

#include "main_window.h"

#include <QApplication>
#include <QListWidget>

#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() < 2) {
        std::fputs("usage: window-screenshot OUTPUT.png [ROW]\n", stderr);
        return 2;
    }
    const int row = arguments.size() > 2 ? arguments.at(2).toInt() : 20;

    MainWindow window;
    window.show();
    window.findChild<QListWidget*>(QStringLiteral("List1_0"))->setCurrentRow(row);
    QApplication::processEvents();
    return window.grab().save(arguments.at(1)) ? 0 : 1;
}
