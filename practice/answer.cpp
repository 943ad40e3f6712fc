/*
 * Decides which options are right for a lexicon row and compares a pupil's answer with them.
 * RightAnswer turns the row's codes into option indexes, AcceptedOptions adds what the marking
 * allows, and Accepts looks the choice up there. IsRight and CompareAnswer both go through
 * Accepts, so the verdict and the marks per group agree. An invalid row throws in EntryAt before
 * the table is read.
 */
#include "lexicon_row.h"
#include "practice/practice.h"

#include <algorithm>
#include <stdexcept>

namespace practice {

namespace {

// A template, so that the const and the changing Answer::choice share one switch; auto& keeps the
// const of the answer.
template <typename AnswerType> auto& choiceOf(AnswerType& answer, Group group) {
    switch (group) {
    case Group::Kind:
        return answer.kind;
    case Group::Meaning:
        return answer.meaning;
    case Group::Proximity:
        break;
    }
    return answer.proximity;
}

} // namespace

bool IsRow(int row) {
    return row >= 0 && row < static_cast<int>(lexicon::RowCount);
}

void RequireRow(int row) {
    if (!IsRow(row)) {
        throw std::out_of_range("lexicon has no row " + std::to_string(row));
    }
}

const lexicon::AdverbEntry& EntryAt(int row) {
    RequireRow(row);
    return lexicon::Adverbs[static_cast<std::size_t>(row)];
}

std::span<const std::string_view> OptionLabels(Group group) {
    // Static, because the span returned points into this array and must outlive the call.
    // NeitherLabel comes last, at index 2.
    static const std::array<std::string_view, report::ProximityLabels.size() + 1> proximity{
        report::ProximityLabels[0], report::ProximityLabels[1], NeitherLabel};
    switch (group) {
    case Group::Kind:
        return report::KindLabels;
    case Group::Meaning:
        return report::MeaningLabels;
    case Group::Proximity:
        break;
    }
    return proximity;
}

int& Answer::choice(Group group) {
    return choiceOf(*this, group);
}

int Answer::choice(Group group) const {
    return choiceOf(*this, group);
}

bool Answer::answered(Group group) const {
    const int option = choice(group);
    return option >= 0 && option < static_cast<int>(OptionLabels(group).size());
}

bool Answer::complete() const {
    // std::all_of, not std::ranges::all_of: the web page's libc++ (emscripten's)
    // has no ranges algorithms.
    return std::all_of(Groups.begin(), Groups.end(),
                       [this](Group group) { return answered(group); });
}

Answer RightAnswer(int row) {
    const lexicon::AdverbEntry& entry = EntryAt(row);
    // Only the codes the report has a phrase for are nearness or remoteness.
    const int labelled = static_cast<int>(report::ProximityLabels.size());
    // Code 2, as "как" has it, is past the two labels and becomes index 2, NeitherLabel; any code
    // other than 0 and 1 ends there too.
    const int proximity =
        entry.proximityCode >= 0 && entry.proximityCode < labelled ? entry.proximityCode : labelled;
    return {entry.kindCode, entry.meaningCode, proximity};
}

namespace {

int meaningOf(std::string_view label) {
    const auto& labels = report::MeaningLabels;
    return static_cast<int>(std::find(labels.begin(), labels.end(), label) - labels.begin());
}

} // namespace

std::vector<int> AcceptedOptions(Group group, int row, Marking marking) {
    const int own = RightAnswer(row).choice(group);
    std::vector<int> options{own};
    static const int direction = meaningOf("посока");
    static const int place = meaningOf("място");
    // For "насам" the list is its own code 5 and then the index of "място"; without the marking it
    // is 5 alone.
    if (marking.directionAsPlace && group == Group::Meaning && own == direction) {
        options.push_back(place);
    }
    return options;
}

bool Accepts(Group group, int chosen, int row, Marking marking) {
    const std::vector<int> options = AcceptedOptions(group, row, marking);
    // NoChoice is -1 and the lexicon's codes start at 0, so a group left empty is never accepted.
    return std::find(options.begin(), options.end(), chosen) != options.end();
}

bool IsRight(const Answer& chosen, int row, Marking marking) {
    return std::all_of(Groups.begin(), Groups.end(), [&](Group group) {
        return Accepts(group, chosen.choice(group), row, marking);
    });
}

std::array<GroupCheck, GroupCount> CompareAnswer(const Answer& chosen, int row, Marking marking) {
    const Answer right = RightAnswer(row);
    std::array<GroupCheck, GroupCount> checks{};
    for (const Group group : Groups) {
        const int option = chosen.choice(group);
        // right is the row's own option even where another was accepted, so right and chosen can
        // differ while accepted is true.
        checks[static_cast<std::size_t>(group)] = {right.choice(group), option,
                                                   Accepts(group, option, row, marking)};
    }
    return checks;
}

} // namespace practice
