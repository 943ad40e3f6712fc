#pragma once

// Every text of the dialog in which a teacher makes a lesson, the same on
// every face: its labels and buttons, what its save dialogs ask with and
// the lines that say what was saved. A front end adds its own keyboard
// mnemonics. Defined in texts.cpp. No Qt.

#include "practice/texts.h"

#include <string>
#include <string_view>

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
// Starts the practice on the lesson, as the practice's own start does.
inline constexpr std::string_view StartText = practice::StartButtonText;
inline constexpr std::string_view PageAddressLabel = "Адрес на уеб страницата:";
inline constexpr std::string_view LinkLabel = "Връзка за учениците:";
// The line under the buttons, as a screen reader names it.
inline constexpr std::string_view MessageName = "Съобщение";

// "Упражнение": a verdict after each answer; "Проверка": none until the end.
std::string_view ModeText(practice::Mode mode);
// After the number of questions: "от 8".
std::string CountOfText(int rows);

// What the save dialogs ask with, and the kind of file each saves.
inline constexpr std::string_view SaveLessonCaption = "Запазване на урока";
inline constexpr std::string_view LessonFileKind = "Урок";
inline constexpr std::string_view SaveWorksheetCaption = "Запазване на работния лист";
inline constexpr std::string_view WorksheetFileKind = practice::PdfKind;
// "Урокът е записан: „…“." and "Работният лист е записан: „…“." for the
// file's name, quoted as outside text.
std::string LessonSavedText(std::string_view fileName);
std::string WorksheetWrittenText(std::string_view fileName);

} // namespace lesson
