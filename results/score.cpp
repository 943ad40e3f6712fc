/*
 * Marks a result's questions under a given marking and sums them up as right answers, total and
 * whole percent.
 */
#include "results/score.h"

#include <algorithm>

namespace results {

bool IsRight(const Question& question, practice::Marking marking) {
    return practice::IsRight(question.answer, question.row, marking);
}

Score ScoreOf(const Result& result, practice::Marking marking) {
    Score score;
    score.of = static_cast<int>(result.questions.size());
    score.right = static_cast<int>(
        std::count_if(result.questions.begin(), result.questions.end(),
                      [&](const Question& question) { return IsRight(question, marking); }));
    // Rounds halves up in integers: 1 of 8 gives 208 / 16 = 13. No questions give 0, not a
    // division by zero.
    score.percent = score.of == 0 ? 0 : (score.right * 200 + score.of) / (score.of * 2);
    return score;
}

} // namespace results
