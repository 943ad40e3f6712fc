// Any bytes as a result handed in, a file's or a code: never a crash or
// undefined behaviour, a result or one line that ends with a full stop, and
// a result written again in either form reads back as the same result.

#include "results/code.h"
#include "results/result.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // Every code found is read as a code: a result, or its own line.
    for (const std::string_view code : results::FindCodes(text)) {
        const auto found = results::ReadCode(code);
        if (const auto* mistake = std::get_if<results::Mistake>(&found);
            mistake && mistake->line.empty()) {
            __builtin_trap();
        }
    }
    const auto read = results::Read(text);
    if (const auto* mistake = std::get_if<results::Mistake>(&read)) {
        if (mistake->line.empty() || mistake->line.back() != '.' ||
            mistake->line.find('\n') != std::string::npos) {
            __builtin_trap();
        }
        return 0;
    }
    const results::Result& result = std::get<results::Result>(read);
    for (const std::string& form : {results::WriteFile(result), results::WriteCode(result)}) {
        const auto again = results::Read(form);
        if (!std::holds_alternative<results::Result>(again) ||
            std::get<results::Result>(again) != result) {
            __builtin_trap();
        }
    }
    return 0;
}
