/*
 * Paints a QR code centred in its widget, working out the module size afresh at each paint.
 */
#include "qr_code_view.h"

#include <QPainter>

#include <algorithm>

namespace lesson_dialog {

namespace {

// A module of fewer pixels blurs on a camera across a room.
constexpr int SmallestModule = 2;

} // namespace

QrCodeView::QrCodeView(qr_code::Code made, QWidget* parent)
    : QWidget(parent)
    , code(std::move(made)) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

QSize QrCodeView::minimumSizeHint() const {
    const int side = (code.size + 2 * qr_code::QuietModules) * SmallestModule;
    return {side, side};
}

void QrCodeView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    const int modules = code.size + 2 * qr_code::QuietModules;
    // Rounded down to whole pixels: 29 modules across in a 300 by 200 widget get 200 / 29 = 6
    // each. At least 1, so a tiny widget still draws, if cut off.
    const int module = std::max(1, std::min(width(), height()) / modules);
    const int side = code.size * module;
    // Centres the code alone; the quiet zone is the white left around it.
    const QPoint corner((width() - side) / 2, (height() - side) / 2);
    for (int y = 0; y < code.size; ++y) {
        for (int x = 0; x < code.size; ++x) {
            if (code.isDark(x, y)) {
                painter.fillRect(corner.x() + x * module, corner.y() + y * module, module, module,
                                 Qt::black);
            }
        }
    }
}

} // namespace lesson_dialog
