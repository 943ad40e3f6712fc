// The practice as a pupil first meets it, in a process of its own from the
// program's real start: the main window's first frame, then F5 to the
// practice's first frame, the practice closed and opened again, then the
// first check (Enter to the verdict, the marks and the report painted) and
// a later one. Each step is marked for callgrind (step_marks.h); the steps
// between them (waiting for the window to be active, answering, closing)
// are marked apart, so that no step holds another's work.

#include "main_window/main_window.h"
#include "practice_floor.h"
#include "practice_window/practice_window.h"
#include "program_steps.h"
#include "step_marks.h"

#include <QApplication>
#include <QTest>

namespace {

using step_marks::Mark;

void pressEnter(QWidget* window) {
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window,
                    Qt::Key_Return);
}

// The answer chosen and painted, then Enter to the verdict painted.
bool check(practice_window::PracticeWindow& practice, const char* step) {
    practice_floor::Choose(&practice, practice_floor::WrongAnswer(practice.round().currentRow()));
    QCoreApplication::processEvents();
    Mark("answering");
    pressEnter(&practice);
    QCoreApplication::processEvents();
    Mark(step);
    return practice.session().screen().phase == practice::Phase::Checked;
}

bool steps(main_window::MainWindow& window) {
    step_marks::PaintWatch<practice_window::PracticeWindow> practicePainted;
    if (!QTest::qWaitForWindowActive(&window)) {
        return false;
    }
    // A pupil reads the window for a second at least before the first key;
    // the program does its idle work meanwhile.
    QTest::qWait(1000);
    Mark("idle after the first frame");

    QTest::keyClick(&window, Qt::Key_F5);
    practicePainted.waitForPaint();
    Mark("first opening");

    auto* practice = window.findChild<practice_window::PracticeWindow*>();
    practice->close();
    if (!QTest::qWaitForWindowActive(&window)) {
        return false;
    }
    QCoreApplication::processEvents();
    Mark("closing");
    QTest::keyClick(&window, Qt::Key_F5);
    practicePainted.waitForPaint();
    Mark("later opening");

    if (!check(*practice, "first check")) {
        return false;
    }
    pressEnter(practice);
    QCoreApplication::processEvents();
    Mark("next question");
    return check(*practice, "later check");
}

} // namespace

int main(int argc, char* argv[]) {
    return program_steps::RunAfterFirstFrame(
        argc, argv, "practice_steps_probe: the practice did not open and check", steps);
}
