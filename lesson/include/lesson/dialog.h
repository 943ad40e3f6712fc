#pragma once

// The words of the dialog in which a teacher makes a lesson, the same on
// every face. A front end adds its own keyboard mnemonics. No Qt.

#include "practice/session.h"

#include <string>
#include <string_view>
#include <vector>

namespace lesson {

// The entry that opens the dialog (Ctrl+L, the list's context menu).
inline constexpr std::string_view EntryText = "Урок…";
inline constexpr std::string_view DialogTitle = "Урок";
inline constexpr std::string_view TitleLabel = "Заглавие:";
inline constexpr std::string_view AdverbsLabel = "Наречия:";
inline constexpr std::string_view PickNoneText = "нито едно";
inline constexpr std::string_view ModeTitle = "Режим";
inline constexpr std::string_view CountLabel = "Брой въпроси:";
inline constexpr std::string_view SaveText = "Запази…";
inline constexpr std::string_view WorksheetText = "Работен лист…";
inline constexpr std::string_view StartText = "Започни";
inline constexpr std::string_view PageAddressLabel = "Адрес на уеб страницата:";
inline constexpr std::string_view LinkLabel = "Връзка за учениците:";
// At the end of a test: the result saved, to hand in.
inline constexpr std::string_view SaveResultText = "Запази като PDF…";

// A button of the lesson's dialog: "всички въпросителни", "всички за време".
struct Pick {
    std::string text;
    std::vector<int> rows; // in the list's order
};
// One per kind, then one per meaning.
std::vector<Pick> Picks();

// "Упражнение": a verdict after each answer; "Проверка": none until the end.
std::string_view ModeText(practice::Mode mode);
// After the number of questions: "от 8".
std::string CountOfText(int rows);

} // namespace lesson
