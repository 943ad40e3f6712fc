#pragma once

// The page's own words, which the desktop has no need of: its window is
// closed with Esc, the page's practice goes back to the list with a button.

#include <string_view>

namespace web {

inline constexpr std::string_view BackButtonText = "Към списъка";

} // namespace web
