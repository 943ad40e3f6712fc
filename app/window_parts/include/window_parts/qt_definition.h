#pragma once

// How the window looks and what it holds when it opens: the places of its
// controls, its palette and its font here, its texts and its own colours in
// window_definition.h. Nothing at run time changes any of these.

#include "window_definition/window_definition.h"

#include <QFont>
#include <QPalette>
#include <QRect>
#include <QString>

namespace window_parts::qt_definition {

// In logical pixels at 96 dots per inch (15 twips to the pixel); Qt scales
// them on screens of other densities.
inline constexpr QSize ClientSize{470, 345};
inline constexpr QRect Label1Place{80, 0, 305, 25};
inline constexpr QRect List1Place{168, 32, 121, 99};
inline constexpr QRect Text1Place{8, 144, 449, 193};

// The practice window: its size, the space around and between its parts,
// and its large lines in times the window's font size.
inline constexpr QSize PracticeClientSize{640, 480};
inline constexpr int PracticeMargin = 10;
inline constexpr double AskedAdverbScale = 2.0;
// A sentence's words: a little larger than the options, and two lines of
// them still leave the groups and the report their room.
inline constexpr double SentenceScale = 1.1;
inline constexpr double VerdictScale = 1.5;

// The maker's web address, two blanks and the topic; the topic alone when no
// address was configured.
QString Caption();

// "Times New Roman", 12 points, falling back to another serif face with
// Cyrillic letters where it is missing.
QFont Font();

// A fixed light palette: the window's own background, and the usual light
// colours with dark text for everything else, whatever the desktop theme.
QPalette Palette();

} // namespace window_parts::qt_definition
