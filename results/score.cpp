#include "results/score.h"

#include <algorithm>

namespace results {

bool IsRight(const Question& question) {
    const auto checks = practice::CompareAnswer(question.answer, question.row);
    return std::all_of(checks.begin(), checks.end(),
                       [](const practice::GroupCheck& check) { return check.isRight(); });
}

Score ScoreOf(const Result& result) {
    Score score;
    score.of = static_cast<int>(result.questions.size());
    score.right =
        static_cast<int>(std::count_if(result.questions.begin(), result.questions.end(), IsRight));
    score.percent = score.of == 0 ? 0 : (score.right * 200 + score.of) / (score.of * 2);
    return score;
}

} // namespace results
