#pragma once

// The class's results for one lesson, as the teacher reads them: a row per
// result handed in, a column per adverb of the lesson, the score, and below
// it what the class missed, the most missed first. It is made afresh from
// the files and codes each time; a result of another lesson, or one that
// cannot be read, is listed apart with its line and counts nowhere. No Qt.

#include "lesson/lesson.h"
#include "results/result.h"
#include "results/score.h"

#include <span>
#include <string>
#include <vector>

namespace results {

// A result as handed in: where it came from (a file's name, "код 3") and
// its file's bytes or its code.
struct HandedIn {
    std::string source;
    std::string text;
};

enum class Mark { NotAsked, Right, Wrong };

struct Cell {
    Mark mark = Mark::NotAsked;
    // What the pupil answered, for the cell's tooltip and description:
    // "✓ Вид: показателно; Значение: посока; …", or NotAskedText.
    std::string description;
};

struct PupilRow {
    std::string pupil;
    // Another result carries the same name: both are shown, marked.
    bool sameName = false;
    Moment time;
    std::string source;
    // One per adverb of the lesson, in the lesson's order.
    std::vector<Cell> cells;
    Score score;
};

// How many pupils missed an adverb, or a group in any question.
struct Miss {
    std::string label;
    int pupils = 0;
};

struct Apart {
    std::string source;
    std::string line;
};

struct ClassTable {
    // The lesson's rows, one column each.
    std::vector<int> columns;
    std::vector<PupilRow> rows;
    // Most missed first; in the lesson's (and the groups') order where equal.
    std::vector<Miss> adverbMisses;
    std::vector<Miss> groupMisses;
    std::vector<Apart> apart;
};

ClassTable MakeTable(const lesson::Lesson& lesson, std::span<const HandedIn> handedIn);

enum class SortKey { Name, Score, Time };
// Names from А to Я, the best score first, the earliest first; equal ones
// keep their order.
void Sort(ClassTable& table, SortKey key);

// The table as text cells: a heading row, then a row per pupil with the
// name (marked where it is twice), the time, ✓, ✗ or nothing per adverb,
// the score and the per cent as digits.
std::vector<std::vector<std::string>> TableCells(const ClassTable& table);
// The same, a tab between cells and CR LF after each row: it pastes into
// any spreadsheet or e-diary. A cell that would be read there as a formula
// (=, +, - or @ first) is written with an apostrophe before it.
std::string TabSeparated(const ClassTable& table);

} // namespace results
