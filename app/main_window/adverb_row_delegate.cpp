#include "adverb_row_delegate.h"

#include "row_text.h"

#include <QApplication>
#include <QPainter>

namespace main_window {

void AdverbRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    QStyleOptionViewItem row(option);
    initStyleOption(&row, index);
    const bool focused = row.state.testFlag(QStyle::State_HasFocus);
    row.state.setFlag(QStyle::State_HasFocus, false);
    const QStyle* style = row.widget ? row.widget->style() : QApplication::style();
    if (!DrawRowWithItsText(*style, row, *painter)) {
        style->drawControl(QStyle::CE_ItemViewItem, &row, painter, row.widget);
    }
    if (!focused) {
        return;
    }
    // The outline takes the colour of the row's text, which stands out from
    // the row's fill whether the row is selected or not.
    const bool selected = row.state.testFlag(QStyle::State_Selected);
    const QColor outline = option.palette.color(
        QPalette::Active, selected ? QPalette::HighlightedText : QPalette::Text);
    painter->save();
    painter->setPen(QPen(outline, 1));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(option.rect.adjusted(1, 1, -2, -2));
    painter->restore();
}

QSize AdverbRowDelegate::sizeHint(const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
    // Measuring a row lays out its text, and the list asks on every move:
    // the list measures once per font and size instead.
    return rowSize.isEmpty() ? QStyledItemDelegate::sizeHint(option, index) : rowSize;
}

} // namespace main_window
