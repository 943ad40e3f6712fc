#pragma once

// How the window looks and what it holds when it opens: the places of its
// controls, its colours, its font and its texts. Nothing at run time changes
// any of these.

#include <QFont>
#include <QPalette>
#include <QRect>
#include <QString>

#include <string>
#include <string_view>

namespace definition {

// In logical pixels at 96 dots per inch (15 twips to the pixel); Qt scales
// them on screens of other densities.
inline constexpr QSize ClientSize{470, 345};
inline constexpr QRect Label1Place{80, 0, 305, 25};
inline constexpr QRect List1Place{168, 32, 121, 99};
inline constexpr QRect Text1Place{8, 144, 449, 193};

inline constexpr QRgb WindowBackground = qRgb(192, 192, 255);
inline constexpr QRgb Label1Background = qRgb(255, 192, 128);

inline constexpr std::string_view Label1Caption = "БЕЛ - наречие, видове\r\n";

// The maker's web address, two blanks and the topic; the topic alone when no
// address was configured.
QString Caption();

// "Times New Roman", 12 points, falling back to another serif face with
// Cyrillic letters where it is missing.
QFont Font();

// A fixed light palette: the window's own background, and the usual light
// colours with dark text for everything else, whatever the desktop theme.
QPalette Palette();

// The account of the adverb and of the assignment shown until the first
// selection: 13 lines, each ended by CR LF.
std::string InitialText();

} // namespace definition
