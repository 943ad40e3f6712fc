/*
 * Finds steps by binary search, which needs Steps in ascending order, and scales sizes in whole
 * pixels.
 */
#include "zoom/zoom.h"

#include <algorithm>

namespace zoom {

int StepAtOrBelow(int percent) {
    const auto above = std::upper_bound(Steps.begin(), Steps.end(), percent);
    return above == Steps.begin() ? Steps.front() : *(above - 1);
}

int NextStep(int step) {
    const auto above = std::upper_bound(Steps.begin(), Steps.end(), step);
    return above == Steps.end() ? Steps.back() : *above;
}

int PreviousStep(int step) {
    // lower_bound, as `step` itself must not count: 150 gives 125, and 160 gives 150.
    const auto atOrAbove = std::lower_bound(Steps.begin(), Steps.end(), step);
    return atOrAbove == Steps.begin() ? Steps.front() : *(atOrAbove - 1);
}

int Scaled(int pixels, int step) {
    return (pixels * step + 50) / 100;
}

QSize Scaled(QSize size, int step) {
    return {Scaled(size.width(), step), Scaled(size.height(), step)};
}

QRect Scaled(QRect place, int step) {
    const QPoint topLeft(Scaled(place.left(), step), Scaled(place.top(), step));
    // The far edge is scaled, not the width: left 3 and width 5 at 150 % become 5 and 7, ending at
    // 12, where a neighbour at 8 starts. The width alone would give 8 and overlap it.
    const QPoint end(Scaled(place.left() + place.width(), step),
                     Scaled(place.top() + place.height(), step));
    return {topLeft, QSize(end.x() - topLeft.x(), end.y() - topLeft.y())};
}

int LargestFitting(int wanted, QSize client, QSize frame, QSize available) {
    const auto fits = [&](int step) {
        const QSize window = Scaled(client, step) + frame;
        return window.width() <= available.width() && window.height() <= available.height();
    };
    int step = StepAtOrBelow(wanted);
    while (step != Steps.front() && !fits(step)) {
        step = PreviousStep(step);
    }
    return step;
}

} // namespace zoom
