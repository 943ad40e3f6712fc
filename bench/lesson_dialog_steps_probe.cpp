// The teacher's lesson dialog as it is first met, in a process of its own
// from the program's real start: the main window's first frame, then Ctrl+L
// to the dialog's first frame, Esc, and Ctrl+L again to the dialog kept
// from the first opening. Each step is marked for callgrind (step_marks.h);
// waiting for the main window and closing the dialog are marked apart.

#include "lesson_dialog/lesson_dialog.h"
#include "main_window/main_window.h"
#include "program_steps.h"
#include "step_marks.h"

#include <QApplication>
#include <QTest>

namespace {

using step_marks::Mark;

bool opened(main_window::MainWindow& window,
            step_marks::PaintWatch<lesson_dialog::LessonDialog>& painted, const char* step) {
    QTest::keyClick(&window, Qt::Key_L, Qt::ControlModifier);
    painted.waitForPaint();
    Mark(step);
    return window.findChild<lesson_dialog::LessonDialog*>() != nullptr;
}

bool closed(main_window::MainWindow& window) {
    auto* dialog = window.findChild<lesson_dialog::LessonDialog*>();
    QTest::keyClick(dialog, Qt::Key_Escape);
    QCoreApplication::processEvents();
    // The offscreen platform gives the focus back only when asked.
    window.activateWindow();
    const bool back = !dialog->isVisible() && QTest::qWaitForWindowActive(&window);
    QCoreApplication::processEvents();
    Mark("closing");
    return back;
}

bool steps(main_window::MainWindow& window) {
    step_marks::PaintWatch<lesson_dialog::LessonDialog> painted;
    if (!QTest::qWaitForWindowActive(&window)) {
        return false;
    }
    // The window is read for a second before the first key, as in class.
    QTest::qWait(1000);
    Mark("idle after the first frame");
    return opened(window, painted, "first opening") && closed(window) &&
           opened(window, painted, "later opening") && closed(window);
}

} // namespace

int main(int argc, char* argv[]) {
    return program_steps::RunAfterFirstFrame(
        argc, argv, "lesson_dialog_steps_probe: the lesson's dialog did not open and close", steps);
}
