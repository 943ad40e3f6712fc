#pragma once

// The page's own words, which the desktop has no need of: its window is
// closed with Esc, the page's practice goes back to the list with a button;
// a browser may have JavaScript switched off; a lesson is opened from a
// file the pupil picks (the desktop has a file manager and a command line
// for that), and its worksheet goes to the browser's print (the desktop's
// is a PDF written from the teacher's dialog). A projector's class may need
// the page's text larger than the browser gives it; a search engine shows
// the page's own line under its title; a pupil whose keyboard types Latin
// letters finds no adverb and is told why.

#include <string_view>

namespace page_texts {

inline constexpr std::string_view BackButtonText = "Към списъка";
inline constexpr std::string_view NoScriptText =
    "Тази страница се нуждае от JavaScript: включете го в настройките на браузъра.";
inline constexpr std::string_view OpenLessonText = "Отвори урок…";
inline constexpr std::string_view PrintWorksheetText = "Печат на работния лист";
inline constexpr std::string_view LargerTextText = "A+";
inline constexpr std::string_view LargerTextName = "По-едър текст";
inline constexpr std::string_view SmallerTextText = "A−";
inline constexpr std::string_view SmallerTextName = "По-дребен текст";
inline constexpr std::string_view DescriptionText =
    "37 наречия с вида и значението на всяко и упражнение за разпознаването им, "
    "в една страница, която работи и без интернет.";
inline constexpr std::string_view LatinKeyboardText = "Превключете клавиатурата на кирилица.";

} // namespace page_texts
