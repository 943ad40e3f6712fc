// Any text as a lesson link's part after "#lesson=", or as a link's whole
// fragment: never a crash or undefined behaviour, a lesson or one line that
// ends with a full stop, and a lesson's own (short) link reads back as the
// same lesson. Any bytes, written as a
// link writes them, read back as the lesson file reader reads those bytes:
// the same lesson, or the same line; bytes that are no JSON at all get the
// link's own line, as a link cut short does.

#include "lesson/base64.h"
#include "lesson/lesson.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

bool oneLine(const lesson::Mistake& mistake) {
    return !mistake.line.empty() && mistake.line.back() == '.' &&
           mistake.line.find('\n') == std::string::npos;
}

// A read gives a lesson, whose own link reads back as it, or one line.
void checkRead(const std::variant<lesson::Lesson, lesson::Mistake>& read) {
    if (const auto* mistake = std::get_if<lesson::Mistake>(&read); mistake && !oneLine(*mistake)) {
        __builtin_trap();
    }
    if (const auto* linked = std::get_if<lesson::Lesson>(&read)) {
        const auto reread = lesson::ReadLinkFragment(lesson::Link({}, *linked));
        if (!std::holds_alternative<lesson::Lesson>(reread) ||
            std::get<lesson::Lesson>(reread) != *linked) {
            __builtin_trap();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    checkRead(lesson::ReadLink(bytes));
    checkRead(lesson::ReadLinkFragment(bytes));

    const auto asFile = lesson::Read(bytes);
    const auto encoded =
        lesson::ReadLink(lesson::Base64(bytes, lesson::Base64UrlLetters, lesson::Padding::None));
    if (const auto* lessonRead = std::get_if<lesson::Lesson>(&asFile)) {
        const auto* lessonLinked = std::get_if<lesson::Lesson>(&encoded);
        if (lessonLinked == nullptr || *lessonLinked != *lessonRead) {
            __builtin_trap();
        }
        return 0;
    }
    const auto* linked = std::get_if<lesson::Mistake>(&encoded);
    if (linked == nullptr) {
        __builtin_trap();
    }
    static const std::string linkLine = std::get<lesson::Mistake>(lesson::ReadLink("")).line;
    if (linked->line != std::get<lesson::Mistake>(asFile).line && linked->line != linkLine) {
        __builtin_trap();
    }
    return 0;
}
