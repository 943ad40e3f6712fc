/*
 * Fills the four one-pixel edges of a frame in a darkened window colour, once the painter, the
 * brush and the widget have passed the tests for plain fills.
 */
#include "frame_line.h"

#include <QPainter>
#include <QStyleOption>
#include <QWidget>

namespace window_parts::zoom_style {

bool DrawFrameLine(const QStyleOption& option, QPainter& painter, const QWidget* widget) {
    const QBrush& window = option.palette.window();
    const QRect& rect = option.rect;
    if (painter.testRenderHint(QPainter::Antialiasing) ||
        painter.worldTransform().type() > QTransform::TxTranslate ||
        window.style() == Qt::TexturePattern || rect.width() < 2 || rect.height() < 2 ||
        (widget && widget->inherits("QComboBoxPrivateContainer"))) {
        return false;
    }
    // Fusion's outline, a little lighter.
    const QColor colour = window.color().darker(140).lighter(108);
    painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), 1), colour);
    painter.fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), colour);
    // The sides leave out the corners, which the rows above already cover, so a translucent colour
    // is not blended there twice: 5 pixels high, they fill rows 1 to 3.
    painter.fillRect(QRect(rect.left(), rect.top() + 1, 1, rect.height() - 2), colour);
    painter.fillRect(QRect(rect.right(), rect.top() + 1, 1, rect.height() - 2), colour);
    return true;
}

} // namespace window_parts::zoom_style
