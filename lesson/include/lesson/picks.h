#pragma once

// The buttons of the lesson's dialog that tick every adverb of one kind or
// one meaning; the dialog's other words are texts.h's. No Qt.

#include "lesson/texts.h"

#include <string>
#include <vector>

namespace lesson {

// A button of the lesson's dialog: "всички въпросителни", "всички за време".
struct Pick {
    std::string text;
    std::vector<int> rows; // in the list's order
};
// One per kind, then one per meaning.
std::vector<Pick> Picks();

} // namespace lesson
