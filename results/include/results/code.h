#pragma once

// A result as a code a pupil pastes into the class's chat: Prefix, then
// Crockford's base32 (digits and capital letters but I, L, O and U), so a
// phone selects it as one word and no chat app turns a part of it into
// markup. Its last 32 bits are a CRC-32 of the rest, which catches a code
// cut short or a letter mistyped. The lesson's title is left out: the
// identity stands for the lesson. About 200 letters for 37 questions. No Qt.

#include "results/result.h"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace results {

inline constexpr std::string_view CodePrefix = "BELR";

// The code, for a result that passes Check.
std::string WriteCode(const Result& result);

// Every code in a pasted text, whatever surrounds it, in the order found;
// each as the letters from the prefix to the first sign that is no letter
// or digit, so a broken code is found too, and said to be broken.
std::vector<std::string_view> FindCodes(std::string_view text);

// A code as FindCodes gives it, without surrounding spaces.
std::variant<Result, Mistake> ReadCode(std::string_view code);

} // namespace results
