#include "outside_text/outside_text.h"
#include "practice/practice.h"
#include "practice/session.h"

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

std::string_view InterruptQuestionOf(Mode mode) {
    return mode == Mode::Test ? "Да се прекъсне ли проверката?" : InterruptQuestion;
}

std::string_view UnsavedResultQuestion() {
    return "Резултатът не е запазен. Да се затвори ли?";
}

std::string ResultKeptText(std::string_view place) {
    // The place is a file name the pupil chose: only text, on one line.
    return "Резултатът е записан в „" + outside_text::Quoted(place) + "“.";
}

} // namespace practice
