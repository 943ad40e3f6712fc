// What the page's practice may call: the practice's Session, one per page,
// its screen as JSON (page_screen), and the groups' titles and options.
// The script only shows what these return and passes the pupil's input on;
// every sentence, what Enter does and which buttons show are the Session's.
// Plain C functions, called through emscripten's cwrap: the texts cross as
// UTF-8, and the page carries no binding library.

#include "page_screen/screen_json.h"
#include "practice/session.h"

#include <emscripten/emscripten.h>
#include <optional>
#include <string>
#include <utility>

namespace {

std::optional<practice::Session> session;
// The text last handed to the script, kept until the next call.
std::string handed;

const char* Hand(std::string text) {
    handed = std::move(text);
    return handed.c_str();
}

practice::Answer Chosen(int kind, int meaning, int proximity) {
    return {kind, meaning, proximity};
}

} // namespace

extern "C" {

// A new session of the program's own practice.
EMSCRIPTEN_KEEPALIVE void bel_start() {
    session.emplace();
}

// The session saved by bel_save; false, starting none, for any other text.
EMSCRIPTEN_KEEPALIVE bool bel_restore(const char* saved) {
    session = practice::Session::Restore(saved, {});
    return session.has_value();
}

EMSCRIPTEN_KEEPALIVE void bel_end() {
    session.reset();
}

EMSCRIPTEN_KEEPALIVE const char* bel_screen() {
    return Hand(web::ScreenJson(session->screen()));
}

EMSCRIPTEN_KEEPALIVE void bel_press(int action, int kind, int meaning, int proximity,
                                    const char* pupil) {
    session->press(static_cast<practice::Action>(action), Chosen(kind, meaning, proximity), pupil);
}

EMSCRIPTEN_KEEPALIVE bool bel_enter(int kind, int meaning, int proximity, const char* pupil) {
    return session->enter(Chosen(kind, meaning, proximity), pupil);
}

EMSCRIPTEN_KEEPALIVE bool bel_leaving_asks() {
    return session->leavingAsks();
}

EMSCRIPTEN_KEEPALIVE const char* bel_save() {
    return Hand(session->save());
}

EMSCRIPTEN_KEEPALIVE const char* bel_groups() {
    return Hand(web::GroupsJson());
}

EMSCRIPTEN_KEEPALIVE const char* bel_words() {
    return Hand(web::WordsJson());
}

} // extern "C"
