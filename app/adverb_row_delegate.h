#pragma once

#include <QStyledItemDelegate>

// Draws the adverb list's rows. The current row, while the list has the
// focus, gets a plain outline that stands out from the row's fill (the
// style's own sign of it is too faint to see), and every row is as high as
// the list asks, so that a whole number of rows fills it.
class AdverbRowDelegate final : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // 0 leaves the rows at the height their text needs.
    void setRowHeight(int height) { rowHeight = height; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    int rowHeight = 0;
};
