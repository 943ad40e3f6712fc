#pragma once

// The page's own words, which the desktop has no need of: its window is
// closed with Esc, the page's practice goes back to the list with a button;
// a browser may have JavaScript switched off.

#include <string_view>

namespace web {

inline constexpr std::string_view BackButtonText = "Към списъка";
inline constexpr std::string_view NoScriptText =
    "Тази страница се нуждае от JavaScript: включете го в настройките на браузъра.";

} // namespace web
