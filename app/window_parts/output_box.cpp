#include "window_parts/output_box.h"

#include "window_parts/focus_ring.h"
#include "window_parts/quiet_scroll_bar.h"

namespace window_parts {

OutputBox::OutputBox(QWidget* parent)
    : QPlainTextEdit(parent) {
    setVerticalScrollBar(new QuietScrollBar(Qt::Vertical));
}

// The box's own paint event draws its frame; the text is drawn by the
// viewport inside it.
bool OutputBox::event(QEvent* event) {
    const bool handled = QPlainTextEdit::event(event);
    if (event->type() == QEvent::Paint && hasFocus()) {
        PaintFocusRing(this);
    }
    return handled;
}

void OutputBox::focusInEvent(QFocusEvent* event) {
    QPlainTextEdit::focusInEvent(event);
    update();
}

void OutputBox::focusOutEvent(QFocusEvent* event) {
    QPlainTextEdit::focusOutEvent(event);
    update();
}

} // namespace window_parts
