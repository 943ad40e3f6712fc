/*
 * Sorts the lexicon's rows into picks, first one per kind label, then one per meaning label, each
 * pairing a text with its row numbers in lexicon order.
 */
#include "lesson/picks.h"

#include "lexicon/lexicon.h"
#include "report/report.h"

namespace lesson {

namespace {

// Takes the field to compare as a function, so one loop serves both codes: kindCode with value 5
// gives rows 0, 1, 2, 3 and 16.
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
    // A label's index is compared with the code itself, so the labels must stand in code order.
    for (std::size_t kind = 0; kind < report::KindLabels.size(); ++kind) {
        picks.push_back(
            {PickKindText(report::KindLabels[kind]),
             rowsWhere([](const auto& entry) { return entry.kindCode; }, static_cast<int>(kind))});
    }
    for (std::size_t meaning = 0; meaning < report::MeaningLabels.size(); ++meaning) {
        picks.push_back({PickMeaningText(report::MeaningLabels[meaning]),
                         rowsWhere([](const auto& entry) { return entry.meaningCode; },
                                   static_cast<int>(meaning))});
    }
    return picks;
}

} // namespace lesson
