/*
 * Builds each JSON text by plain string concatenation, with no JSON library and nothing kept
 * between calls. Each public function first turns its nested lists and objects into finished JSON,
 * then sets them into one outer value. Text passes through JsonString on its way in, while pieces
 * that are already JSON go in unescaped. Enumerators leave either as names looked up by their
 * number or as the number itself, which the script can hand back to the bindings.
 */
#include "page_screen/screen_json.h"

#include "lesson/sheets.h"
#include "page_screen/json_text.h"

#include <array>
#include <string_view>

namespace page_screen {
namespace {

// Members of one JSON object, in the order added.
class Members {
public:
    // Returns the same object, as the other adders do, so calls chain. On a temporary Members()
    // the chain has to end in object() within the same expression, since the reference dies with
    // the temporary.
    Members& text(std::string_view name, std::string_view value) {
        return raw(name, JsonString(value));
    }
    Members& number(std::string_view name, int value) { return raw(name, std::to_string(value)); }
    Members& flag(std::string_view name, bool value) { return raw(name, value ? "true" : "false"); }
    // The value goes in as it stands, so it must already be valid JSON; only the name is escaped.
    // The opening brace comes with the first member, so an empty string means that none was added.
    // A repeated name is not noticed.
    Members& raw(std::string_view name, std::string_view json) {
        members += members.empty() ? "{" : ",";
        members += JsonString(name) + ":" + std::string(json);
        return *this;
    }
    // The closing brace goes on a copy, leaving the members open for more. Adding number "a" 1 and
    // flag "b" true gives {"a":1,"b":true}.
    std::string object() const { return members.empty() ? "{}" : members + "}"; }

private:
    std::string members;
};

// Calls `each` once per index, in rising order; it must return one complete JSON value. The values
// 40 and 60 give [40,60], and a count of 0 gives [].
template <typename Each> std::string array(std::size_t count, Each each) {
    std::string array = "[";
    for (std::size_t index = 0; index < count; ++index) {
        if (index > 0) {
            array += ',';
        }
        array += each(index);
    }
    return array + "]";
}

// Each practice::Task by its number.
constexpr std::array<std::string_view, 2> TaskNames{"words", "sentences"};

// Scoped enumerators do not turn into int by themselves; the result serves both as a JSON number
// and as an index into the name tables.
int number(auto value) {
    return static_cast<int>(value);
}

template <typename Texts> std::string strings(const Texts& texts) {
    return array(texts.size(), [&](std::size_t index) { return JsonString(texts[index]); });
}

} // namespace

std::string ScreenJson(const practice::Screen& screen) {
    // The name tables are indexed by the enumerator's number without a bounds check: their order
    // must follow the enum's, and a new enumerator needs its entry here.
    static constexpr std::array<std::string_view, 5> phases{"naming", "finding", "asking",
                                                            "checked", "finished"};
    // Shared by the finding's tone, the verdict's and the kept result's; number 0 gives the empty
    // text.
    static constexpr std::array<std::string_view, 3> tones{"", "right", "wrong"};
    static constexpr std::array<std::string_view, 5> targets{"name", "option", "button", "body",
                                                             "word"};
    const auto groups = practice::Groups;
    const std::string answer = array(groups.size(), [&](std::size_t index) {
        return std::to_string(screen.answer.choice(groups[index]));
    });
    // Read by position, not by group, so screen.signs must be in the order of practice::Groups for
    // signs and answers to match.
    const std::string signs = array(groups.size(), [&](std::size_t group) {
        const auto& each = screen.signs[group];
        return array(each.size(), [&](std::size_t option) {
            return JsonString(practice::SignText(each[option]));
        });
    });
    const std::string actions = array(screen.actions.size(), [&](std::size_t index) {
        const practice::Action action = screen.actions[index];
        return Members()
            .number("action", number(action))
            .text("text", practice::ActionText(action))
            .object();
    });
    // All four members are written whatever the target is; the target tells the script which of
    // the others matter.
    const std::string focus = Members()
                                  .text("target", targets[number(screen.focus.target)])
                                  .number("group", number(screen.focus.group))
                                  .number("action", number(screen.focus.action))
                                  .number("word", screen.focus.word)
                                  .object();
    const std::string picked = array(screen.picked.size(), [&](std::size_t index) {
        return std::string(screen.picked[index] ? "true" : "false");
    });
    const std::string wordSigns = array(screen.wordSigns.size(), [&](std::size_t index) {
        return JsonString(practice::SignText(screen.wordSigns[index]));
    });
    // The lists and the focus built above go in with raw: text would quote them a second time, and
    // the script would get strings instead of arrays and objects.
    return Members()
        .text("phase", phases[number(screen.phase)])
        .text("title", screen.title)
        .text("progress", screen.progress)
        .text("adverb", screen.adverb)
        .text("task", TaskNames[number(screen.task)])
        .flag("taskChoiceShown", screen.taskChoiceShown)
        .raw("words", strings(screen.words))
        .raw("picked", picked)
        .flag("wordsLocked", screen.wordsLocked)
        .raw("wordSigns", wordSigns)
        .number("askedWord", screen.askedWord)
        .text("findingVerdict", screen.findingVerdict)
        .text("findingTone", tones[number(screen.findingTone)])
        .flag("groupsShown", screen.groupsShown)
        .flag("optionsLocked", screen.optionsLocked)
        .raw("answer", answer)
        .raw("signs", signs)
        .text("verdict", screen.verdict)
        .text("tone", tones[number(screen.tone)])
        .text("body", screen.body)
        .text("heading", screen.heading)
        .text("rounds", screen.rounds)
        .text("kept", screen.kept)
        .text("keptTone", tones[number(screen.keptTone)])
        .raw("actions", actions)
        .raw("focus", focus)
        .text("announcement", screen.announcement)
        .flag("lookupClosed", screen.lookupClosed)
        .object();
}

// Depends on no session. The groups come in the same order as in ScreenJson's answer and signs, so
// the script can match them by position.
std::string GroupsJson() {
    const auto groups = practice::Groups;
    return array(groups.size(), [&](std::size_t index) {
        const auto options = practice::OptionLabels(groups[index]);
        return Members()
            .text("title", practice::GroupTitle(groups[index]))
            .raw("options", strings(options))
            .object();
    });
}

std::string WordsJson() {
    // The index is both the place in TaskNames and the practice::Task's number, which
    // bel_choose_task casts back: index 1 gives the name "sentences" with task 1.
    const std::string tasks = array(TaskNames.size(), [&](std::size_t index) {
        return Members()
            .text("name", TaskNames[index])
            .number("task", static_cast<int>(index))
            .text("text", practice::TaskText(static_cast<practice::Task>(index)))
            .object();
    });
    return Members()
        .text("interruptYes", practice::InterruptYes)
        .text("interruptNo", practice::InterruptNo)
        .text("pupilLabel", practice::PupilLabel)
        .text("lookupClosed", practice::LookupClosedText)
        .number("printResult", number(practice::Action::PrintResult))
        .number("copyCode", number(practice::Action::CopyCode))
        .number("shareCode", number(practice::Action::ShareCode))
        .number("downloadResult", number(practice::Action::DownloadResult))
        .raw("tasks", tasks)
        .object();
}

// The sheet is made once and every list is copied from it; only besidePractice is asked of the
// lesson itself.
std::string WorksheetJson(const lesson::Lesson& lesson) {
    const lesson::Worksheet sheet = lesson::MakeWorksheet(lesson);
    const std::string fields = array(sheet.pupilFields.size(), [&](std::size_t index) {
        const lesson::Worksheet::Field& field = sheet.pupilFields[index];
        return Members().text("label", field.label).number("widthMm", field.widthMm).object();
    });
    const std::string shares = array(sheet.sharesPercent.size(), [&](std::size_t index) {
        return std::to_string(sheet.sharesPercent[index]);
    });
    return Members()
        .text("title", sheet.title)
        .text("task", sheet.task)
        .text("variant", sheet.variant)
        .raw("pupilFields", fields)
        .raw("headings", strings(sheet.headings))
        .raw("sharesPercent", shares)
        .raw("hints", strings(sheet.hints))
        .raw("adverbs", strings(sheet.adverbs))
        .text("keyTitle", sheet.keyTitle)
        .flag("besidePractice", lesson::WorksheetBesidePractice(lesson))
        .raw("key",
             array(sheet.key.size(), [&](std::size_t row) { return strings(sheet.key[row]); }))
        .object();
}

} // namespace page_screen
