#pragma once

// What a drawing left on its window's picture on screen, with the pixels it
// was drawn over: drawn again over the same pixels it leaves the same, so
// those are copied back instead of drawn. Used only on the window's own
// picture, never on a grab or render() of it.

#include <QImage>
#include <QRect>

#include <optional>

class QPainter;
class QPaintEvent;
class QWidget;

namespace window_parts::kept_pixels {

struct Place {
    QImage* screen;
    QRect area;
    QRect part;
};

struct Kept {
    QRect part;
    QImage beneath;
    QImage drawn;
};

// Where `rect` (in the painter's coordinates) lies on the picture of
// `window` that `painter` paints into, when that is of 32-bit pixels: the
// part of it on the picture and within `visible` (in the picture's pixels),
// and that part within the rectangle.
std::optional<Place> PlaceOf(const QPainter& painter, const QWidget& window, const QRectF& rect,
                             const QRect& visible);

// Draws `kept` back at `place`, where it is the same part of what was drawn
// and the pixels beneath are still those it was drawn over; false, drawing
// nothing, otherwise.
bool CopyBack(QPainter& painter, const Place& place, const Kept& kept);

// The pixels at `place` before and after `draw`.
template <typename Draw> Kept Capture(const Place& place, Draw&& draw) {
    Kept kept{place.part, place.screen->copy(place.area), {}};
    draw();
    kept.drawn = place.screen->copy(place.area);
    kept.drawn.setDevicePixelRatio(place.screen->devicePixelRatio());
    return kept;
}

} // namespace window_parts::kept_pixels
