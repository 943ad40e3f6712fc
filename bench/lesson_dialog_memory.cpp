// Opening and closing the lesson's dialog (Ctrl+L, Esc) on the real window:
// how long the first opening takes, which makes the dialog, and how long
// the later ones, which show the one kept; the resident size after the
// first ten, when the style's caches have filled, and after all of them.
//
//     lesson_dialog_memory [openings]

#include "lesson_dialog/lesson_dialog.h"
#include "main_window/main_window.h"
#include "resident_size.h"
#include "window_parts/zoom_style.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
#include <cstdio>

namespace {

// Ctrl+L to the dialog painted, then Esc to it closed; the time to paint.
qint64 openAndClose(main_window::MainWindow& window) {
    QElapsedTimer timer;
    timer.start();
    QTest::keyClick(&window, Qt::Key_L, Qt::ControlModifier);
    auto* dialog = window.findChild<lesson_dialog::LessonDialog*>();
    if (!dialog || !QTest::qWaitForWindowExposed(dialog)) {
        return -1;
    }
    QCoreApplication::processEvents();
    const qint64 shown = timer.nsecsElapsed();
    QTest::keyClick(dialog, Qt::Key_Escape);
    QCoreApplication::processEvents();
    window.activateWindow();
    return dialog->isVisible() || !QTest::qWaitForWindowActive(&window) ? -1 : shown;
}

} // namespace

int main(int argc, char* argv[]) {
    const QApplication application(argc, argv);
    window_parts::zoom_style::Install();
    const QStringList arguments = QApplication::arguments();
    const int openings = std::max(10, arguments.size() > 1 ? arguments[1].toInt() : 400);

    main_window::MainWindow window;
    QObject::connect(&window, &main_window::MainWindow::lessonRequested, &window,
                     [&window] { lesson_dialog::OpenLessonDialog(window, window.zoom()); });
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window)) {
        return 1;
    }
    qint64 first = 0;
    qint64 later = 0;
    long afterTen = 0;
    for (int opening = 1; opening <= openings; ++opening) {
        const qint64 took = openAndClose(window);
        if (took < 0) {
            std::fprintf(stderr, "opening %d: the dialog did not open and close\n", opening);
            return 1;
        }
        if (opening == 1) {
            first = took;
        } else {
            later += took;
        }
        if (opening == 10) {
            afterTen = ResidentSize();
        }
    }
    const long atEnd = ResidentSize();
    std::printf("first opening:            %8.2f ms\n", first / 1e6);
    std::printf("later openings, mean:     %8.2f ms\n", later / 1e6 / std::max(1, openings - 1));
    std::printf("resident after 10:        %8.2f MiB\n", afterTen / 1048576.0);
    std::printf("resident after %-4d:      %8.2f MiB (%+.2f MiB, goal within 1 MiB)\n", openings,
                atEnd / 1048576.0, (atEnd - afterTen) / 1048576.0);
    return 0;
}
