/*
 * Reads a pupil's result from text, validates it and writes its time for display or for a file
 * name. Read picks a reader by the first non-blank character and passes what it yields through
 * Check, so a Result leaves Read only when Check finds no mistake. Check works from the name to
 * the questions and stops at the first mistake, whose text it returns; an empty string means the
 * result is sound.
 */
#include "results/result.h"

#include "file_form.h"
#include "lexicon/lexicon.h"
#include "outside_text/outside_text.h"
#include "practice/session.h"
#include "results/code.h"
#include "results/texts.h"

#include <algorithm>

namespace results {

namespace {

bool validMoment(const Moment& moment) {
    constexpr std::array<int, 12> days{31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month is tested before it serves as an index: for month 0 or 13 the && stops before days
    // is read.
    return moment.year >= 2000 && moment.year <= 2127 && moment.month >= 1 && moment.month <= 12 &&
           moment.day >= 1 && moment.day <= days[static_cast<std::size_t>(moment.month - 1)] &&
           moment.hour >= 0 && moment.hour <= 23 && moment.minute >= 0 && moment.minute <= 59;
}

bool validChoice(const practice::Answer& answer, practice::Group group) {
    // A group left without a choice passes; any other value must count as answered.
    return answer.choice(group) == practice::NoChoice || answer.answered(group);
}

// "1.00", as this program's version is written: a major of 0 to 255 with
// no leading zero, a dot and two digits.
bool validProgram(std::string_view program) {
    const std::size_t dot = program.find('.');
    // For "1.00" the dot is at 1 and the size is 4. A dot at 3 at most keeps the major to three
    // digits, so the sum below can't overflow.
    if (dot == std::string_view::npos || dot == 0 || dot > 3 || program.size() != dot + 3 ||
        (dot > 1 && program[0] == '0')) {
        return false;
    }
    int major = 0;
    for (std::size_t index = 0; index < program.size(); ++index) {
        // A second dot fails here too, as in "1..0".
        if (index != dot && (program[index] < '0' || program[index] > '9')) {
            return false;
        }
        major = index < dot ? major * 10 + (program[index] - '0') : major;
    }
    return major <= 255;
}

std::string twoDigits(int number) {
    // Keeps the last two digits, padded: 7 gives "07". The number must not be negative.
    return {static_cast<char>('0' + number / 10 % 10), static_cast<char>('0' + number % 10)};
}

} // namespace

std::string Check(const Result& result) {
    if (result.pupil.find_first_not_of(' ') == std::string::npos) {
        return std::string(NoNameText);
    }
    if (const auto sign = outside_text::UnfitSign(result.pupil)) {
        return NameSignText(outside_text::SignText(*sign));
    }
    if (outside_text::CharacterCount(result.pupil) > practice::MaxNameLength) {
        return practice::NameTooLongText(practice::MaxNameLength);
    }
    if (!validMoment(result.time)) {
        return std::string(BadTimeText);
    }
    if (!validProgram(result.program)) {
        return std::string(BadProgramText);
    }
    if (result.questions.empty()) {
        return std::string(NoQuestionsText);
    }
    for (auto question = result.questions.begin(); question != result.questions.end(); ++question) {
        // The range must hold before TwiceText's argument below indexes Adverbs with the row.
        if (question->row < 0 || question->row >= static_cast<int>(lexicon::RowCount)) {
            return std::string(UnknownRowText);
        }
        // Looks only at the questions before this one, so a repeated row is reported at its second
        // place.
        if (std::any_of(result.questions.begin(), question,
                        [&](const Question& earlier) { return earlier.row == question->row; })) {
            return TwiceText(lexicon::Adverbs[static_cast<std::size_t>(question->row)].adverb);
        }
        if (!std::all_of(
                practice::Groups.begin(), practice::Groups.end(),
                [&](practice::Group group) { return validChoice(question->answer, group); })) {
            return std::string(UnknownChoiceText);
        }
    }
    return {};
}

std::variant<Result, Mistake> Read(std::string_view text) {
    const std::size_t start = text.find_first_not_of(" \t\r\n");
    if (start == std::string_view::npos) {
        return Mistake{std::string(NotResultText)};
    }
    text.remove_prefix(start);
    // The text holds a non-blank character by now, so front() and the trimmed end are both valid.
    // Only a code loses its trailing blanks.
    auto read = text.front() == '{'
                    ? ReadFile(text)
                    : ReadCode(text.substr(0, text.find_last_not_of(" \t\r\n") + 1));
    // A Mistake from the reader skips this and is returned as it is.
    if (const Result* result = std::get_if<Result>(&read)) {
        if (std::string mistake = Check(*result); !mistake.empty()) {
            return Mistake{std::move(mistake)};
        }
    }
    return read;
}

std::string MomentText(const Moment& moment) {
    return std::to_string(moment.year) + "-" + twoDigits(moment.month) + "-" +
           twoDigits(moment.day) + " " + twoDigits(moment.hour) + ":" + twoDigits(moment.minute);
}

std::string MomentFileText(const Moment& moment) {
    std::string text = MomentText(moment);
    // Windows allows no colon in a file name: "2027-01-08 10:20" becomes "2027-01-08 10-20".
    std::replace(text.begin(), text.end(), ':', '-');
    return text;
}

} // namespace results
