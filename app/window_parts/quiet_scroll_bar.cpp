#include "window_parts/quiet_scroll_bar.h"

#include <QEvent>
#include <QStyle>

namespace window_parts {

bool QuietScrollBar::event(QEvent* event) {
    const bool handled = QScrollBar::event(event);
    // After the style's polish, which takes the attribute from every widget.
    // A style that fades its scroll bars in and out shows what is behind.
    if (event->type() == QEvent::Polish) {
        setAttribute(Qt::WA_OpaquePaintEvent,
                     !style()->styleHint(QStyle::SH_ScrollBar_Transient, nullptr, this));
    }
    return handled;
}

void QuietScrollBar::sliderChange(SliderChange change) {
    if (change == SliderStepsChange && minimum() == maximum()) {
        return;
    }
    QScrollBar::sliderChange(change);
}

} // namespace window_parts
