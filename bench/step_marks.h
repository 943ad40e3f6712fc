#pragma once

// A probe's steps counted apart under callgrind: each mark ends a step, and
// callgrind dumps what the process did since the mark before under the
// step's name (`bench/practice` reads the dumps). Outside valgrind a mark
// costs a few instructions and does nothing.

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <utility>
#include <valgrind/callgrind.h>

namespace step_marks {

inline void Mark(const char* step) {
    CALLGRIND_DUMP_STATS_AT(step);
}

// Whether a top-level of type Window has been painted since last asked.
template <typename Window> class PaintWatch final : public QObject {
public:
    PaintWatch() { QCoreApplication::instance()->installEventFilter(this); }
    bool take() { return std::exchange(painted, false); }

    // Runs the event loop until the paint, which flushes the frame before
    // the events it was among are all handled.
    void waitForPaint() {
        while (!take()) {
            QCoreApplication::processEvents();
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && dynamic_cast<Window*>(watched)) {
            painted = true;
        }
        return false;
    }

private:
    bool painted = false;
};

} // namespace step_marks
