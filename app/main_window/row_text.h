#pragma once

// A list row's text drawn as Qt's common style draws it (CE_ItemViewItem),
// laid out once: the style lays the text out four times for each row it
// draws (to size it, to elide it, to draw it and again to draw its glyphs).

class QPainter;
class QStyle;
class QStyleOptionViewItem;

namespace main_window {

// Draws `row` with `style`, its text laid out once, and returns true; false,
// drawing nothing, for a row the style would draw another way than a plain
// line of text (a check box, an icon, wrapped or elided text, a selection
// drawn only behind the text).
bool DrawRowWithItsText(const QStyle& style, const QStyleOptionViewItem& row, QPainter& painter);

} // namespace main_window
