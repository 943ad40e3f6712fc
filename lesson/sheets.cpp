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

// The key's cell: the row's own label, or every label the lesson accepts.
std::string keyCell(practice::Group group, int row, practice::Marking marking) {
    const auto labels = practice::OptionLabels(group);
    std::vector<std::string_view> accepted;
    for (const int option : practice::AcceptedOptions(group, row, marking)) {
        accepted.push_back(labels[static_cast<std::size_t>(option)]);
    }
    return accepted.size() == 1 ? std::string(accepted.front()) : EitherOptionText(accepted);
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
        sheet.adverbs.emplace_back(lexicon::Adverbs.at(static_cast<std::size_t>(row)).adverb);
        auto& line = sheet.key.emplace_back();
        for (const practice::Group group : practice::Groups) {
            line[static_cast<std::size_t>(group)] =
                keyCell(group, row, {.directionAsPlace = lesson.directionAsPlace});
        }
    }
    return sheet;
}

} // namespace lesson
