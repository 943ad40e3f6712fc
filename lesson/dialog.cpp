/*
 * Builds ready-made choices of adverbs: one per kind label, then one per meaning label, each with
 * the rows of the table whose code equals the label's index. The labels must therefore stand in
 * the order of the codes.
 */
#include "lesson/dialog.h"

#include "lexicon/lexicon.h"
#include "report/report.h"

namespace lesson {

namespace {

// "показателно" to "показателни": every kind's label ends in "о".
std::string plural(std::string_view label) {
    constexpr std::string_view Ending = "о";
    std::string text(label);
    // The ending is two bytes in UTF-8, so it is cut by its own size; a label without it stays as
    // it is.
    if (text.ends_with(Ending)) {
        text.replace(text.size() - Ending.size(), Ending.size(), "и");
    }
    return text;
}

// Walks the table from the top, so the rows come out ascending; none matching gives an empty list.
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
