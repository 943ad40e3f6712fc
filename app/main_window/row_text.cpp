/*
 * Draws a plain one-line list row in two passes: the style paints the row emptied of its text,
 * then the text goes on top from the one QTextLayout that also measured it. Rows that need more
 * are refused before the painter is touched, so the caller can still give them to the style whole.
 */
#include "row_text.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTextLayout>

namespace main_window {

namespace {

// The row's text as the style sets it out, one line wide as `width`; false
// when it needs more than one line or does not fit.
bool layOutOneLine(QTextLayout& layout, int width) {
    layout.setCacheEnabled(true);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, 0));
    }
    // ManualWrap does not break a line for lack of width, so a second line comes from a separator
    // in the text, while text that is too long shows only in naturalTextWidth().
    const bool more = layout.createLine().isValid();
    layout.endLayout();
    return line.isValid() && !more && line.naturalTextWidth() <= width;
}

} // namespace

bool DrawRowWithItsText(const QStyle& style, const QStyleOptionViewItem& row, QPainter& painter) {
    constexpr auto others = QStyleOptionViewItem::HasCheckIndicator |
                            QStyleOptionViewItem::HasDecoration | QStyleOptionViewItem::WrapText;
    if (row.text.isEmpty() || (row.features & others) || !row.showDecorationSelected ||
        (row.state & QStyle::State_Editing)) {
        return false;
    }
    // The style's room either side of the text.
    const int margin = style.pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, row.widget) + 1;
    // With a margin of 3, a row 100 wide leaves 94 for the text.
    const QRect textRect = row.rect.adjusted(margin, 0, -margin, 0);
    QTextOption textOption;
    textOption.setWrapMode(QTextOption::ManualWrap);
    textOption.setTextDirection(row.direction);
    textOption.setAlignment(QStyle::visualAlignment(row.direction, row.displayAlignment));
    QTextLayout layout(row.text, row.font);
    layout.setTextOption(textOption);
    if (!layOutOneLine(layout, textRect.width())) {
        return false;
    }

    // The row without its text: its selection fills the whole row.
    QStyleOptionViewItem background(row);
    background.text.clear();
    background.features &= ~QStyleOptionViewItem::HasDisplay;
    style.drawControl(QStyle::CE_ItemViewItem, &background, &painter, row.widget);

    QPalette::ColorGroup group =
        (row.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
    // Only an enabled row changes to the inactive colours; a disabled one stays Disabled in either
    // case.
    if (group == QPalette::Normal && !(row.state & QStyle::State_Active)) {
        group = QPalette::Inactive;
    }
    // Only the top of this rectangle is used: the layout already aligns the line horizontally
    // within textRect's width, and taking x from here as well would shift it twice.
    const QRect lines = QStyle::alignedRect(Qt::LayoutDirectionAuto, row.displayAlignment,
                                            layout.boundingRect().size().toSize(), textRect);
    painter.save();
    painter.setClipRegion(painter.hasClipping() ? (painter.clipRegion() & row.rect)
                                                : QRegion(row.rect));
    painter.setPen(row.palette.color(
        group, (row.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text));
    layout.draw(&painter, QPointF(textRect.x(), lines.top()));
    painter.restore();
    return true;
}

} // namespace main_window
