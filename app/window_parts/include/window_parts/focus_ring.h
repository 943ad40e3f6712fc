#pragma once

class QFrame;
class QWidget;

namespace window_parts {

// Draws the keyboard focus over a control's own frame, in the window's text
// colour, which stands out from the frame, the window around it and the
// white inside, so that the control neither moves nor grows for it. Call
// after the frame is painted, while the control has the focus.
void PaintFocusRing(QFrame* control);
// The same ring `width` pixels wide (never under 1), for a control that
// draws a frame of its own.
void PaintFocusRing(QWidget* control, int width);

} // namespace window_parts
