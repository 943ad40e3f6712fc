#include "practice/practice.h"

namespace practice {

std::string ProgressText(const Round& round) {
    return "Въпрос " + std::to_string(round.questionNumber()) + " от " +
           std::to_string(round.questionCount());
}

std::string MissingGroupsText(const Answer& answer) {
    std::vector<std::string_view> titles;
    for (const Group group : Groups) {
        if (!answer.answered(group)) {
            titles.push_back(GroupTitle(group));
        }
    }
    if (titles.empty()) {
        return {};
    }
    std::string text =
        titles.size() == 1 ? "Изберете отговор в група " : "Изберете отговор в групите ";
    for (std::size_t index = 0; index < titles.size(); ++index) {
        if (index > 0) {
            text += index + 1 == titles.size() ? " и " : ", ";
        }
        text += "„";
        text += titles[index];
        text += "“";
    }
    text += ".";
    return text;
}

std::string FeedbackText(bool right, int row) {
    std::string text(right ? RightVerdictText : WrongVerdictText);
    text += report::LineBreak;
    text += RightReport(row);
    return text;
}

std::string EndText(const Round& round) {
    std::string text =
        "Край на кръга. Верни от първия опит: " + std::to_string(round.firstTryRight()) + " от " +
        std::to_string(round.distinctCount()) + ".";
    text += report::LineBreak;
    for (const int row : round.missedRows()) {
        text += report::LineBreak;
        text += RightReport(row);
    }
    return text;
}

} // namespace practice
