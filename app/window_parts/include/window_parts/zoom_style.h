#pragma once

// The application's style with every size it takes from its metrics (the
// radio and check indicators, the scroll bars' width, a button's margins,
// the frames, the focus frame's margin, the layouts' spacing) multiplied by
// the zoom step of the window it draws in. Widgets take their style from the
// application, not from their window (setStyle does not pass on to
// children), so one style for all serves every window at its own step.

class QWidget;

namespace window_parts::zoom_style {

// Puts the zoom style over the application's style, Qt's own or the one
// -style asked for. Once is enough; again, it does nothing.
void Install();

// The step (one of zoom::Steps) of the top-level `window`: every control in
// it lays itself out again for the new sizes. Until told, a window is at
// 100 %, and a window without a step of its own (a message box) is at its
// parent's.
void SetStep(QWidget* window, int step);

// The step the style scales by for `widget`; 100 for none.
int StepOf(const QWidget* widget);

} // namespace window_parts::zoom_style
