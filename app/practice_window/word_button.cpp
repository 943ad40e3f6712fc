/*
 * Draws one word and measures it, and leaves the arrow keys to the widget around it. The setters
 * only store state and ask for a repaint; paintEvent reads that state together with the checked
 * flag and picks the colours. sizeHint and paintEvent share padding() and ringWidth(), so the text
 * is drawn in the same room that was measured for it.
 */
#include "word_button.h"

#include "window_parts/focus_ring.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyle>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace practice_window {

WordButton::WordButton(QWidget* parent)
    : QAbstractButton(parent) {
    setCheckable(true);
    setFocusPolicy(Qt::StrongFocus);
}

void WordButton::setWord(const QString& shown) {
    // Doubled, an ampersand is drawn and named as itself.
    setText(QString(shown).replace(u'&', u"&&"_s));
    updateGeometry();
}

void WordButton::setLocked(bool value) {
    if (locked != value) {
        locked = value;
        update();
    }
}

void WordButton::setAsked(bool value) {
    if (asked != value) {
        asked = value;
        update();
    }
}

int WordButton::ringWidth() const {
    // At least 1, so the frame and the underline still show where a style gives 0.
    return std::max(1, style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this));
}

QSize WordButton::padding() const {
    const int line = fontMetrics().height();
    return {ringWidth() + line / 4, ringWidth() + line / 16};
}

QSize WordButton::sizeHint() const {
    return fontMetrics().size(Qt::TextShowMnemonic, text()) + 2 * padding();
}

void WordButton::paintEvent(QPaintEvent*) {
    const QPalette& colours = palette();
    const bool filled = isChecked() && !locked;
    QPainter painter(this);
    const QRect box = rect();
    const QColor ground = filled        ? colours.color(QPalette::Highlight)
                          : isChecked() ? colours.color(QPalette::Midlight)
                                        : colours.color(QPalette::Base);
    painter.fillRect(box, ground);
    const int ring = ringWidth();
    const int line = std::max(1, ring / 2);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colours.color(QPalette::Mid));
    // Only a band along the edge is left to paint, so the frame does not cover the ground: a ring
    // of 3 gives a band of 1.
    painter.setClipRegion(QRegion(box).subtracted(box.adjusted(line, line, -line, -line)));
    painter.drawRect(box);
    painter.setClipping(false);

    const QRect inside = box.adjusted(padding().width(), padding().height(), -padding().width(),
                                      -padding().height());
    painter.setPen(colours.color(filled ? QPalette::HighlightedText : QPalette::WindowText));
    painter.setFont(font());
    painter.drawText(inside, Qt::AlignCenter | Qt::TextShowMnemonic, text());
    if (asked) {
        // Centred on the lower edge of the text's box: a ring of 2 takes its last row and the
        // first row of the padding.
        painter.fillRect(QRect(inside.left(), inside.bottom() + 1 - ring / 2, inside.width(), ring),
                         colours.color(QPalette::WindowText));
    }
    // Qt allows one active painter on a widget, so this one ends before the ring is drawn on the
    // same widget.
    painter.end();
    if (hasFocus()) {
        window_parts::PaintFocusRing(this, ring);
    }
}

void WordButton::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
        // An ignored key goes on to the parent widget, where SentenceWords::keyPressEvent takes
        // it.
        event->ignore();
        return;
    default:
        QAbstractButton::keyPressEvent(event);
    }
}

} // namespace practice_window
