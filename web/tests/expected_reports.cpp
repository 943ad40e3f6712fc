// Writes, as JSON, what the page must show, made by the program's own C++:
//   web_expected_reports
//       the title, the box's first text, the page's own words, the
//       questions before leaving, and per row the adverb, its report,
//       what a screen reader says of it after the adverb, and its right
//       options; and per sentence its words as shown and the row of
//       the adverb each is (-1 for none)
//   web_expected_reports session SAVED INPUT...
//       the practice session SAVED (as the page keeps it) restored, then
//       each INPUT taken: its screen first, then the screen after each
//       input, as the page's bindings write them. An INPUT is Enter with
//       nothing chosen (`empty`, or `go` where it goes on), with the right
//       answer (`right`), with the right answer but the next kind (`wrong`),
//       `press:N`, the button of the practice::Action numbered N,
//       `word:N`, the sentence's word N picked or unpicked, `pick:right`
//       (or `keys:right`), each adverb of the sentence picked, `pick:wrong`
//       (or `keys:wrong`), its first word that is none, `task:N`, the
//       practice::Task numbered N chosen,
//       `name:TEXT`, Enter with TEXT in the test's name field, or
//       `handed:N` / `unhanded:N`, the code handed in by the action
//       numbered N, or not.
//   web_expected_reports lesson FILE [exercise|sentences]
//       writes a lesson, the seven adverbs of direction in test mode (or as
//       an exercise), or a sentence exercise of one question, asked in a
//       sentence that holds two adverbs, to FILE; gives its link's part
//       after "#lesson=", its short link and its worksheet
//   web_expected_reports lesson-session LINK SAVED INPUT...
//       as `session`, for the lesson in LINK (its part after "#lesson="),
//       taken today; an empty SAVED is the lesson as it starts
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
#include "sentences/sentences.h"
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
    std::cout << "],\"sentences\":[";
    const auto all = sentences::All();
    for (std::size_t index = 0; index < all.size(); ++index) {
        const std::vector<sentences::Word> words = sentences::Words(all[index]);
        std::cout << (index ? "," : "") << "{\"words\":[";
        for (std::size_t word = 0; word < words.size(); ++word) {
            std::cout << (word ? "," : "") << JsonString(words[word].text);
        }
        std::cout << "],\"rows\":[";
        for (std::size_t word = 0; word < words.size(); ++word) {
            std::cout << (word ? "," : "") << words[word].row;
        }
        std::cout << "]}";
    }
    std::cout << "]}\n";
}

// The words of the sentence shown, as the data has them.
std::vector<sentences::Word> shownSentence(const practice::Screen& screen) {
    for (const sentences::Sentence& sentence : sentences::All()) {
        std::vector<sentences::Word> words = sentences::Words(sentence);
        if (std::equal(words.begin(), words.end(), screen.words.begin(), screen.words.end(),
                       [](const auto& word, const auto& shown) { return word.text == shown; })) {
            return words;
        }
    }
    return {};
}

// The sentence's words picked: its adverbs, or its first word that is none.
bool pick(practice::Session& session, bool right) {
    const std::vector<sentences::Word> words = shownSentence(session.screen());
    bool picked = false;
    for (std::size_t index = 0; index < words.size(); ++index) {
        if ((words[index].row >= 0) == right) {
            session.toggleWord(static_cast<int>(index));
            picked = true;
            if (!right) {
                break;
            }
        }
    }
    return picked;
}

// The row of the adverb the groups ask.
int askedRow(const practice::Screen& screen) {
    const auto& rows = lexicon::Adverbs;
    return static_cast<int>(
        std::find_if(rows.begin(), rows.end(),
                     [&](const auto& entry) { return entry.adverb == screen.adverb; }) -
        rows.begin());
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
    constexpr std::string_view word = "word:";
    constexpr std::string_view task = "task:";
    if (input.starts_with(word)) {
        session.toggleWord(std::stoi(std::string(input.substr(word.size()))));
        return true;
    }
    if (input.starts_with(task)) {
        session.chooseTask(
            static_cast<practice::Task>(std::stoi(std::string(input.substr(task.size())))));
        return true;
    }
    if (input == "pick:right" || input == "keys:right" || input == "pick:wrong" ||
        input == "keys:wrong") {
        return pick(session, input.ends_with(":right"));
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
        answer = practice::RightAnswer(askedRow(session.screen()));
    } else if (input != "empty" && input != "go") {
        return false;
    }
    if (input == "wrong") {
        answer.kind = (answer.kind + 1) % static_cast<int>(report::KindLabels.size());
    }
    session.enter(answer);
    return true;
}

// The screens a session of the page shows, where a test's result is printed:
// restored from SAVED, or the session as it starts where SAVED is empty.
int writeSession(practice::Setup setup, std::string_view saved, char** inputs, int count) {
    setup.face = practice::Face::Page;
    std::optional<practice::Session> session = saved.empty()
                                                   ? std::optional(practice::Session(setup))
                                                   : practice::Session::Restore(saved, setup);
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

// The first row asked, the first time, in a sentence that holds another
// adverb too.
int rowOfTwoAdverbs() {
    for (int row = 0; row < static_cast<int>(lexicon::RowCount); ++row) {
        const std::vector<int> asking = sentences::SentencesOf(row);
        if (asking.empty()) {
            continue;
        }
        const std::vector<sentences::Word> words =
            sentences::Words(sentences::All()[static_cast<std::size_t>(asking.front())]);
        if (std::count_if(words.begin(), words.end(),
                          [](const auto& word) { return word.row >= 0; }) == 2) {
            return row;
        }
    }
    return -1;
}

lesson::Lesson madeLesson(practice::Mode mode, practice::Task task) {
    if (task == practice::Task::Sentences) {
        lesson::Lesson made{"Две наречия в изречение", {rowOfTwoAdverbs()}, mode, 1};
        made.task = task;
        return made;
    }
    const std::vector<lesson::Pick> picks = lesson::Picks();
    const auto direction = std::find_if(picks.begin(), picks.end(), [](const auto& pick) {
        return pick.text == "всички за посока";
    });
    return {"Наречия за посока", direction->rows, mode, static_cast<int>(direction->rows.size())};
}

int writeLesson(const char* path, practice::Mode mode, practice::Task task) {
    const lesson::Lesson made = madeLesson(mode, task);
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
        // The program's own practice, whose task the pupil chooses.
        return writeSession(practice::Setup(), argv[2], argv + 3, argc - 3);
    }
    if ((argc == 3 || argc == 4) && mode == "lesson") {
        const std::string_view kind = argc == 4 ? argv[3] : "";
        const bool exercise = kind == "exercise" || kind == "sentences";
        return writeLesson(argv[2], exercise ? practice::Mode::Exercise : practice::Mode::Test,
                           kind == "sentences" ? practice::Task::Sentences : practice::Task::Words);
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
    std::cerr << "usage: web_expected_reports [session SAVED INPUT...] "
                 "[lesson FILE [exercise|sentences]]\n"
                 "       [lesson-session LINK SAVED INPUT...] [read LINK]\n";
    return 2;
}
