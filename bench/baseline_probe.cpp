// The toolkit's floor for a window of the program's size that shows text:
// one label with the title in the window's font. With the argument
// "empty", a top-level with no text at all, for reference; with "open", the
// window stays until the probe is ended, for a test to look at it running.

#include "first_frame.h"

#include <QApplication>
#include <QLabel>

using namespace Qt::StringLiterals;

int main(int argc, char* argv[]) {
    const QApplication application(argc, argv);
    const bool empty = QApplication::arguments().contains(u"empty"_s);
    const bool open = QApplication::arguments().contains(u"open"_s);

    QWidget window;
    window.setFixedSize(470, 345);
    if (!empty) {
        window.setFont(QFont(u"Times New Roman"_s, 12));
        new QLabel(u"БЕЛ - наречие, видове"_s, &window);
    }
    FirstFrameExit exitAfterFirstFrame;
    if (!open) {
        exitAfterFirstFrame.watch(window);
    }
    window.show();
    return QApplication::exec();
}
