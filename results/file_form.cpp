/*
 * Reads a result from its JSON text and writes one. ReadFile works from the outside in: size,
 * syntax, format name, version and lesson, then each question through readQuestion and
 * readAnswers, and the first Mistake ends the reading. The text holds adverbs and options as
 * words, so WriteFile looks each word up by its index and the reader finds the index again by the
 * word. The pupil's name, the time and the program are taken as they come, without a Mistake of
 * their own here.
 */
#include "file_form.h"

#include "lesson/lesson.h"
#include "lexicon/lexicon.h"
#include "results/texts.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>

namespace results {

namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view GroupsKind = "groups";

// Points into `object`, which must outlive the pointer; null when the name is not there.
const Json* member(const Json& object, std::string_view name) {
    const auto found = object.find(name);
    return found == object.end() ? nullptr : &*found;
}

// A missing member and one that is no string both read as empty, so a question without a kind is
// refused like one of a later kind.
std::string stringMember(const Json& object, std::string_view name) {
    const Json* value = member(object, name);
    return value && value->is_string() ? value->get<std::string>() : std::string();
}

std::optional<lesson::Identity> identityOf(std::string_view text) {
    // Sixteen digits of four bits fill 64 bits: "00000000000000ff" gives 255. Capital A to F are
    // not found below and are refused.
    if (text.size() != 16) {
        return std::nullopt;
    }
    lesson::Identity identity = 0;
    for (const char digit : text) {
        const std::size_t value = std::string_view("0123456789abcdef").find(digit);
        if (value == std::string_view::npos) {
            return std::nullopt;
        }
        identity = identity << 4 | value;
    }
    return identity;
}

// "2027-01-08 10:15", each number where it stands; anything else is
// refused by Check as no moment.
Moment momentOf(std::string_view text) {
    const auto number = [&](std::size_t at, std::size_t digits) {
        int value = 0;
        for (std::size_t index = at; index < at + digits; ++index) {
            if (index >= text.size() || text[index] < '0' || text[index] > '9') {
                // No part of a moment can be -1, so "2027-0x-08 10:15" keeps its bad month
                // visible.
                return -1;
            }
            value = value * 10 + (text[index] - '0');
        }
        return value;
    };
    const bool shaped =
        text.size() == 16 && text[4] == '-' && text[7] == '-' && text[10] == ' ' && text[13] == ':';
    if (!shaped) {
        return {0, 0, 0, -1, -1};
    }
    return {number(0, 4), number(5, 2), number(8, 2), number(11, 2), number(14, 2)};
}

// The label of each group's option, or null for a group left empty.
Json answersOf(const practice::Answer& answer) {
    // A question with nothing answered gets a single null in place of the array; readAnswers takes
    // either.
    if (answer == practice::Answer{}) {
        return nullptr;
    }
    Json answers = Json::array();
    for (const practice::Group group : practice::Groups) {
        if (answer.answered(group)) {
            answers.push_back(
                practice::OptionLabels(group)[static_cast<std::size_t>(answer.choice(group))]);
        } else {
            answers.push_back(nullptr);
        }
    }
    return answers;
}

std::variant<practice::Answer, Mistake> readAnswers(const Json* answers) {
    practice::Answer answer;
    // Missing or null answers mean a question left wholly empty, not a mistake.
    if (!answers || answers->is_null()) {
        return answer;
    }
    if (!answers->is_array() || answers->size() != practice::GroupCount) {
        return Mistake{std::string(UnknownChoiceText)};
    }
    for (std::size_t index = 0; index < practice::Groups.size(); ++index) {
        const Json& given = (*answers)[index];
        if (given.is_null()) {
            // The group keeps the empty choice it began with.
            continue;
        }
        if (!given.is_string()) {
            return Mistake{std::string(UnknownChoiceText)};
        }
        const auto labels = practice::OptionLabels(practice::Groups[index]);
        const auto found =
            std::find(labels.begin(), labels.end(), given.get_ref<const std::string&>());
        if (found == labels.end()) {
            return Mistake{UnknownAnswerText(given.get_ref<const std::string&>())};
        }
        answer.choice(practice::Groups[index]) = static_cast<int>(found - labels.begin());
    }
    return answer;
}

std::variant<Question, Mistake> readQuestion(const Json& item) {
    if (!item.is_object()) {
        return Mistake{std::string(NotResultText)};
    }
    // Tested before the adverb, which a later kind need not have: the reader is then told to
    // update, not that a word is unknown.
    if (stringMember(item, "kind") != GroupsKind) {
        return Mistake{std::string(LaterQuestionText)};
    }
    Question question;
    const std::string word = stringMember(item, "adverb");
    question.row = lesson::RowOfWord(word);
    if (question.row < 0) {
        return Mistake{UnknownAdverbText(word)};
    }
    auto answer = readAnswers(member(item, "answers"));
    if (const Mistake* mistake = std::get_if<Mistake>(&answer)) {
        return *mistake;
    }
    question.answer = std::get<practice::Answer>(answer);
    return question;
}

} // namespace

std::variant<Result, Mistake> ReadFile(std::string_view bytes) {
    // Comes before parsing, so an oversized text costs no work or memory there.
    if (bytes.size() > MaxFileSize) {
        return Mistake{std::string(TooLargeText)};
    }
    // No exceptions: the page is built without them.
    const Json file = Json::parse(bytes, nullptr, false);
    if (file.is_discarded() || !file.is_object() || stringMember(file, "format") != FormatName) {
        return Mistake{std::string(NotResultText)};
    }
    const Json* version = member(file, "version");
    // "1" in quotes and 1.0 are no integers here and are refused like a missing version.
    if (!version || !version->is_number_integer() || version->get<std::int64_t>() < 1) {
        return Mistake{std::string(NoVersionText)};
    }
    // Settled before the other fields are read, since a later version may shape them otherwise.
    if (version->get<std::int64_t>() > FormatVersion) {
        return Mistake{NewerVersionText(version->get<std::int64_t>(), FormatVersion)};
    }
    Result result;
    const std::optional<lesson::Identity> identity = identityOf(stringMember(file, "lesson"));
    if (!identity) {
        return Mistake{std::string(NoLessonText)};
    }
    result.lesson = *identity;
    result.pupil = stringMember(file, "pupil");
    result.time = momentOf(stringMember(file, "time"));
    result.program = stringMember(file, "program");
    const Json* questions = member(file, "questions");
    if (!questions || !questions->is_array()) {
        return Mistake{std::string(NoQuestionsText)};
    }
    for (const Json& item : *questions) {
        auto question = readQuestion(item);
        if (const Mistake* mistake = std::get_if<Mistake>(&question)) {
            return *mistake;
        }
        result.questions.push_back(std::get<Question>(question));
    }
    return result;
}

std::string WriteFile(const Result& result) {
    // An explicit array, because a plain Json without questions would be written as null, which
    // ReadFile refuses.
    Json questions = Json::array();
    for (const Question& question : result.questions) {
        questions.push_back({
            {"kind", GroupsKind},
            {"adverb", lexicon::Adverbs.at(static_cast<std::size_t>(question.row)).adverb},
            {"answers", answersOf(question.answer)},
        });
    }
    // The ordered Json keeps the members as listed, so the format and version come first.
    const Json file = {
        {"format", FormatName},
        {"version", FormatVersion},
        {"lesson", lesson::IdentityText(result.lesson)},
        {"pupil", result.pupil},
        {"time", MomentText(result.time)},
        {"program", result.program},
        {"questions", std::move(questions)},
    };
    // Cyrillic is written as it is, not as escapes, and bytes that are not valid UTF-8 are
    // replaced, where the default handler would throw.
    return file.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

} // namespace results
