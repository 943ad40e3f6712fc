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

// "показателно" to "показателни": every kind's label ends in "о".
std::string plural(std::string_view label) {
    constexpr std::string_view Ending = "о";
    std::string text(label);
    if (text.ends_with(Ending)) {
        text.replace(text.size() - Ending.size(), Ending.size(), "и");
    }
    return text;
}

template <typename Code> std::vector<int> rowsWhere(Code code, int value) {
    std::vector<int> rows;
    for (std::size_t row = 0; row < lexicon::Adverbs.size(); ++row) {
        if (code(lexicon::Adverbs[row]) == value) {
            rows.push_back(static_cast<int>(row));
        }
    }
    return rows;
}

} // namespace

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

std::vector<Pick> Picks() {
    std::vector<Pick> picks;
    for (std::size_t kind = 0; kind < report::KindLabels.size(); ++kind) {
        picks.push_back(
            {"всички " + plural(report::KindLabels[kind]),
             rowsWhere([](const auto& entry) { return entry.kindCode; }, static_cast<int>(kind))});
    }
    for (std::size_t meaning = 0; meaning < report::MeaningLabels.size(); ++meaning) {
        picks.push_back({"всички за " + std::string(report::MeaningLabels[meaning]),
                         rowsWhere([](const auto& entry) { return entry.meaningCode; },
                                   static_cast<int>(meaning))});
    }
    return picks;
}

} // namespace lesson
