// What the page's practice may call: the practice's Session, one per page,
// its screen as JSON (page_screen), and the groups' titles and options; the
// teacher's lesson read from a link or a file by the desktop's own reader,
// and its worksheet.
// The script only shows what these return and passes the pupil's input on;
// every sentence, what Enter does and which buttons show are the Session's.
// The sessions here are the page's (practice::Face::Page): a test's result
// is handed in by its code copied or shared, its file downloaded, or
// printed.
// Plain C functions, called through emscripten's cwrap: the texts cross as
// UTF-8, and the page carries no binding library.

#include "lesson/lesson.h"
#include "page_screen/screen_json.h"
#include "practice/session.h"
#include "results/code.h"
#include "results/handing_in.h"

#include <algorithm>
#include <emscripten/emscripten.h>
#include <optional>
#include <string>
#include <utility>

namespace {

// What the sessions ask: the program's own practice or a lesson's.
practice::Setup setup;
std::optional<lesson::Lesson> opened;
std::optional<practice::Session> session;
// The minute the session's test ended, by the page's clock, once told.
std::optional<results::Moment> ended;
// The text last handed to the script, kept until the next call.
std::string handed;
// A link's text or a file's bytes, as the script hands them over: room for
// more than any lesson, so that what is cut short is still refused as too
// long by the reader, and nothing grows beyond the wasm's memory.
constexpr std::size_t Room = 2 * lesson::MaxFileSize;
std::string given;

const char* hand(std::string text) {
    handed = std::move(text);
    return handed.c_str();
}

practice::Answer chosen(int kind, int meaning, int proximity) {
    return {kind, meaning, proximity};
}

// The lesson read, kept; its mistake's line, or nothing.
const char* keepOpened(std::variant<lesson::Lesson, lesson::Mistake> read) {
    if (const auto* mistake = std::get_if<lesson::Mistake>(&read)) {
        return hand(mistake->line);
    }
    opened = std::get<lesson::Lesson>(std::move(read));
    return hand({});
}

} // namespace

extern "C" {

// Where the script writes what it hands over (a link, a file, a pupil's
// name): `size` bytes, or Room if fewer (bel_room).
EMSCRIPTEN_KEEPALIVE int bel_room() {
    return static_cast<int>(Room);
}
EMSCRIPTEN_KEEPALIVE char* bel_given(int size) {
    given.assign(std::min(static_cast<std::size_t>(size), Room), '\0');
    return given.data();
}

// The lesson in the text given, a link's fragment from its "#" (either
// form, %-encoded or not), or in the bytes given, a file's; the reader's
// line for one that is none.
EMSCRIPTEN_KEEPALIVE const char* bel_read_link() {
    return keepOpened(lesson::ReadLinkFragment(given));
}
EMSCRIPTEN_KEEPALIVE const char* bel_read_file() {
    return keepOpened(lesson::Read(given));
}
// The lesson last read, as a link's fragment in the short form.
EMSCRIPTEN_KEEPALIVE const char* bel_lesson_link() {
    return hand(lesson::Link({}, *opened));
}

// What the sessions from here on ask: the program's own practice, or the
// lesson last read, taken today.
EMSCRIPTEN_KEEPALIVE void bel_ask_practice() {
    setup = {};
    setup.face = practice::Face::Page;
    // The program's own practice: the pupil picks words or sentences.
    setup.taskChosen = true;
}
EMSCRIPTEN_KEEPALIVE void bel_ask_lesson(int year, int month, int day) {
    setup = lesson::ToSetup(*opened, lesson::DateText(year, month, day));
    setup.face = practice::Face::Page;
}

// A new session.
EMSCRIPTEN_KEEPALIVE void bel_start() {
    session.emplace(setup);
    ended.reset();
}

// The session saved by bel_save for the same practice; false, starting
// none, for any other text.
EMSCRIPTEN_KEEPALIVE bool bel_restore(const char* saved) {
    session = practice::Session::Restore(saved, setup);
    ended.reset();
    return session.has_value();
}

EMSCRIPTEN_KEEPALIVE void bel_end() {
    session.reset();
}

EMSCRIPTEN_KEEPALIVE const char* bel_screen() {
    return hand(page_screen::ScreenJson(session->screen()));
}

// The pupil's name is the text given (bel_given), whole: a C string would
// end at a U+0000 in it, and the session would take the name cut short
// instead of refusing it.
EMSCRIPTEN_KEEPALIVE void bel_press(int action, int kind, int meaning, int proximity) {
    session->press(static_cast<practice::Action>(action), chosen(kind, meaning, proximity), given);
}

// The action Enter presses, `focused` being the action of the button with
// the keyboard focus (-1 for none); -1 where Enter presses nothing.
EMSCRIPTEN_KEEPALIVE int bel_enter_presses(int focused) {
    std::optional<practice::Action> button;
    if (focused >= 0) {
        button = static_cast<practice::Action>(focused);
    }
    const std::optional<practice::Action> pressed = session->enterPresses(button);
    return pressed ? static_cast<int>(*pressed) : -1;
}

// A word of the sentence picked or unpicked, by its index in the screen's
// words.
EMSCRIPTEN_KEEPALIVE void bel_toggle_word(int index) {
    session->toggleWord(index);
}

// The task the pupil switches to (practice::Task's number): a new round.
EMSCRIPTEN_KEEPALIVE void bel_choose_task(int task) {
    session->chooseTask(static_cast<practice::Task>(task));
}

// What is asked before the session is thrown away; empty for nothing.
EMSCRIPTEN_KEEPALIVE const char* bel_leaving_question() {
    return hand(std::string(session->leavingQuestion()));
}

// The result printed (Action::PrintResult): handed in, as far as the page can tell.
EMSCRIPTEN_KEEPALIVE void bel_result_kept() {
    session->resultKept({});
}

// The test's result as handed in, its minute the first the page tells
// after the end: its code, its file and the file's name.
EMSCRIPTEN_KEEPALIVE void bel_result_minute(int year, int month, int day, int hour, int minute) {
    if (!ended) {
        ended = results::Moment{year, month, day, hour, minute};
    }
}
EMSCRIPTEN_KEEPALIVE const char* bel_result_code() {
    return hand(results::WriteCode(results::ResultOf(*session, *ended, BEL_ADVERBS_VERSION)));
}
EMSCRIPTEN_KEEPALIVE const char* bel_result_file() {
    return hand(results::WriteFile(results::ResultOf(*session, *ended, BEL_ADVERBS_VERSION)));
}
EMSCRIPTEN_KEEPALIVE const char* bel_result_name() {
    return hand(results::HandInName(*session, *ended) + std::string(results::FileSuffix));
}
// The code copied or shared (`way`, practice::Action's number), or not.
EMSCRIPTEN_KEEPALIVE void bel_code_handed_in(int way) {
    session->codeHandedIn(static_cast<practice::Action>(way));
}
EMSCRIPTEN_KEEPALIVE void bel_code_not_handed_in(int way) {
    session->codeNotHandedIn(static_cast<practice::Action>(way));
}
// The file handed to the browser's download, under its name.
EMSCRIPTEN_KEEPALIVE void bel_result_downloaded() {
    session->resultKept(results::HandInName(*session, *ended) + std::string(results::FileSuffix));
}

EMSCRIPTEN_KEEPALIVE const char* bel_save() {
    return hand(session->save());
}

EMSCRIPTEN_KEEPALIVE const char* bel_groups() {
    return hand(page_screen::GroupsJson());
}

EMSCRIPTEN_KEEPALIVE const char* bel_words() {
    return hand(page_screen::WordsJson());
}

// The worksheet of the lesson last read.
EMSCRIPTEN_KEEPALIVE const char* bel_worksheet() {
    return hand(page_screen::WorksheetJson(*opened));
}

} // extern "C"
