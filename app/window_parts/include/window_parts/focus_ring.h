#pragma once

class QFrame;

namespace window_parts {

// Draws the keyboard focus over a control's own frame, in the window's text
// colour, which stands out from the frame, the window around it and the
// white inside, so that the control neither moves nor grows for it. Call
// after the frame is painted, while the control has the focus.
void PaintFocusRing(QFrame* control);

} // namespace window_parts
