#pragma once

// The frame of a list or a box as Fusion draws it (PE_Frame), drawn as
// four fills: Fusion strokes its line, one pixel wide, with a pen that is
// not cosmetic, which takes Qt's general path for wide lines and costs a
// frame as much as a row of text.

class QPainter;
class QStyleOption;
class QWidget;

namespace window_parts::zoom_style {

// Draws Fusion's frame of `option` and returns true; false, drawing
// nothing, where the fills could differ from Fusion's line (an antialiased
// or scaled painter, a window brush of a picture) or Fusion draws another
// frame (a combo box's list).
bool DrawFrameLine(const QStyleOption& option, QPainter& painter, const QWidget* widget);

} // namespace window_parts::zoom_style
