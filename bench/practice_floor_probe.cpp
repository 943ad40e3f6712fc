// The check's floor as the practice's probe measures the practice: in a
// process of its own, the minimal window (practice_floor.h) shown, then the
// first check, Enter to what changed painted, and a later one, each marked
// for callgrind apart from the answering before it.

#include "practice_floor.h"
#include "step_marks.h"

#include <QApplication>
#include <QTest>

namespace {

using practice_floor::FloorWindow;
using step_marks::Mark;

void check(FloorWindow& window, const char* step) {
    practice_floor::Choose(&window, practice_floor::WrongAnswer(window.row()));
    QCoreApplication::processEvents();
    Mark("answering");
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &window,
                    Qt::Key_Return);
    QCoreApplication::processEvents();
    Mark(step);
}

} // namespace

int main(int argc, char* argv[]) {
    const QApplication application(argc, argv);
    FloorWindow window;
    step_marks::PaintWatch<FloorWindow> painted;
    window.show();
    window.activateWindow();
    painted.waitForPaint();
    if (!QTest::qWaitForWindowActive(&window)) {
        return 1;
    }
    QCoreApplication::processEvents();
    Mark("start-up");
    check(window, "first check");
    window.ask(1);
    QCoreApplication::processEvents();
    Mark("next question");
    check(window, "later check");
    return window.verdictText().endsWith(QStringLiteral("Невярно.")) ? 0 : 1;
}
