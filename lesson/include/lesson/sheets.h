#pragma once

// What a lesson puts on paper, as text for a front end to lay out: the
// worksheet a class fills in and its answer key. (A test's result is the practice
// session's end screen, which names the pupil, the lesson and the date.)
// No Qt.

#include "lesson/lesson.h"
#include "lesson/texts.h"
#include "practice/practice.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace lesson {

struct Worksheet {
    std::string title;
    // The three columns left empty: their titles ("Вид", "Значение",
    // "Близост или отдалеченост") and, under each, the labels it may take.
    std::array<std::string, practice::GroupCount> columns;
    std::array<std::string, practice::GroupCount> hints;
    // One row per adverb of the lesson, in its order.
    std::vector<std::string> adverbs;
    // The key, row for row: the right label of each column.
    std::vector<std::array<std::string, practice::GroupCount>> key;
};
Worksheet MakeWorksheet(const Lesson& lesson);

// The worksheet carries its key: it is offered beside the practice of an
// exercise, never to a pupil taking a test. The teacher's dialog writes it
// for either.
bool WorksheetBesidePractice(const Lesson& lesson);

} // namespace lesson
