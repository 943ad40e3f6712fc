#pragma once

#include <QStyledItemDelegate>

namespace main_window {

// Draws the adverb list's rows. The current row, while the list has the
// focus, gets a plain outline that stands out from the row's fill (the
// style's own sign of it is too faint to see), and every row is as high as
// the list asks, so that a whole number of rows fills it.
class AdverbRowDelegate final : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The size of every row; an empty size leaves the rows at the size their
    // text needs.
    void setRowSize(QSize size) { rowSize = size; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    QSize rowSize;
};

} // namespace main_window
