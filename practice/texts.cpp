/*
 * Words what the user reads during practice: captions and titles picked by an enum value, and
 * sentences put together from counts, names and answers. The fixed texts come back as views of
 * literals and constants, the composed ones as strings of their own, so nothing here keeps state
 * and no call depends on an earlier one. AnswerText is the shared piece: TryText quotes its phrase
 * once for the given answer and, if there is one, again for the right answer.
 */
#include "practice/texts.h"

#include "outside_text/outside_text.h"
#include "practice/practice.h"
#include "practice/session.h"

namespace practice {

// A lexicon with another number of rows stops the build here, so the number written in the
// button's caption can't silently go stale.
static_assert(lexicon::RowCount == 37, "the button names the number of adverbs");

std::string_view TaskText(Task task) {
    return task == Task::Sentences ? "Изречения" : "Думи";
}

std::string_view GroupTitle(Group group) {
    switch (group) {
    case Group::Kind:
        return "Вид";
    case Group::Meaning:
        return "Значение";
    case Group::Proximity:
        break;
    }
    // Proximity leaves the switch by break, so its title doubles as the return that every path
    // needs. With no default label, a compiler can still warn of a group added to the enum but not
    // here.
    return "Близост или отдалеченост";
}

std::string_view ActionText(Action action) {
    switch (action) {
    case Action::Start:
        return StartButtonText;
    case Action::Check:
        return CheckButtonText;
    case Action::Next:
        return NextButtonText;
    case Action::NewRound:
        return NewRoundButtonText;
    case Action::AllRows:
        return AllRowsButtonText;
    case Action::RepeatMissed:
        return RepeatMissedButtonText;
    case Action::SaveResult:
        return SaveResultText;
    case Action::SaveResultFile:
        return SaveResultFileText;
    case Action::CopyCode:
        return CopyCodeText;
    case Action::ShareCode:
        return ShareCodeText;
    case Action::DownloadResult:
        return DownloadResultText;
    case Action::PrintResult:
        break;
    }
    return PrintResultText;
}

std::string_view SignText(Sign sign) {
    switch (sign) {
    case Sign::Right:
        return RightMark;
    case Sign::Chosen:
        return ChosenMark;
    case Sign::None:
        break;
    }
    // No sign is an empty text, not a blank, so a caller can test it with empty().
    return {};
}

// An unanswered group shows as "?". An answered one indexes its option labels with the choice,
// which must therefore lie within that group's list.
std::string AnswerText(const Answer& answer) {
    std::string text;
    const auto labelOf = [&answer](Group group) -> std::string_view {
        return answer.answered(group)
                   ? OptionLabels(group)[static_cast<std::size_t>(answer.choice(group))]
                   : std::string_view("?");
    };
    text += labelOf(Group::Kind);
    text += ", за ";
    text += labelOf(Group::Meaning);
    text += ", ";
    // Nearness and remoteness are "за близост", "за отдалеченост"; the
    // third option is a word of its own.
    const bool neither = answer.proximity == static_cast<int>(report::ProximityLabels.size());
    // ProximityLabels has two entries, so choices 0 and 1 get "за " before their label, while
    // choice 2, the first number past the table, goes in bare.
    if (!neither) {
        text += "за ";
    }
    text += labelOf(Group::Proximity);
    return text;
}

std::string ProgressText(const Round& round) {
    return "Въпрос " + std::to_string(round.questionNumber()) + " от " +
           std::to_string(round.questionCount());
}

// Empty when every group has an answer, so the result also tells whether anything is missing.
// Otherwise it names the open groups in the order of Groups.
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
            // The last title is joined with " и " and the ones before it with commas. Of three
            // titles, index 1 gets ", " and index 2 gets " и "; of two, index 1 is already the
            // last and gets " и ".
            text += index + 1 == titles.size() ? " и " : ", ";
        }
        text += "„";
        text += titles[index];
        text += "“";
    }
    text += ".";
    return text;
}

std::string UnfitNameText(std::string_view sign) {
    return "Името съдържа " + std::string(sign) + ".";
}

// The number is the limit the sentence names, "up to so many characters", not the length of the
// name that was refused.
std::string NameTooLongText(std::size_t characters) {
    return "Името е твърде дълго: до " + std::to_string(characters) + " знака.";
}

namespace {

// The right answers come first, then the total: 3 and 5 give "3 от 5".
std::string score(int right, int of) {
    return std::to_string(right) + " от " + std::to_string(of);
}

// Puts the Bulgarian marks around the text and copies it as it stands, with quotes or line breaks
// inside it unchanged.
std::string Quoted(std::string_view text) {
    return "„" + std::string(text) + "“";
}

} // namespace

std::string RoundEndText(int right, int of) {
    return "Край на кръга. Верни от първия опит: " + score(right, of) + ".";
}

std::string TestEndText(int right, int of) {
    return "Край на проверката. Верни: " + score(right, of) + ".";
}

std::string RoundText(int number, int right, int of) {
    return "Кръг " + std::to_string(number) + ": " + score(right, of) + ".";
}

std::string LessonLine(std::string_view title) {
    return "Урок: " + std::string(title);
}

std::string DateLine(std::string_view date) {
    return "Дата: " + std::string(date);
}

// Without `right` the line ends after the given answer; with it, the right answer follows in the
// same wording, so the two can be compared word for word.
std::string TryText(std::string_view adverb, const Answer& given,
                    const std::optional<Answer>& right) {
    std::string line = std::string(adverb) + ": отговор " + Quoted(AnswerText(given));
    if (right) {
        line += ", вярно " + Quoted(AnswerText(*right));
    }
    return line;
}

// One and two adverbs have sentences of their own, because the noun's form and the numeral change
// with them. Other counts are written in digits: 3 gives "Намерете 3 наречия в изречението."
std::string FindText(std::size_t adverbCount) {
    switch (adverbCount) {
    case 1:
        return "Намерете наречието в изречението.";
    case 2:
        return "Намерете двете наречия в изречението.";
    default:
        return "Намерете " + std::to_string(adverbCount) + " наречия в изречението.";
    }
}

// Needs at least one adverb to make a sentence; a single one takes the singular opening.
std::string FoundText(const std::vector<std::string_view>& adverbs) {
    std::string text = adverbs.size() == 1 ? "Наречието е " : "Наречията са ";
    for (std::size_t index = 0; index < adverbs.size(); ++index) {
        if (index > 0) {
            text += index + 1 == adverbs.size() ? " и " : ", ";
        }
        text += Quoted(adverbs[index]);
    }
    return text + ".";
}

std::string AskGroupsText(std::string_view adverb) {
    return "Определете вида и значението на " + Quoted(adverb) +
           " и дали означава близост или отдалеченост.";
}

std::string InSentenceText(std::string_view adverb, std::string_view sentence) {
    return std::string(adverb) + " в " + Quoted(sentence);
}

// With one adverb the only thing to miss is finding it. With more, the note also covers a wrong
// answer about the other adverb.
std::string MissedInSentenceText(std::size_t adverbCount) {
    return adverbCount == 1 ? "(наречието не е намерено вярно)"
                            : "(грешка при намирането на наречията или в отговора за другото)";
}

// Only the test has its own question; every other mode shares the general one.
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
