#pragma once

// The frame of a group box as Fusion shows it, drawn in place: Fusion
// reads it from a picture, and the first picture read in a process makes
// Qt load and ask every image plugin installed, which costs the first
// opening of the practice more than all its layout.

class QPainter;
class QRect;
class QStyleOption;
class QStyle;
class QWidget;

namespace window_parts::zoom_style {

// Draws the frame of `option`'s group box below its title, where Fusion
// draws its picture; `base` gives the sizes the title takes.
void DrawGroupBoxFrame(const QStyle& base, const QStyleOption& option, QPainter& painter,
                       const QWidget* widget);

} // namespace window_parts::zoom_style
