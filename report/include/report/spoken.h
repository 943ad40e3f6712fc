#pragma once

// What a screen reader says of an adverb's row after the adverb itself: its
// kind, then its meaning as the report's third line words it, for example
// "показателно, за посока и за близост". Both the desktop's list and the
// page's live region say this, so a selection sounds the same on each.

#include <cstdint>
#include <string>

namespace report {

std::string SpokenKindAndMeaning(std::int16_t kindCode, std::int16_t meaningCode,
                                 std::int16_t proximityCode);

} // namespace report
