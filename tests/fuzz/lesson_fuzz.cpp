// Any bytes as a lesson file: never a crash or undefined behaviour, a
// lesson or one line that ends with a full stop, and a lesson written again
// reads back as the same lesson.

#include "lesson/lesson.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto read = lesson::Read(bytes);
    if (const auto* mistake = std::get_if<lesson::Mistake>(&read)) {
        if (mistake->line.empty() || mistake->line.back() != '.' ||
            mistake->line.find('\n') != std::string::npos) {
            __builtin_trap();
        }
        return 0;
    }
    const lesson::Lesson& lesson = std::get<lesson::Lesson>(read);
    const auto again = lesson::Read(lesson::Write(lesson));
    if (!std::holds_alternative<lesson::Lesson>(again) ||
        std::get<lesson::Lesson>(again) != lesson) {
        __builtin_trap();
    }
    return 0;
}
