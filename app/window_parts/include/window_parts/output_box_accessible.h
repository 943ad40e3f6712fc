#pragma once

#include <QAccessibleWidget>

#include <utility>

class QPlainTextEdit;
class QTextCursor;

namespace window_parts {

// The output box as screen readers meet it: a read-only, multi-line text
// whose text, caret and selection they read and whose lines are those drawn.
// Unlike Qt's own, it has no children: the box's viewport and scroll-bar
// holders (the hidden sideways one too) are parts of the box, not controls.
class OutputBoxAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit OutputBoxAccessible(QPlainTextEdit* box);

    QAccessible::State state() const override;
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void* interface_cast(QAccessible::InterfaceType type) override;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    using QAccessibleWidget::text;
    QString text(int startOffset, int endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                             int* startOffset, int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                            int* startOffset, int* endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    QPlainTextEdit* box() const;
    QTextCursor cursorAt(int offset) const;
    // The drawn line that holds offset, as [start, end) with its line break.
    std::pair<int, int> lineAt(int offset) const;
};

} // namespace window_parts
