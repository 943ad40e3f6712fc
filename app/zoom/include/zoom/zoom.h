#pragma once

// The window's zoom steps and the arithmetic of scaling its definition by
// one of them. A step is a percentage of the defined size: at 100 the window
// is exactly as defined.

#include <QRect>
#include <QSize>

#include <array>

namespace zoom {

inline constexpr std::array<int, 7> Steps{100, 125, 150, 175, 200, 250, 300};

// The largest step not above `percent`; the first step below that.
int StepAtOrBelow(int percent);

// The step after `step`, or `step` itself at either end.
int NextStep(int step);
int PreviousStep(int step);

// Pixels at 100 % to pixels at `step`, to the nearest pixel. A rectangle's
// edges are scaled, so controls that meet at 100 % still meet.
int Scaled(int pixels, int step);
QSize Scaled(QSize size, int step);
QRect Scaled(QRect place, int step);

// The largest step not above `wanted` at which the client area, `client`
// at 100 %, together with a frame of `frame` that does not scale, fits into
// `available`; the first step when none does.
int LargestFitting(int wanted, QSize client, QSize frame, QSize available);

} // namespace zoom
