/*
 * Builds a worksheet from a lesson: a title and an option hint per group, then the adverbs with
 * their key. Labels and right answers come from the practice functions, so the sheet uses the same
 * wording as the exercise. Adverbs and key lines are added in step, so equal positions belong to
 * the same row.
 */
#include "lesson/sheets.h"

#include "lexicon/lexicon.h"
#include "report/report.h"

#include <span>

namespace lesson {

namespace {

std::string joined(std::span<const std::string_view> labels) {
    std::string text;
    for (const std::string_view label : labels) {
        if (!text.empty()) {
            text += " / ";
        }
        text += label;
    }
    return text;
}

} // namespace

bool WorksheetBesidePractice(const Lesson& lesson) {
    return lesson.mode == practice::Mode::Exercise;
}

Worksheet MakeWorksheet(const Lesson& lesson) {
    Worksheet sheet;
    sheet.title = lesson.title;
    for (const practice::Group group : practice::Groups) {
        const auto index = static_cast<std::size_t>(group);
        sheet.columns[index] = practice::GroupTitle(group);
        sheet.hints[index] = joined(practice::OptionLabels(group));
    }
    for (const int row : lesson.rows) {
        // at() throws std::out_of_range for a row outside the table, a negative one too, since the
        // cast makes it huge.
        sheet.adverbs.emplace_back(lexicon::Adverbs.at(static_cast<std::size_t>(row)).adverb);
        const practice::Answer right = practice::RightAnswer(row);
        auto& line = sheet.key.emplace_back();
        for (const practice::Group group : practice::Groups) {
            const auto labels = practice::OptionLabels(group);
            line[static_cast<std::size_t>(group)] =
                labels[static_cast<std::size_t>(right.choice(group))];
        }
    }
    return sheet;
}

} // namespace lesson
