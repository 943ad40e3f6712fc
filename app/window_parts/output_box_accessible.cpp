/*
 * Presents a plain text edit to assistive technology as editable text. Offsets are document
 * positions, which are also indices into toPlainText(), since a paragraph break counts as one
 * character in both. Caret and selection go through the box's text cursor, lines come from the
 * paragraph layouts by way of lineAt, and rectangles are turned from viewport into screen
 * coordinates. Each answer is worked out from the box when asked, and ranges run from a start up
 * to, but not including, an end.
 */
#include "window_parts/output_box_accessible.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>

namespace window_parts {

OutputBoxAccessible::OutputBoxAccessible(QPlainTextEdit* box)
    : QAccessibleWidget(box, QAccessible::EditableText) {}

QPlainTextEdit* OutputBoxAccessible::box() const {
    return static_cast<QPlainTextEdit*>(widget());
}

QAccessible::State OutputBoxAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.multiLine = true;
    state.readOnly = box()->isReadOnly();
    state.selectableText = true;
    return state;
}

// The caller gets a bare void pointer, so the cast to the text interface must be made here: that
// base may lie at another address than the object itself.
void* OutputBoxAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface) {
        return static_cast<QAccessibleTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QTextCursor OutputBoxAccessible::cursorAt(int offset) const {
    QTextCursor cursor(box()->document());
    // QTextCursor refuses a position outside the document, so the offset is clamped first. The
    // count itself is valid, as the place after the last character: in "abc", 7 becomes 3.
    cursor.setPosition(std::clamp(offset, 0, characterCount()));
    return cursor;
}

void OutputBoxAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    const QTextCursor cursor = box()->textCursor();
    *startOffset = *endOffset = 0;
    // The box has one selection at most; another index, or no selection, leaves both offsets 0.
    if (selectionIndex == 0 && cursor.hasSelection()) {
        *startOffset = cursor.selectionStart();
        *endOffset = cursor.selectionEnd();
    }
}

int OutputBoxAccessible::selectionCount() const {
    return box()->textCursor().hasSelection() ? 1 : 0;
}

void OutputBoxAccessible::addSelection(int startOffset, int endOffset) {
    setSelection(0, startOffset, endOffset);
}

void OutputBoxAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex == 0) {
        QTextCursor cursor = box()->textCursor();
        cursor.clearSelection();
        // textCursor() gives a copy, so the change shows only once the cursor is set back. The
        // caret stays where it was.
        box()->setTextCursor(cursor);
    }
}

void OutputBoxAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex != 0) {
        return;
    }
    // The anchor goes to the start and the caret to the end. With 5 and 2 the caret stands at 2,
    // before the anchor, and selection() still reports 2 and 5.
    QTextCursor cursor = cursorAt(startOffset);
    cursor.setPosition(std::clamp(endOffset, 0, characterCount()), QTextCursor::KeepAnchor);
    box()->setTextCursor(cursor);
}

int OutputBoxAccessible::cursorPosition() const {
    return box()->textCursor().position();
}

void OutputBoxAccessible::setCursorPosition(int position) {
    box()->setTextCursor(cursorAt(position));
}

QString OutputBoxAccessible::text(int startOffset, int endOffset) const {
    const QString all = box()->toPlainText();
    const int start = std::clamp(startOffset, 0, int(all.size()));
    // A negative end means the end of the text. An end before the start is raised to it, which
    // gives an empty string: 4 and 2 become 4 and 4.
    const int end = endOffset < 0 ? int(all.size()) : std::clamp(endOffset, start, int(all.size()));
    return all.mid(start, end - start);
}

// Finds the line as it is wrapped on screen. Say a first paragraph "abcd ef", followed by another,
// wraps after the space: offset 3 gives {0, 5}, and offset 5 gives {5, 8}, whose end takes in the
// line break.
std::pair<int, int> OutputBoxAccessible::lineAt(int offset) const {
    const int count = characterCount();
    const QTextBlock block = box()->document()->findBlock(std::clamp(offset, 0, count));
    const int blockStart = block.position();
    // The block's text and, but for the last block, its line break.
    const int blockEnd = std::min(blockStart + block.length(), count);
    const QTextLayout* layout = block.layout();
    // A paragraph that is not laid out has no lines yet, and counts as a single one.
    if (!layout || layout->lineCount() == 0) {
        return {blockStart, blockEnd};
    }
    // A position where a line wraps starts the next line.
    const int inBlock = offset - blockStart;
    // The offset is not clamped here: a negative one ends at the first line, and one past the text
    // at the last.
    for (int index = 0; index < layout->lineCount(); ++index) {
        const QTextLine line = layout->lineAt(index);
        const bool last = index == layout->lineCount() - 1;
        if (last || inBlock < line.textStart() + line.textLength()) {
            const int start = blockStart + line.textStart();
            return {start, last ? blockEnd : start + line.textLength()};
        }
    }
    return {blockStart, blockEnd};
}

QString OutputBoxAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                          int* startOffset, int* endOffset) const {
    // The base class makes no distinction between lines and paragraphs, so wrapped lines need
    // lineAt; the other boundaries are left to it.
    if (boundaryType != QAccessible::LineBoundary) {
        return QAccessibleTextInterface::textAtOffset(offset, boundaryType, startOffset, endOffset);
    }
    const auto [start, end] = lineAt(offset);
    *startOffset = start;
    *endOffset = end;
    return text(start, end);
}

QString OutputBoxAccessible::textBeforeOffset(int offset,
                                              QAccessible::TextBoundaryType boundaryType,
                                              int* startOffset, int* endOffset) const {
    if (boundaryType != QAccessible::LineBoundary) {
        return QAccessibleTextInterface::textBeforeOffset(offset, boundaryType, startOffset,
                                                          endOffset);
    }
    const int lineStart = lineAt(offset).first;
    if (lineStart == 0) {
        *startOffset = *endOffset = -1;
        return {};
    }
    // The character just before this line belongs to the previous one. If this line is {5, 8},
    // offset 4 finds {0, 5}.
    return textAtOffset(lineStart - 1, boundaryType, startOffset, endOffset);
}

QString OutputBoxAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                             int* startOffset, int* endOffset) const {
    if (boundaryType != QAccessible::LineBoundary) {
        return QAccessibleTextInterface::textAfterOffset(offset, boundaryType, startOffset,
                                                         endOffset);
    }
    const int lineEnd = lineAt(offset).second;
    // A line's end is also the offset where the next one starts, unless the text stops there.
    if (lineEnd >= characterCount()) {
        *startOffset = *endOffset = -1;
        return {};
    }
    return textAtOffset(lineEnd, boundaryType, startOffset, endOffset);
}

// The document's own characterCount() also counts a final paragraph separator: 4 for "abc", where
// this gives 3. The clamps here rely on the smaller number.
int OutputBoxAccessible::characterCount() const {
    return int(box()->toPlainText().size());
}

QRect OutputBoxAccessible::characterRect(int offset) const {
    QTextCursor cursor = cursorAt(offset);
    const QRect caret = box()->cursorRect(cursor);
    cursor.movePosition(QTextCursor::NextCharacter);
    const QRect next = box()->cursorRect(cursor);
    // The width is the distance to the next caret position: from 40 to 48 it is 8. Where the next
    // position is on another line, or there is none, it is 1, so that the rectangle is never
    // empty.
    const int width = next.top() == caret.top() ? std::max(1, next.left() - caret.left()) : 1;
    const QRect local(caret.topLeft(), QSize(width, caret.height()));
    return local.translated(box()->viewport()->mapToGlobal(QPoint()));
}

int OutputBoxAccessible::offsetAtPoint(const QPoint& point) const {
    const QPoint local = box()->viewport()->mapFromGlobal(point);
    // Without this check cursorForPosition would give the nearest position for a point outside the
    // text area.
    if (!box()->viewport()->rect().contains(local)) {
        return -1;
    }
    return box()->cursorForPosition(local).position();
}

// Only the view moves: a screen reader that asks to see a passage must not
// take away the pupil's caret or selection.
void OutputBoxAccessible::scrollToSubstring(int startIndex, int endIndex) {
    QPlainTextEdit* edit = box();
    // This scroll bar counts lines, not pixels, so the caret's rectangle is asked for again after
    // each step. The checks against maximum and minimum end the loops when the text can scroll no
    // further.
    QScrollBar* lines = edit->verticalScrollBar();
    const int height = edit->viewport()->height();
    const auto reveal = [&](int offset) {
        const QTextCursor at = cursorAt(offset);
        while (edit->cursorRect(at).bottom() >= height && lines->value() < lines->maximum()) {
            lines->setValue(lines->value() + 1);
        }
        while (edit->cursorRect(at).top() < 0 && lines->value() > lines->minimum()) {
            lines->setValue(lines->value() - 1);
        }
    };
    // The end first, then the start, which stays in view when both cannot.
    reveal(endIndex);
    reveal(startIndex);
}

// One run of plain text: the box has no formatting of its own.
QString OutputBoxAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    const int count = characterCount();
    if (offset < 0 || offset > count) {
        *startOffset = *endOffset = -1;
        return {};
    }
    *startOffset = 0;
    *endOffset = count;
    return {};
}

} // namespace window_parts
