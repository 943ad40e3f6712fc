/*
 * Gives a window its zoom keys and Ctrl+wheel zoom, and works out the fitting step, font and
 * position that go with a size. InstallZoomKeys joins both kinds of input to two callbacks:
 * `current` is asked for the step, and `zoomTo` is given the new one. The step itself is not
 * stored here, so it stays with whoever supplies the callbacks. Steps are percentages.
 */
#include "window_parts/window_zoom.h"

#include "window_parts/qt_definition.h"
#include "zoom/zoom.h"

#include <QApplication>
#include <QScreen>
#include <QShortcut>
#include <QWheelEvent>

#include <algorithm>

namespace window_parts::window_zoom {

namespace {

// Sums Ctrl+wheel turns in one window into steps; touchpads send turns
// smaller than a step.
class WheelZoom final : public QObject {
public:
    // As a child of the window the filter is deleted with it, and so stops receiving events.
    WheelZoom(QWidget* window, std::function<int()> current, std::function<void(int)> zoomTo)
        : QObject(window)
        , window(window)
        , current(std::move(current))
        , zoomTo(std::move(zoomTo)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Wheel) {
            return false;
        }
        const auto* wheel = static_cast<QWheelEvent*>(event);
        // The filter sits on the application and sees wheel events for other windows too. An event
        // on its way to a QWindow is no widget's and passes; it is counted when it reaches the
        // widget.
        const auto* widget = qobject_cast<QWidget*>(watched);
        if (!wheel->modifiers().testFlag(Qt::ControlModifier) || !widget ||
            widget->window() != window) {
            return false;
        }
        angle += wheel->angleDelta().y();
        int step = current();
        // What is less than a step stays in `angle` for the next event. A step is 120: three turns
        // of 50 make 150, which gives one step and leaves 30.
        for (; angle >= QWheelEvent::DefaultDeltasPerStep;
             angle -= QWheelEvent::DefaultDeltasPerStep) {
            step = zoom::NextStep(step);
        }
        for (; angle <= -QWheelEvent::DefaultDeltasPerStep;
             angle += QWheelEvent::DefaultDeltasPerStep) {
            step = zoom::PreviousStep(step);
        }
        // Called even when the turn did not fill a step, so `zoomTo` must accept the step already
        // in use.
        zoomTo(step);
        return true;
    }

private:
    QWidget* window;
    std::function<int()> current;
    std::function<void(int)> zoomTo;
    int angle = 0;
};

} // namespace

Qt::WindowFlags FixedWindowFlags() {
    // CustomizeWindowHint turns off the default title bar hints, so only those named here apply,
    // and there is no maximize button among them.
    return Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
           Qt::WindowCloseButtonHint
#ifdef Q_OS_WIN
           | Qt::MSWindowsFixedSizeDialogHint
#endif
        ;
}

void InstallZoomKeys(QWidget* window, std::function<int()> current,
                     std::function<void(int step)> zoomTo) {
    // Ctrl+= is Ctrl+plus without Shift on many layouts; the keypad's keys
    // match these too.
    const auto addKeys = [&](const QList<QKeySequence>& keys, int (*step)(int)) {
        auto* shortcut = new QShortcut(window);
        shortcut->setKeys(keys);
        // The callbacks are captured by copy, because the shortcut fires long after this function
        // has returned.
        QObject::connect(shortcut, &QShortcut::activated, window,
                         [current, zoomTo, step] { zoomTo(step(current())); });
    };
    addKeys(QKeySequence::keyBindings(QKeySequence::ZoomIn) +
                QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Equal)},
            zoom::NextStep);
    addKeys(QKeySequence::keyBindings(QKeySequence::ZoomOut), zoom::PreviousStep);
    addKeys({QKeySequence(Qt::CTRL | Qt::Key_0)}, [](int) { return zoom::Steps.front(); });
    // The callbacks are moved only here, after addKeys has copied them for the last time; moved
    // earlier, the shortcuts would hold empty functions.
    QApplication::instance()->installEventFilter(
        new WheelZoom(window, std::move(current), std::move(zoomTo)));
}

int FittingStep(const QWidget* window, QSize client, int percent) {
    // The space the title bar and borders add around the client area.
    const QSize frame = window->frameGeometry().size() - window->geometry().size();
    return zoom::LargestFitting(percent, client, frame,
                                window->screen()->availableGeometry().size());
}

QFont ScaledFont(int step) {
    QFont font = window_parts::qt_definition::Font();
    // Set as a fractional size, so that no step is rounded to whole points: 12 points at 150 give
    // 18, at 110 they give 13.2.
    font.setPointSizeF(font.pointSizeF() * step / 100);
    return font;
}

void CentreOnScreen(QWidget* window, QSize client) {
    const QRect outer = window->frameGeometry();
    const QRect inner = window->geometry();
    // QRect's right() and bottom() lie one pixel inside the true edge, but in both rectangles
    // alike, so the differences are exact.
    const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(),
                         outer.right() - inner.right(), outer.bottom() - inner.bottom());
    QRect place(QPoint(), client.grownBy(frame));
    const QRect available = window->screen()->availableGeometry();
    place.moveCenter(available.center());
    // Too large for the screen even so: the caption and the title stay in reach.
    window->move(std::max(place.left(), available.left()), std::max(place.top(), available.top()));
}

} // namespace window_parts::window_zoom
