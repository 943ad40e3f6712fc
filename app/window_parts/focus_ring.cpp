#include "window_parts/focus_ring.h"

#include <QFrame>
#include <QPainter>

#include <algorithm>

namespace window_parts {

void PaintFocusRing(QFrame* control) {
    // As wide as the frame it covers, which grows with the zoom.
    PaintFocusRing(static_cast<QWidget*>(control), control->frameWidth());
}

void PaintFocusRing(QWidget* control, int width) {
    width = std::max(1, width);
    QPainter painter(control);
    painter.setPen(Qt::NoPen);
    painter.setBrush(control->palette().color(QPalette::Active, QPalette::WindowText));
    const QRect outer = control->rect();
    const QRegion ring = QRegion(outer).subtracted(outer.adjusted(width, width, -width, -width));
    painter.setClipRegion(ring);
    painter.drawRect(outer);
}

} // namespace window_parts
