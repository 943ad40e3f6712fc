#pragma once

// A result scored again from the lexicon, as its lesson marks it (direction
// counted as place or not): only its answers count. No Qt.

#include "results/result.h"

namespace results {

// Every group of the question answered as the lexicon has it.
bool IsRight(const Question& question, practice::Marking marking);

struct Score {
    int right = 0;
    int of = 0;
    // Rounded to the nearest whole per cent.
    int percent = 0;
};
Score ScoreOf(const Result& result, practice::Marking marking);

} // namespace results
