#include "lexicon_row.h"
#include "practice/practice.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <utility>

namespace practice {

namespace {

void Shuffle(std::vector<int>& rows, const RandomSource& random) {
    for (std::size_t last = rows.size(); last > 1; --last) {
        std::swap(rows[last - 1], rows[random(last)]);
    }
}

std::vector<int> CheckedRows(std::vector<int> rows) {
    if (rows.empty()) {
        throw std::invalid_argument("a round needs at least one row");
    }
    std::vector<bool> seen(lexicon::RowCount, false);
    for (const int row : rows) {
        RequireRow(row);
        if (seen[static_cast<std::size_t>(row)]) {
            throw std::invalid_argument("row " + std::to_string(row) + " is twice in the round");
        }
        seen[static_cast<std::size_t>(row)] = true;
    }
    return rows;
}

} // namespace

Round::Round(std::vector<int> rows)
    : queue(CheckedRows(std::move(rows)))
    , distinct(static_cast<int>(queue.size())) {}

Round Round::Draw(int count, const RandomSource& random) {
    if (count < 1 || count > static_cast<int>(lexicon::RowCount)) {
        throw std::out_of_range("a round draws 1 to " + std::to_string(lexicon::RowCount) +
                                " rows, not " + std::to_string(count));
    }
    std::vector<int> rows(lexicon::RowCount);
    std::iota(rows.begin(), rows.end(), 0);
    Shuffle(rows, random);
    rows.resize(static_cast<std::size_t>(count));
    return Round(std::move(rows));
}

Round Round::Shuffled(std::vector<int> rows, const RandomSource& random) {
    Shuffle(rows, random);
    return Round(std::move(rows));
}

int Round::currentRow() const {
    return finished() ? -1 : queue[position];
}

int Round::questionNumber() const {
    return static_cast<int>(std::min(position + 1, queue.size()));
}

int Round::questionCount() const {
    return static_cast<int>(queue.size());
}

Verdict Round::check(const Answer& answer) {
    if (finished() || currentChecked || !answer.complete()) {
        return Verdict::Refused;
    }
    currentChecked = true;
    const int row = queue[position];
    const bool missedBefore = std::find(missed.begin(), missed.end(), row) != missed.end();
    if (answer == RightAnswer(row)) {
        if (!missedBefore) {
            ++rightFirst;
        }
        return Verdict::Right;
    }
    if (!missedBefore) {
        missed.push_back(row);
    }
    queue.push_back(row);
    return Verdict::Wrong;
}

bool Round::checked() const {
    return currentChecked;
}

bool Round::next() {
    if (finished() || !currentChecked) {
        return false;
    }
    ++position;
    currentChecked = false;
    return true;
}

bool Round::finished() const {
    return position == queue.size();
}

int Round::firstTryRight() const {
    return rightFirst;
}

int Round::distinctCount() const {
    return distinct;
}

const std::vector<int>& Round::missedRows() const {
    return missed;
}

} // namespace practice
