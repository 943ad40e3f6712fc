// Any text given as a code: never a crash or undefined behaviour, blanks
// around it change nothing, and a lone digit is its own value.

#include "report/report.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::int16_t code = report::CodeFromText(text);

    if (report::CodeFromText(" " + text + "\t") != code) {
        __builtin_trap();
    }
    if (text.size() == 1 && text[0] >= '0' && text[0] <= '9' && code != text[0] - '0') {
        __builtin_trap();
    }
    return 0;
}
