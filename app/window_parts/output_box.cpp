#include "window_parts/output_box.h"

#include "window_parts/focus_ring.h"
#include "window_parts/quiet_scroll_bar.h"

#include <QTextBlock>
#include <QTextLayout>

namespace window_parts {

OutputBox::OutputBox(QWidget* parent)
    : QPlainTextEdit(parent) {
    setVerticalScrollBar(new QuietScrollBar(Qt::Vertical));
    // A paragraph's layout drops its glyphs once its lines are found unless
    // told to keep them, and drawing its lines and placing the caret would
    // shape its text again. Told before the document's layout hears of a
    // change, so that even a new paragraph's first layout keeps them.
    connect(document(), &QTextDocument::contentsChange, this, [this](int from, int, int added) {
        for (QTextBlock block = document()->findBlock(from);
             block.isValid() && block.position() <= from + added; block = block.next()) {
            block.layout()->setCacheEnabled(true);
        }
    });
}

void OutputBox::showText(const QString& text) {
    setPlainText(text);
    layOutShownParagraphs();
}

// The box counts a paragraph it has not laid out as one line. Its paint lays
// out the paragraphs it draws, which can wrap into more: the scroll bar's
// range would change in the middle of the frame, and the scroll bar be
// painted twice in it. Laid out here, the same paragraphs as the paint's
// (from the top one down, until one ends below the viewport) give the scroll
// bar its range before anything is painted.
void OutputBox::layOutShownParagraphs() {
    qreal bottom = contentOffset().y();
    for (QTextBlock block = firstVisibleBlock(); block.isValid() && bottom <= viewport()->height();
         block = block.next()) {
        bottom += blockBoundingRect(block).height();
    }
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
