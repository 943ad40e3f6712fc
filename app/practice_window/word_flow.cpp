/*
 * Sets the items in lines by one walk, flow(), used both to measure and to place, so the height
 * promised by heightForWidth is the height setGeometry fills. The size hints take the items as
 * they are, and empty items are passed over everywhere. The layout must stand in a widget, since
 * gaps() reads that widget's font.
 */
#include "word_flow.h"

#include <QWidget>

#include <algorithm>

namespace practice_window {

WordFlow::WordFlow(QWidget* parent)
    : QLayout(parent) {
    setContentsMargins(0, 0, 0, 0);
}

WordFlow::~WordFlow() {
    // The layout owns its items from addItem on; one given out by takeAt is the caller's to
    // delete.
    qDeleteAll(items);
}

void WordFlow::addItem(QLayoutItem* item) {
    items.append(item);
}

int WordFlow::count() const {
    return int(items.size());
}

QLayoutItem* WordFlow::itemAt(int index) const {
    // Null past the end, which is how Qt's walks over a layout know to stop.
    return items.value(index);
}

QLayoutItem* WordFlow::takeAt(int index) {
    return index >= 0 && index < items.size() ? items.takeAt(index) : nullptr;
}

// In the font of the widget the words stand in, so that they grow with it.
QSize WordFlow::gaps() const {
    const QFontMetrics metrics = parentWidget()->fontMetrics();
    return {metrics.horizontalAdvance(u' '), std::max(1, metrics.leading())};
}

int WordFlow::heightForWidth(int width) const {
    return flow(QRect(0, 0, width, 0), false);
}

// As wide as the whole sentence on one line.
QSize WordFlow::sizeHint() const {
    QSize size;
    for (const QLayoutItem* item : items) {
        if (!item->isEmpty()) {
            const QSize each = item->sizeHint();
            // A gap goes only before a word that has one ahead of it: widths 30 and 40 with a gap
            // of 5 make 75.
            size.rwidth() += (size.width() > 0 ? gaps().width() : 0) + each.width();
            size.rheight() = std::max(size.height(), each.height());
        }
    }
    return size;
}

// As wide as the widest word: the rest wraps.
QSize WordFlow::minimumSize() const {
    QSize size;
    for (const QLayoutItem* item : items) {
        if (!item->isEmpty()) {
            size = size.expandedTo(item->sizeHint());
        }
    }
    return size;
}

void WordFlow::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    flow(rect, true);
}

int WordFlow::flow(const QRect& rect, bool place) const {
    const QSize gap = gaps();
    int x = rect.x();
    int y = rect.y();
    int lineHeight = 0;
    for (QLayoutItem* item : items) {
        if (item->isEmpty()) {
            continue;
        }
        const QSize size = item->sizeHint();
        // right() is the last pixel inside, hence the + 1: in a width of 100 a word of 40 at x =
        // 60 still fits, one of 41 wraps. A word wider than the line stays at its start and leaves
        // no empty line above it.
        if (x > rect.x() && x + size.width() > rect.right() + 1) {
            x = rect.x();
            y += lineHeight + gap.height();
            lineHeight = 0;
        }
        if (place) {
            item->setGeometry(QRect(QPoint(x, y), size));
        }
        x += size.width() + gap.width();
        lineHeight = std::max(lineHeight, size.height());
    }
    return y + lineHeight - rect.y();
}

} // namespace practice_window
