// Writes, as JSON, what the page must show, made by the program's own C++:
//   web_expected_reports
//       the title, the box's first text, the page's own words, and per row
//       the adverb, its report and its right options
//   web_expected_reports session SAVED INPUT...
//       the practice session SAVED (as the page keeps it) restored, then
//       each INPUT taken: its screen first, then the screen after each
//       input, as the page's bindings write them. An INPUT is Enter with
//       nothing chosen (`empty`, or `go` where it goes on), with the right
//       answer (`right`), with the right answer but the next kind (`wrong`),
//       or `press:N`, the button of the practice::Action numbered N.
// The browser test compares the page with these, so no text is written twice.

#include "lexicon/lexicon.h"
#include "page_screen/json_text.h"
#include "page_screen/screen_json.h"
#include "page_texts.h"
#include "practice/session.h"
#include "window_texts/window_texts.h"

#include <iostream>
#include <optional>
#include <string>
#include <string_view>

namespace {

using web::JsonString;

void WriteRows() {
    std::cout << "{\"topic\":" << JsonString(definition::Topic)
              << ",\"initial\":" << JsonString(definition::InitialText())
              << ",\"back\":" << JsonString(web::BackButtonText)
              << ",\"noscript\":" << JsonString(web::NoScriptText)
              << ",\"entry\":" << JsonString(practice::EntryText)
              << ",\"words\":" << web::WordsJson() << ",\"rows\":[";
    for (int row = 0; row < static_cast<int>(lexicon::RowCount); ++row) {
        const practice::Answer right = practice::RightAnswer(row);
        std::cout << (row ? "," : "") << "{\"adverb\":"
                  << JsonString(lexicon::Adverbs[static_cast<std::size_t>(row)].adverb)
                  << ",\"report\":" << JsonString(practice::RightReport(row)) << ",\"right\":["
                  << right.kind << "," << right.meaning << "," << right.proximity << "]}";
    }
    std::cout << "]}\n";
}

bool Take(practice::Session& session, std::string_view input) {
    constexpr std::string_view press = "press:";
    if (input.starts_with(press)) {
        session.press(static_cast<practice::Action>(std::stoi(std::string(input.substr(6)))));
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

int WriteSession(std::string_view saved, char** inputs, int count) {
    std::optional<practice::Session> session = practice::Session::Restore(saved, {});
    if (!session) {
        std::cerr << "web_expected_reports: not a saved session\n";
        return 1;
    }
    std::cout << "[" << web::ScreenJson(session->screen());
    for (int index = 0; index < count; ++index) {
        if (!Take(*session, inputs[index])) {
            std::cerr << "web_expected_reports: no such input: " << inputs[index] << "\n";
            return 1;
        }
        std::cout << "," << web::ScreenJson(session->screen());
    }
    std::cout << "]\n";
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 1) {
        WriteRows();
        return 0;
    }
    if (argc >= 3 && std::string_view(argv[1]) == "session") {
        return WriteSession(argv[2], argv + 3, argc - 3);
    }
    std::cerr << "usage: web_expected_reports [session SAVED INPUT...]\n";
    return 2;
}
