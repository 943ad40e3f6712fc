#pragma once

namespace shell {

// QT_SCALE_FACTOR is taken as it is by Qt: zero, a negative number or "nan"
// give a window that never shows, and a factor of 10 one larger than any
// screen. A factor outside MinScaleFactor to MaxScaleFactor, or one that is
// not a number, is named in one line on stderr and taken out of the
// environment, before the application object reads it. Within the bounds,
// a window too large for its screen is met by the zoom's own fit.
void DropUnusableScaleFactor();

constexpr double MinScaleFactor = 0.125;
constexpr double MaxScaleFactor = 8;

} // namespace shell
