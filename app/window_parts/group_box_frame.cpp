#include "group_box_frame.h"

#include <QGroupBox>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>

namespace window_parts::zoom_style {

namespace {

// Fusion's frame, the same on any palette: a grey line one pixel wide,
// softened at the corners, over a faint shade that deepens along the line.
// The first row and column are left clear.
constexpr QColor Line(117, 117, 117, 50);
constexpr QColor LineCorner(39, 39, 39, 13);
constexpr QColor InnerCorner(90, 90, 90, 28);
constexpr QColor Shade(0, 0, 0, 3);
constexpr QColor ShadeEdge(0, 0, 0, 4);

// Fusion's room between the title and the frame's line.
constexpr int TitleGap = 3;

void fillCorners(QPainter& painter, const QRect& rect, const QColor& colour) {
    for (const QPoint corner :
         {rect.topLeft(), rect.topRight(), rect.bottomLeft(), rect.bottomRight()}) {
        painter.fillRect(QRect(corner, QSize(1, 1)), colour);
    }
}

// The four sides of `rect`, one pixel wide, without its corners.
void fillSides(QPainter& painter, const QRect& rect, const QColor& colour) {
    painter.fillRect(QRect(rect.left() + 1, rect.top(), rect.width() - 2, 1), colour);
    painter.fillRect(QRect(rect.left() + 1, rect.bottom(), rect.width() - 2, 1), colour);
    painter.fillRect(QRect(rect.left(), rect.top() + 1, 1, rect.height() - 2), colour);
    painter.fillRect(QRect(rect.right(), rect.top() + 1, 1, rect.height() - 2), colour);
}

} // namespace

void DrawGroupBoxFrame(const QStyle& base, const QStyleOption& option, QPainter& painter,
                       const QWidget* widget) {
    // A box with neither a title nor a check box has its line near its top.
    const auto* box = qobject_cast<const QGroupBox*>(widget);
    int top = TitleGap;
    if (!box || box->isCheckable() || !box->title().isEmpty()) {
        top += std::max(base.pixelMetric(QStyle::PM_ExclusiveIndicatorHeight),
                        option.fontMetrics.height());
    }
    const QRect frame = option.rect.adjusted(0, top, 0, 0);
    const QRect line = frame.adjusted(1, 1, 0, 0);
    if (line.width() < 4 || line.height() < 4) {
        return;
    }
    const QRect inside = line.adjusted(1, 1, -1, -1);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(inside, Shade);
    fillSides(painter, inside, ShadeEdge);
    fillCorners(painter, inside, InnerCorner);
    fillSides(painter, line, Line);
    fillCorners(painter, line, LineCorner);
    painter.restore();
}

} // namespace window_parts::zoom_style
