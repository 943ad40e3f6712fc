/*
 * Turns a lesson's JSON into a Lesson and back, decides whether a lesson is fit to use, and hands
 * a fit one to the practice. A file and a link in the older form go through one reader, which
 * parses, takes the members one by one and stops at the first mistake. The finished Lesson then
 * goes through the same Check that other callers use on lessons not read from JSON, so the rules
 * on title, rows, count and task stand in one place. Writing and the handover to the practice do
 * not check again: they rely on a lesson that has already passed. No state is kept between calls.
 */
#include "lesson/base64.h"
#include "lesson/identity.h"
#include "lesson/lesson.h"
#include "lesson/texts.h"
#include "lexicon/lexicon.h"
#include "outside_text/outside_text.h"
#include "sentences/sentences.h"

#include <algorithm>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>

namespace lesson {

namespace {

using Json = nlohmann::ordered_json;

// The reader and Write share these words, so what is written is read back; changing one makes
// lessons already saved unreadable.
constexpr std::string_view ExerciseName = "exercise";
constexpr std::string_view TestName = "test";
constexpr std::string_view DirectionAsPlaceName = "directionAsPlace";
constexpr std::string_view TaskName = "task";
constexpr std::string_view WordsName = "words";
constexpr std::string_view SentencesName = "sentences";

Mistake notALesson() {
    return {std::string(NotALessonText)};
}

// A JSON number without a fraction, as a whole number; nothing else.
std::optional<std::int64_t> wholeNumber(const Json& value) {
    // Tested before is_number_integer, which is also true of unsigned numbers. A value above
    // INT64_MAX is clamped rather than wrapped to a negative one, so a huge version is still
    // reported as newer and not as missing.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        return number > static_cast<std::uint64_t>(INT64_MAX) ? INT64_MAX
                                                              : static_cast<std::int64_t>(number);
    }
    if (value.is_number_integer()) {
        return value.get<std::int64_t>();
    }
    // Digits beyond any integer are read as a float: whole, and too large.
    if (value.is_number_float()) {
        const double number = value.get<double>();
        // 2^63 is exact as a double, so the comparison is too. Only such huge values are accepted:
        // 1e30 becomes INT64_MAX, while 8.5, and also 8.0, falls through to no value.
        if (number >= 0x1p63) {
            return INT64_MAX;
        }
        if (number <= -0x1p63) {
            return INT64_MIN;
        }
    }
    return std::nullopt;
}

// Null means the member is absent. A member written as JSON null gives a real pointer, so "task":
// null is refused as a bad task while a missing task means words. The pointer is into `object` and
// lives no longer than it.
const Json* member(const Json& object, std::string_view name) {
    const auto found = object.find(name);
    return found == object.end() ? nullptr : &*found;
}

// The Latin letters of a word, each once: a word typed with a Latin "а",
// "о" or "е" looks right and is not.
std::string latinLetters(std::string_view word) {
    std::string letters;
    for (const char letter : word) {
        // Cyrillic letters in UTF-8 consist of bytes above 0x7F, so going byte by byte cannot take
        // part of one for a Latin letter.
        const bool latin = (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z');
        if (latin && letters.find(letter) == std::string::npos) {
            letters += letter;
        }
    }
    return letters;
}

// An empty list and repeated adverbs pass here, as Check has its own lines for them.
std::variant<std::vector<int>, Mistake> readRows(const Json* adverbs) {
    if (!adverbs || !adverbs->is_array()) {
        return Mistake{std::string(NoAdverbsText)};
    }
    std::vector<int> rows;
    for (const Json& word : *adverbs) {
        if (!word.is_string()) {
            return Mistake{std::string(AdverbNotWordText)};
        }
        const int row = RowOfTypedWord(word.get_ref<const std::string&>());
        if (row < 0) {
            const std::string& text = word.get_ref<const std::string&>();
            return Mistake{UnknownAdverbText(text, latinLetters(text))};
        }
        rows.push_back(row);
    }
    return rows;
}

} // namespace

int RowOfTypedWord(std::string_view word) {
    constexpr std::string_view Blank = " \t\r\n";
    const std::size_t first = word.find_first_not_of(Blank);
    // An empty or all-blank word has no first letter; going on would give substr a start past the
    // end, which throws.
    if (first == std::string_view::npos) {
        return -1;
    }
    return lexicon::RowOfWritten(word.substr(first, word.find_last_not_of(Blank) - first + 1));
}

int RowOfWord(std::string_view word) {
    return lexicon::RowOf(word);
}

std::string CheckTitle(std::string_view title) {
    if (title.empty()) {
        return std::string(NoTitleText);
    }
    // A control sign, such as a line break, gets the line about keeping to one line; any other
    // unfit sign is named in the message.
    if (const auto sign = outside_text::UnfitSign(title)) {
        return outside_text::IsControl(*sign) ? std::string(TitleOnOneLineText)
                                              : TitleSignText(outside_text::SignText(*sign));
    }
    if (outside_text::CharacterCount(title) > MaxTitleLength) {
        return TitleTooLongText(MaxTitleLength);
    }
    return {};
}

std::string CheckTask(const Lesson& lesson) {
    if (lesson.task == practice::Task::Words) {
        return {};
    }
    // Comes before the search for sentences, so a test is refused for its mode whatever its
    // adverbs are.
    if (lesson.mode == practice::Mode::Test) {
        return std::string(TestOfSentencesText);
    }
    // Its rows without a sentence are left out of the round.
    const bool none = std::all_of(lesson.rows.begin(), lesson.rows.end(),
                                  [](int row) { return sentences::SentencesOf(row).empty(); });
    return none ? std::string(NoSentencesText) : std::string();
}

// The order matters: rows must be known to lie in the lexicon before one is used as an index for
// TwiceText or passed to CheckTask, and the list must not be empty, since CheckTask would report
// an empty one as lacking sentences.
std::string Check(const Lesson& lesson) {
    if (std::string mistake = CheckTitle(lesson.title); !mistake.empty()) {
        return mistake;
    }
    if (lesson.rows.empty()) {
        return std::string(NoAdverbText);
    }
    for (std::size_t index = 0; index < lesson.rows.size(); ++index) {
        const int row = lesson.rows[index];
        if (row < 0 || row >= static_cast<int>(lexicon::RowCount)) {
            return std::string(UnknownRowText);
        }
        for (std::size_t earlier = 0; earlier < index; ++earlier) {
            if (lesson.rows[earlier] == row) {
                return TwiceText(lexicon::Adverbs[static_cast<std::size_t>(row)].adverb);
            }
        }
    }
    // std::ssize is signed, so a negative count is compared as negative and not as a huge unsigned
    // number.
    if (lesson.questionCount < 1 || lesson.questionCount > std::ssize(lesson.rows)) {
        return QuestionRangeText(lesson.rows.size());
    }
    return CheckTask(lesson);
}

namespace {

// The bytes of a file or of a link; `notJson` says what is wrong when they
// are no JSON: a file is no lesson, a link was cut short or changed.
std::variant<Lesson, Mistake> readBytes(std::string_view bytes, const Mistake& notJson) {
    // Measured before parsing, so an oversized input costs no parse.
    if (bytes.size() > MaxFileSize) {
        return Mistake{TooLargeText(MaxFileSize / 1024)};
    }
    // No exceptions: the page is built without them.
    const Json file = Json::parse(bytes, nullptr, false);
    if (file.is_discarded()) {
        return notJson;
    }
    if (!file.is_object()) {
        return notALesson();
    }
    const Json* format = member(file, "format");
    if (!format || !format->is_string() || format->get_ref<const std::string&>() != FormatName) {
        return notALesson();
    }
    const Json* versionField = member(file, "version");
    const std::optional<std::int64_t> version =
        versionField ? wholeNumber(*versionField) : std::nullopt;
    if (!version || *version < 1) {
        return Mistake{std::string(NoVersionText)};
    }
    // Refused before the other members are read, as a later format may give them another meaning.
    if (*version > FormatVersion) {
        return Mistake{NewerVersionText(*version, FormatVersion)};
    }

    Lesson lesson;
    const Json* title = member(file, "title");
    // A missing title, or one that is not a string, stays empty and gets Check's line for no
    // title.
    if (title && title->is_string()) {
        lesson.title = title->get<std::string>();
    }
    const Json* mode = member(file, "mode");
    // A JSON value of another type compares unequal to a string, so "mode": 1 ends as a bad mode
    // without a type test.
    if (mode && *mode == TestName) {
        lesson.mode = practice::Mode::Test;
    } else if (!mode || *mode != ExerciseName) {
        return Mistake{std::string(BadModeText)};
    }
    if (const Json* task = member(file, TaskName)) {
        if (*task == SentencesName) {
            lesson.task = practice::Task::Sentences;
        } else if (*task != WordsName) {
            return Mistake{std::string(BadTaskText)};
        }
    }
    if (const Json* directionAsPlace = member(file, DirectionAsPlaceName)) {
        if (!directionAsPlace->is_boolean()) {
            return Mistake{std::string(DirectionAsPlaceNotFlagText)};
        }
        lesson.directionAsPlace = directionAsPlace->get<bool>();
    }
    auto rows = readRows(member(file, "adverbs"));
    if (const Mistake* mistake = std::get_if<Mistake>(&rows)) {
        return *mistake;
    }
    lesson.rows = std::get<std::vector<int>>(std::move(rows));
    const Json* questions = member(file, "questions");
    if (!questions) {
        return Mistake{std::string(NoQuestionsText)};
    }
    // Read after the adverbs, since its upper limit is their number. With 3 adverbs, 9 questions
    // become 0 below, which Check refuses with the range 3; the cast to int is thus made only for
    // a count that fits.
    const std::optional<std::int64_t> count = wholeNumber(*questions);
    if (!count) {
        return Mistake{std::string(QuestionsNotWholeText)};
    }
    // Out of range, it is refused below.
    lesson.questionCount =
        *count > 0 && *count <= std::ssize(lesson.rows) ? static_cast<int>(*count) : 0;
    if (std::string mistake = Check(lesson); !mistake.empty()) {
        return Mistake{std::move(mistake)};
    }
    return lesson;
}

} // namespace

std::variant<Lesson, Mistake> Read(std::string_view bytes) {
    return readBytes(bytes, Mistake{std::string(NotJsonText)});
}

std::string Write(const Lesson& lesson) {
    Json adverbs = Json::array();
    for (const int row : lesson.rows) {
        // `at` throws for a row outside the lexicon, which a lesson that passed Check does not
        // have.
        adverbs.push_back(std::string(lexicon::Adverbs.at(static_cast<std::size_t>(row)).adverb));
    }
    // Format 1 where it holds the lesson, so an older program still reads it.
    Json file = {
        {"format", FormatName},
        {"version", lesson.directionAsPlace ? FormatVersion : 1},
        {"title", lesson.title},
        {"mode", lesson.mode == practice::Mode::Test ? TestName : ExerciseName},
        {"questions", lesson.questionCount},
    };
    if (lesson.directionAsPlace) {
        file[DirectionAsPlaceName] = true;
    }
    if (lesson.task == practice::Task::Sentences) {
        file[TaskName] = SentencesName;
    }
    // Added last because ordered_json keeps the order of insertion: the short members stay on top
    // and the long list ends the file.
    file["adverbs"] = std::move(adverbs);
    // Readable by hand; a title that is no UTF-8 is mended, not thrown at.
    return file.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

std::variant<Lesson, Mistake> ReadLink(std::string_view encoded) {
    // One line serves both failures, bad base64url and bytes that are no JSON. A link that decodes
    // to JSON but holds an unfit lesson gets the specific mistake instead.
    const Mistake broken{std::string(BrokenLinkText)};
    const std::optional<std::string> bytes = FromBase64Url(encoded);
    if (!bytes) {
        return broken;
    }
    // Cut short or changed, the bytes are no longer JSON.
    return readBytes(*bytes, broken);
}

std::string DateText(int year, int month, int day) {
    // A day and a month have two digits.
    const auto twoDigits = [](int number) {
        // For 8 this gives "0" and "8", for 27 "2" and "7". Only the last two digits are kept, so
        // the year is written by std::to_string instead.
        return std::string{static_cast<char>('0' + number / 10 % 10),
                           static_cast<char>('0' + number % 10)};
    };
    return twoDigits(day) + "." + twoDigits(month) + "." + std::to_string(year) + " г.";
}

practice::Setup ToSetup(const Lesson& lesson, std::string date) {
    practice::Setup setup;
    setup.title = lesson.title;
    setup.rows = lesson.rows;
    setup.questionCount = lesson.questionCount;
    setup.mode = lesson.mode;
    setup.task = lesson.task;
    setup.marking.directionAsPlace = lesson.directionAsPlace;
    setup.date = std::move(date);
    // Taken from the lesson itself, so the results of this practice can later be checked against
    // the same lesson.
    setup.lessonIdentity = IdentityOf(lesson);
    return setup;
}

} // namespace lesson
