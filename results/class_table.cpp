/*
 * Gathers the results a class handed in for one lesson into a table of pupils against adverbs.
 * MakeTable reads each text and either sets it apart with a reason or makes a row of it, then
 * counts the pupils who missed each adverb and each group. The cells of a row stand in the order
 * of the lesson's rows, which are also the table's columns, and the counting and the output rely
 * on that. Sort reorders the finished rows, and TableCells turns them into strings that
 * TabSeparated joins for pasting.
 */
#include "results/class_table.h"

#include "lesson/identity.h"
#include "lexicon/lexicon.h"
#include "practice/texts.h"
#include "results/texts.h"

#include <algorithm>

namespace results {

namespace {

// "Вид: показателно; Значение: посока; Близост или отдалеченост: неутрално".
std::string answersText(const practice::Answer& answer) {
    std::string text;
    for (const practice::Group group : practice::Groups) {
        // Each group adds at least its title, so the text is empty only before the first one and
        // no separator leads.
        text += text.empty() ? "" : "; ";
        text += std::string(practice::GroupTitle(group)) + ": ";
        text += answer.answered(group) ? std::string(practice::OptionLabels(
                                             group)[static_cast<std::size_t>(answer.choice(group))])
                                       : std::string(NoAnswerText);
    }
    return text;
}

// A result belongs when it carries the lesson's identity, has as many questions as the lesson
// asks, and asks only about the lesson's rows.
bool belongs(const Result& result, const lesson::Lesson& lesson, lesson::Identity identity) {
    if (result.lesson != identity ||
        static_cast<int>(result.questions.size()) != lesson.questionCount) {
        return false;
    }
    // A question on any other row would have no column, and rowOf would drop it without a word.
    return std::all_of(result.questions.begin(), result.questions.end(),
                       [&](const Question& question) {
                           return std::find(lesson.rows.begin(), lesson.rows.end(), question.row) !=
                                  lesson.rows.end();
                       });
}

// As the lesson marks its answers: direction counted as place, or not.
practice::Marking markingOf(const lesson::Lesson& lesson) {
    // The score, the cells and the group counts all take their marking from here, so they can't
    // disagree on whether direction passes for place.
    return {.directionAsPlace = lesson.directionAsPlace};
}

PupilRow rowOf(const Result& result, const lesson::Lesson& lesson, std::string source) {
    // The false is sameName, which can't be known from one result; MakeTable sets it once all rows
    // exist.
    PupilRow row{result.pupil,      false, result.time,
                 std::move(source), {},    ScoreOf(result, markingOf(lesson))};
    // Goes by the lesson's rows, not by the questions, so cell i always belongs to lesson.rows[i],
    // whatever order the pupil was asked in. A lesson may ask fewer questions than it has rows;
    // the others become NotAsked cells.
    for (const int column : lesson.rows) {
        const auto asked =
            std::find_if(result.questions.begin(), result.questions.end(),
                         [&](const Question& question) { return question.row == column; });
        if (asked == result.questions.end()) {
            row.cells.push_back({Mark::NotAsked, std::string(NotAskedText)});
        } else {
            const bool right = IsRight(*asked, markingOf(lesson));
            row.cells.push_back(
                {right ? Mark::Right : Mark::Wrong, AnswerText(right, answersText(asked->answer))});
        }
    }
    return row;
}

void mostMissedFirst(std::vector<Miss>& misses) {
    // Stable, so entries with equal counts keep the order they were added in: counts 1, 3, 1
    // become 3, then the first 1, then the second.
    std::stable_sort(misses.begin(), misses.end(),
                     [](const Miss& one, const Miss& other) { return one.pupils > other.pupils; });
}

} // namespace

ClassTable MakeTable(const lesson::Lesson& lesson, std::span<const HandedIn> handedIn) {
    ClassTable table;
    table.columns = lesson.rows;
    const lesson::Identity identity = lesson::IdentityOf(lesson);
    // Kept beside the rows because a row holds only marks and wording, while the group counts
    // below need the answers themselves.
    std::vector<Result> read;
    for (const HandedIn& given : handedIn) {
        auto result = Read(given.text);
        // A text that can't be read is set apart with the line its Mistake gives; one that reads
        // well but fails belongs() is set apart as another lesson's. Neither reaches the rows or
        // the counts.
        if (const Mistake* mistake = std::get_if<Mistake>(&result)) {
            table.apart.push_back({given.source, mistake->line});
        } else if (!belongs(std::get<Result>(result), lesson, identity)) {
            table.apart.push_back({given.source, std::string(OtherLessonText)});
        } else {
            read.push_back(std::get<Result>(result));
            table.rows.push_back(rowOf(read.back(), lesson, given.source));
        }
    }
    // Runs after all rows are in, since a later pupil may share an earlier one's name. The count
    // includes the row itself, hence more than 1, and every bearer of the name is marked.
    for (PupilRow& row : table.rows) {
        row.sameName =
            std::count_if(table.rows.begin(), table.rows.end(),
                          [&](const PupilRow& other) { return other.pupil == row.pupil; }) > 1;
    }
    for (std::size_t column = 0; column < lesson.rows.size(); ++column) {
        Miss miss{
            std::string(lexicon::Adverbs.at(static_cast<std::size_t>(lesson.rows[column])).adverb),
            0};
        for (const PupilRow& row : table.rows) {
            // Only a wrong answer counts as a miss; a pupil who wasn't asked about the adverb adds
            // nothing.
            miss.pupils += row.cells[column].mark == Mark::Wrong ? 1 : 0;
        }
        table.adverbMisses.push_back(std::move(miss));
    }
    for (const practice::Group group : practice::Groups) {
        Miss miss{std::string(practice::GroupTitle(group)), 0};
        for (const Result& result : read) {
            // Counts pupils, not questions: one who got the group wrong in three questions still
            // adds 1.
            const bool missed = std::any_of(
                result.questions.begin(), result.questions.end(), [&](const Question& question) {
                    return !practice::Accepts(group, question.answer.choice(group), question.row,
                                              markingOf(lesson));
                });
            miss.pupils += missed ? 1 : 0;
        }
        table.groupMisses.push_back(std::move(miss));
    }
    // Sorting comes last, after which adverbMisses no longer lines up with the columns; each entry
    // carries its own title for that reason.
    mostMissedFirst(table.adverbMisses);
    mostMissedFirst(table.groupMisses);
    return table;
}

// Names and times go upwards, scores from the highest down. Rows that tie keep their present
// order, so sorting by name and then by score leaves equal scores in order of name.
void Sort(ClassTable& table, SortKey key) {
    std::stable_sort(table.rows.begin(), table.rows.end(),
                     [key](const PupilRow& one, const PupilRow& other) {
                         switch (key) {
                         case SortKey::Name:
                             return one.pupil < other.pupil;
                         case SortKey::Score:
                             return one.score.right > other.score.right;
                         case SortKey::Time:
                             break;
                         }
                         return one.time < other.time;
                     });
}

std::vector<std::vector<std::string>> TableCells(const ClassTable& table) {
    // The heading has the same layout as the lines below: name, time, one cell per adverb, score,
    // percent. A column added to one must be added to the other at the same place.
    std::vector<std::string> heading{std::string(NameHeading), std::string(TimeHeading)};
    for (const int column : table.columns) {
        heading.emplace_back(lexicon::Adverbs.at(static_cast<std::size_t>(column)).adverb);
    }
    heading.emplace_back(ScoreHeading);
    heading.emplace_back(PercentHeading);
    std::vector<std::vector<std::string>> cells{std::move(heading)};
    for (const PupilRow& row : table.rows) {
        std::vector<std::string> line{row.pupil + (row.sameName ? std::string(SameNameMark) : ""),
                                      MomentText(row.time)};
        for (const Cell& cell : row.cells) {
            // An adverb not asked about still gets an empty cell; leaving it out would shift the
            // rest of the line to the left.
            line.emplace_back(cell.mark == Mark::Right   ? practice::RightMark
                              : cell.mark == Mark::Wrong ? practice::ChosenMark
                                                         : "");
        }
        line.push_back(std::to_string(row.score.right));
        line.push_back(std::to_string(row.score.percent));
        cells.push_back(std::move(line));
    }
    return cells;
}

std::string TabSeparated(const ClassTable& table) {
    std::string text;
    for (const auto& line : TableCells(table)) {
        for (std::size_t index = 0; index < line.size(); ++index) {
            // The check for a formula looks at the first character of every cell, headings
            // included, not just at names.
            text += index == 0 ? "" : "\t";
            // A name that starts as a formula would be one once pasted into
            // a spreadsheet: the apostrophe keeps it text.
            if (!line[index].empty() &&
                std::string_view("=+-@").find(line[index][0]) != std::string_view::npos) {
                text += '\'';
            }
            text += line[index];
        }
        // Every line ends this way, the last one too.
        text += "\r\n";
    }
    return text;
}

} // namespace results
