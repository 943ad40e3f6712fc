#pragma once

// A lesson's identity: what its results are checked against. It is a hash
// of what defines the questions and how they are scored, and of nothing a
// teacher may mend without changing the test (the title), so results
// handed in before a mended title still belong to the lesson. No Qt.

#include "lesson/lesson.h"

#include <cstdint>
#include <string>

namespace lesson {

using Identity = std::uint64_t;

// Every member of a lesson that changes its questions or their scoring is
// named in the text this hashes, here and nowhere else.
Identity IdentityOf(const Lesson& lesson);

// The identity as a result file writes it: 16 lower-case hex digits.
std::string IdentityText(Identity identity);

} // namespace lesson
