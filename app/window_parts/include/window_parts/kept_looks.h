#pragma once

// A kept window's controls drawn again from what they last showed. A window
// shown again (the lesson dialog, hidden between openings) has every control
// painted anew, and most of that is the same text shaped and the same
// panels drawn as before. Each control at rest (without the focus, the
// pointer or a press) keeps the pixels of its last whole paint with what
// they were drawn from: its texts, state, size, place, palette, font, style
// and zoom step, and the pixels beneath it; while all of that is the same,
// a paint copies the pixels back instead. Anything else (another text, a
// tick, the focus arriving, a control Qt's public state does not describe:
// a spin box, a list) is painted as ever. Tick boxes, radio and push
// buttons, line edits, plain-text labels, group boxes and scroll bars are
// kept, under Fusion only: Windows' own styles fade from one state to the
// next, and there every paint is drawn as ever. Only the window's own paint
// on screen is kept or copied: a grab or render() is always drawn anew.

class QWidget;

namespace window_parts::kept_looks {

// Keeps the looks of the controls `window` holds now.
void Keep(QWidget* window);

} // namespace window_parts::kept_looks
