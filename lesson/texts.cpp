#include "lesson/texts.h"

#include "outside_text/outside_text.h"
#include "practice/session.h"

namespace lesson {

std::string_view ModeText(practice::Mode mode) {
    return mode == practice::Mode::Test ? "Проверка" : practice::EntryText;
}

std::string CountOfText(int rows) {
    return "от " + std::to_string(rows);
}

std::string LessonSavedText(std::string_view fileName) {
    return "Урокът е записан: „" + outside_text::Quoted(fileName) + "“.";
}

std::string WorksheetWrittenText(std::string_view fileName) {
    return "Работният лист е записан: „" + outside_text::Quoted(fileName) + "“.";
}

} // namespace lesson
