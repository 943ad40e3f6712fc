// Any bytes as a lesson file (or, where they are none, the program's own
// practice) and a pupil's name: every screen of a round taken through, the
// groups, the words and the lesson's worksheet, as the page's script reads
// them, are JSON that parses, whose texts are the screen's own, and with no
// "<" that could end the script element they may stand in.
//
// The input is the lesson file's bytes, then a NUL and the pupil's name.

#include "lesson/lesson.h"
#include "page_screen/screen_json.h"
#include "practice/session.h"

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <variant>

namespace {

using nlohmann::json;

// The JSON text parsed, or a trap.
json parsedOrTrap(const std::string& text) {
    json parsed = json::parse(text, nullptr, false);
    if (parsed.is_discarded() || text.find('<') != std::string::npos) {
        __builtin_trap();
    }
    return parsed;
}

void same(const json& parsed, const char* name, const std::string& text) {
    const auto member = parsed.find(name);
    if (member == parsed.end() || !member->is_string() ||
        member->get_ref<const std::string&>() != text) {
        __builtin_trap();
    }
}

void checkScreen(const practice::Screen& screen) {
    const json parsed = parsedOrTrap(page_screen::ScreenJson(screen));
    same(parsed, "title", screen.title);
    same(parsed, "progress", screen.progress);
    same(parsed, "adverb", screen.adverb);
    same(parsed, "verdict", screen.verdict);
    same(parsed, "body", screen.body);
    same(parsed, "heading", screen.heading);
    same(parsed, "rounds", screen.rounds);
    same(parsed, "announcement", screen.announcement);
}

// A text field gives UTF-8, as the page's script hands it over.
bool isUtf8(std::string_view text) {
    try {
        static_cast<void>(json(std::string(text)).dump());
        return true;
    } catch (const json::exception&) {
        return false;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t nul = input.find('\0');
    const std::string_view file = input.substr(0, nul);
    const std::string_view pupil = nul == std::string_view::npos
                                       ? std::string_view("Мария Иванова, 5 а")
                                       : input.substr(nul + 1);
    if (!isUtf8(pupil)) {
        return 0;
    }

    static const bool fixedOnes = [] {
        parsedOrTrap(page_screen::GroupsJson());
        parsedOrTrap(page_screen::WordsJson());
        return true;
    }();
    static_cast<void>(fixedOnes);

    practice::Setup setup;
    const auto read = lesson::Read(file);
    if (const auto* lesson = std::get_if<lesson::Lesson>(&read)) {
        const json sheet = parsedOrTrap(page_screen::WorksheetJson(*lesson));
        same(sheet, "title", lesson->title);
        setup = lesson::ToSetup(*lesson, "02.01.2027");
    }
    practice::Session session(setup, [](std::size_t bound) { return bound / 2; });
    checkScreen(session.screen());
    // Each question refused for an empty answer, then answered wrongly or
    // rightly by turns, until the end.
    session.enter({}, {});
    checkScreen(session.screen());
    session.enter({}, pupil);
    checkScreen(session.screen());
    for (int step = 0; step < 200 && session.screen().phase != practice::Phase::Finished; ++step) {
        const int row = session.round().currentRow();
        practice::Answer answer = practice::RightAnswer(row);
        if (step % 2 == 0) {
            answer.kind = answer.kind == 0 ? 1 : 0;
        }
        session.enter({}, pupil);
        checkScreen(session.screen());
        session.enter(answer, pupil);
        checkScreen(session.screen());
        session.enter(answer, pupil);
        checkScreen(session.screen());
    }
    return 0;
}
