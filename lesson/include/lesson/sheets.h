#pragma once

// What a lesson puts on paper, as one description that every face lays out
// the same way (the desktop's PDF, the page's print): the worksheet a class
// fills in and its answer key. (A test's result is the practice session's
// end screen, which names the pupil, the lesson and the date.) No Qt.

#include "lesson/lesson.h"
#include "lesson/texts.h"
#include "practice/practice.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace lesson {

// Two variants, so that neighbours do not copy: each its own draw of the
// lesson's adverbs, the same at every print of the same lesson, so that a
// reprint matches its key.
enum class Variant { Only, A, B };

// The table's columns: the number, the adverb, then the three groups.
inline constexpr std::size_t SheetColumnCount = 2 + practice::GroupCount;

struct Worksheet {
    std::string title;
    // Under the title: what the pupils are to do.
    std::string task;
    // "Вариант А"; empty for a sheet without variants.
    std::string variant;
    // What the pupil writes above the table: each label, then a line of
    // its width to write on.
    struct Field {
        std::string label;
        int widthMm;
    };
    std::vector<Field> pupilFields;
    // Every column's title and its share of the table's width, in per cent.
    std::array<std::string, SheetColumnCount> headings;
    std::array<int, SheetColumnCount> sharesPercent;
    // The three columns left empty: their titles ("Вид", "Значение",
    // "Близост или отдалеченост") and, under each, the labels it may take.
    std::array<std::string, practice::GroupCount> columns;
    std::array<std::string, practice::GroupCount> hints;
    // One row per adverb asked, in the sheet's order.
    std::vector<std::string> adverbs;
    // The key's title, on a page of its own, and its rows: the labels
    // taken as right in each column.
    std::string keyTitle;
    std::vector<std::array<std::string, practice::GroupCount>> key;
};

// The rows a sheet asks. Without variants, a test of fewer questions than
// adverbs draws its questions, and anything else asks them all in the
// lesson's order; each variant draws them. A draw depends on the lesson and
// the variant alone, and is the same on every face.
std::vector<int> SheetRows(const Lesson& lesson, Variant variant);
Worksheet MakeWorksheet(const Lesson& lesson, Variant variant = Variant::Only);
// The sheet, or the two variants.
std::vector<Worksheet> MakeWorksheets(const Lesson& lesson, bool twoVariants);

// The worksheet carries its key: it is offered beside the practice of an
// exercise, never to a pupil taking a test. The teacher's dialog writes it
// for either.
bool WorksheetBesidePractice(const Lesson& lesson);

} // namespace lesson
