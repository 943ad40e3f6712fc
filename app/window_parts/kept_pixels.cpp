/*
 * Recognises a painter at work on a window's own raster backing store, and puts pixels kept from
 * an earlier drawing back there. PlaceOf comes first: its Place tells Capture what to copy, and
 * CopyBack what to compare and where to draw. The screen pointer is borrowed from the backing
 * store, so a Place must not outlive the paint it was made in.
 */
#include "kept_pixels.h"

#include <QBackingStore>
#include <QPaintEngine>
#include <QPainter>
#include <QWidget>

#include <cstring>

namespace window_parts::kept_pixels {

std::optional<Place> PlaceOf(const QPainter& painter, const QWidget& window, const QRectF& rect,
                             const QRect& visible) {
    QBackingStore* store = window.backingStore();
    QPaintDevice* device = painter.paintEngine() ? painter.paintEngine()->paintDevice() : nullptr;
    if (!store || !device || device != store->paintDevice() ||
        device->devType() != QInternal::Image ||
        painter.deviceTransform().type() > QTransform::TxScale) {
        return std::nullopt;
    }
    auto* screen = static_cast<QImage*>(device);
    // Scaled only as the screen's pixels are, and by whole pixels, so that
    // a copy lands pixel for pixel.
    const QTransform& toScreen = painter.deviceTransform();
    if (!qFuzzyCompare(toScreen.m11(), screen->devicePixelRatio()) ||
        !qFuzzyCompare(toScreen.m22(), screen->devicePixelRatio())) {
        return std::nullopt;
    }
    const QRectF mapped = toScreen.mapRect(rect);
    const QRect whole = mapped.toAlignedRect();
    const QRect area = whole & screen->rect() & visible;
    // At a ratio of 1.5, x 10 and width 5 map to 15 and 7.5; the aligned width is 8, so the place
    // is refused.
    if (QRectF(whole) != mapped || screen->depth() != 32 || area.isEmpty()) {
        return std::nullopt;
    }
    return Place{screen, area, area.translated(-whole.topLeft())};
}

bool CopyBack(QPainter& painter, const Place& place, const Kept& kept) {
    if (kept.part != place.part) {
        return false;
    }
    // PlaceOf lets only 32-bit pixels through, hence 4 bytes each. Equal parts have equal sizes,
    // so the kept rows are as long as these.
    const auto rowBytes = static_cast<std::size_t>(place.area.width()) * 4;
    const auto left = static_cast<std::size_t>(place.area.left()) * 4;
    for (int row = 0; row < place.area.height(); ++row) {
        if (std::memcmp(place.screen->constScanLine(place.area.top() + row) + left,
                        kept.beneath.constScanLine(row), rowBytes) != 0) {
            return false;
        }
    }
    painter.save();
    // Source replaces the pixels: blending would lay translucent edges over a background that the
    // kept image already contains.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(painter.deviceTransform().inverted().map(QPointF(place.area.topLeft())),
                      kept.drawn);
    painter.restore();
    return true;
}

} // namespace window_parts::kept_pixels
