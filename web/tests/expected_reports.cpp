// Writes, as JSON, what the page must show, made by the program's own C++:
//   web_expected_reports
//       the title, the box's first text, the page's own words, the
//       questions before leaving, and per row the adverb, its report,
//       what a screen reader says of it after the adverb, and its right
//       options
//   web_expected_reports session SAVED INPUT...
//       the practice session SAVED (as the page keeps it) restored, then
//       each INPUT taken: its screen first, then the screen after each
//       input, as the page's bindings write them. An INPUT is Enter with
//       nothing chosen (`empty`, or `go` where it goes on), with the right
//       answer (`right`), with the right answer but the next kind (`wrong`),
//       `press:N`, the button of the practice::Action numbered N,
//       `name:TEXT`, Enter with TEXT in the test's name field, or
//       `handed:N` / `unhanded:N`, the code handed in by the action
//       numbered N, or not.
//   web_expected_reports lesson FILE [exercise]
//       writes a lesson, the seven adverbs of direction in test mode (or as
//       an exercise), to FILE; gives its link's part after "#lesson=" and
//       its worksheet
//   web_expected_reports lesson-session LINK SAVED INPUT...
//       as `session`, for the lesson in LINK (its part after "#lesson="),
//       taken today
//   web_expected_reports read LINK
//       the line the page shows for LINK, empty for a lesson
// The browser test compares the page with these, so no text is written twice.

#include "lesson/base64.h"
#include "lesson/lesson.h"
#include "lesson/picks.h"
#include "lexicon/lexicon.h"
#include "page_screen/json_text.h"
#include "page_screen/screen_json.h"
#include "page_texts/page_texts.h"
#include "practice/session.h"
#include "report/spoken.h"
#include "window_definition/window_definition.h"

#include <algorithm>
#include <ctime>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

namespace {

using page_screen::JsonString;

void writeRows() {
    std::cout << "{\"topic\":" << JsonString(window_definition::Topic)
              << ",\"initial\":" << JsonString(window_definition::InitialText())
              << ",\"back\":" << JsonString(page_texts::BackButtonText)
              << ",\"noscript\":" << JsonString(page_texts::NoScriptText)
              << ",\"entry\":" << JsonString(practice::EntryText)
              << ",\"openLesson\":" << JsonString(page_texts::OpenLessonText)
              << ",\"printSheet\":" << JsonString(page_texts::PrintWorksheetText)
              << ",\"latinKeyboard\":" << JsonString(page_texts::LatinKeyboardText)
              << ",\"description\":" << JsonString(page_texts::DescriptionText)
              << ",\"words\":" << page_screen::WordsJson() << ",\"leaving\":{\"exercise\":"
              << JsonString(practice::InterruptQuestionOf(practice::Mode::Exercise))
              << ",\"test\":" << JsonString(practice::InterruptQuestionOf(practice::Mode::Test))
              << ",\"result\":" << JsonString(practice::UnsavedResultQuestion()) << "},\"rows\":[";
    for (int row = 0; row < static_cast<int>(lexicon::RowCount); ++row) {
        const practice::Answer right = practice::RightAnswer(row);
        const lexicon::AdverbEntry& entry = lexicon::Adverbs[static_cast<std::size_t>(row)];
        std::cout << (row ? "," : "") << "{\"adverb\":" << JsonString(entry.adverb)
                  << ",\"report\":" << JsonString(practice::RightReport(row)) << ",\"spoken\":"
                  << JsonString(report::SpokenKindAndMeaning(entry.kindCode, entry.meaningCode,
                                                             entry.proximityCode))
                  << ",\"right\":[" << right.kind << "," << right.meaning << "," << right.proximity
                  << "]}";
    }
    std::cout << "]}\n";
}

bool take(practice::Session& session, std::string_view input) {
    constexpr std::string_view press = "press:";
    constexpr std::string_view enter = "enter:";
    constexpr std::string_view name = "name:";
    if (input.starts_with(name)) {
        session.enter({}, input.substr(name.size()));
        return true;
    }
    constexpr std::string_view handed = "handed:";
    constexpr std::string_view unhanded = "unhanded:";
    if (input.starts_with(handed)) {
        session.codeHandedIn(
            static_cast<practice::Action>(std::stoi(std::string(input.substr(handed.size())))));
        return true;
    }
    if (input.starts_with(unhanded)) {
        session.codeNotHandedIn(
            static_cast<practice::Action>(std::stoi(std::string(input.substr(unhanded.size())))));
        return true;
    }
    if (input.starts_with(press)) {
        session.press(static_cast<practice::Action>(std::stoi(std::string(input.substr(6)))));
        return true;
    }
    // Enter on the button of the action named.
    if (input.starts_with(enter)) {
        const auto focused =
            static_cast<practice::Action>(std::stoi(std::string(input.substr(enter.size()))));
        session.enter({}, {}, focused);
        return true;
    }
    practice::Answer answer;
    if (input == "right" || input == "wrong") {
        answer = practice::RightAnswer(session.round().currentRow());
    } else if (input != "empty" && input != "go") {
        return false;
    }
    if (input == "wrong") {
        answer.kind = (answer.kind + 1) % static_cast<int>(report::KindLabels.size());
    }
    session.enter(answer);
    return true;
}

// The screens a session of the page shows, where a test's result is printed.
int writeSession(practice::Setup setup, std::string_view saved, char** inputs, int count) {
    setup.face = practice::Face::Page;
    std::optional<practice::Session> session = practice::Session::Restore(saved, setup);
    if (!session) {
        std::cerr << "web_expected_reports: not a saved session\n";
        return 1;
    }
    std::cout << "[" << page_screen::ScreenJson(session->screen());
    for (int index = 0; index < count; ++index) {
        if (!take(*session, inputs[index])) {
            std::cerr << "web_expected_reports: no such input: " << inputs[index] << "\n";
            return 1;
        }
        std::cout << "," << page_screen::ScreenJson(session->screen());
    }
    std::cout << "]\n";
    return 0;
}

// Today, as the page takes it: the machine's local time.
std::string Today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return lesson::DateText(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

int writeLesson(const char* path, practice::Mode mode) {
    const std::vector<lesson::Pick> picks = lesson::Picks();
    const auto direction = std::find_if(picks.begin(), picks.end(), [](const auto& pick) {
        return pick.text == "всички за посока";
    });
    const lesson::Lesson made{"Наречия за посока", direction->rows, mode,
                              static_cast<int>(direction->rows.size())};
    std::ofstream file(path, std::ios::binary);
    file << lesson::Write(made);
    if (!file.flush()) {
        std::cerr << "web_expected_reports: cannot write " << path << "\n";
        return 1;
    }
    const std::string link = lesson::Link({}, made);
    std::cout << "{\"title\":" << JsonString(made.title) << ",\"link\":"
              << JsonString(lesson::Base64(lesson::Write(made), lesson::Base64UrlLetters,
                                           lesson::Padding::None))
              << ",\"shortLink\":" << JsonString(link)
              << ",\"worksheet\":" << page_screen::WorksheetJson(made) << "}\n";
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 1) {
        writeRows();
        return 0;
    }
    const std::string_view mode = argv[1];
    if (argc >= 3 && mode == "session") {
        return writeSession({}, argv[2], argv + 3, argc - 3);
    }
    if ((argc == 3 || argc == 4) && mode == "lesson") {
        const bool exercise = argc == 4 && std::string_view(argv[3]) == "exercise";
        return writeLesson(argv[2], exercise ? practice::Mode::Exercise : practice::Mode::Test);
    }
    if (argc == 3 && mode == "read") {
        const auto read = lesson::ReadLink(argv[2]);
        const auto* mistake = std::get_if<lesson::Mistake>(&read);
        std::cout << JsonString(mistake ? mistake->line : std::string()) << "\n";
        return 0;
    }
    if (argc >= 4 && mode == "lesson-session") {
        const auto read = lesson::ReadLink(argv[2]);
        if (!std::holds_alternative<lesson::Lesson>(read)) {
            std::cerr << "web_expected_reports: no lesson in the link\n";
            return 1;
        }
        return writeSession(lesson::ToSetup(std::get<lesson::Lesson>(read), Today()), argv[3],
                            argv + 4, argc - 4);
    }
    std::cerr << "usage: web_expected_reports [session SAVED INPUT...] [lesson FILE [exercise]]\n"
                 "       [lesson-session LINK SAVED INPUT...] [read LINK]\n";
    return 2;
}
