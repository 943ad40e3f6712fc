/*
 * Plays a round of questions over one queue of lexicon rows, and turns a round into whole numbers
 * and back. The queue opens with the distinct rows; where mistakes are repeated, a wrong answer
 * appends its row, so a single position walks through first tries and repeats alike. Control
 * alternates between check(), which takes one complete answer and locks the question, and next(),
 * which moves on until the position reaches the queue's end. state() writes these fields out, and
 * FromState() tests them against one another before it builds a round.
 */
#include "lexicon_row.h"
#include "practice/practice.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <stdexcept>
#include <utility>

namespace practice {

// A Fisher-Yates shuffle: each step swaps the last open place with one drawn from 0 to last - 1.
// It stops at one open place, so the source is never asked for a bound of 0, and an empty list is
// left alone.
void Shuffle(std::vector<int>& rows, const RandomSource& random) {
    for (std::size_t last = rows.size(); last > 1; --last) {
        std::swap(rows[last - 1], rows[random(last)]);
    }
}

namespace {

std::vector<int> checkedRows(std::vector<int> rows) {
    if (rows.empty()) {
        throw std::invalid_argument("a round needs at least one row");
    }
    std::vector<bool> seen(lexicon::RowCount, false);
    for (const int row : rows) {
        // Must come before the lookup in `seen`, which has room for the lexicon's rows only.
        RequireRow(row);
        if (seen[static_cast<std::size_t>(row)]) {
            throw std::invalid_argument("row " + std::to_string(row) + " is twice in the round");
        }
        seen[static_cast<std::size_t>(row)] = true;
    }
    return rows;
}

} // namespace

// The distinct count is read from the queue, as `rows` has been moved from by then. It stays fixed
// while the queue grows, and so marks where the repeats begin.
Round::Round(std::vector<int> rows, bool repeatMistakes, Marking marking)
    : queue(checkedRows(std::move(rows)))
    , repeating(repeatMistakes)
    , marking(marking)
    , distinct(static_cast<int>(queue.size())) {}

Round Round::Shuffled(std::vector<int> rows, const RandomSource& random, Marking marking) {
    Shuffle(rows, random);
    return Round(std::move(rows), true, marking);
}

int Round::currentRow() const {
    return finished() ? -1 : queue[position];
}

int Round::questionNumber() const {
    // Capped for the finished round: after the last of 10 questions position is 10, and the number
    // stays 10 instead of 11.
    return static_cast<int>(std::min(position + 1, queue.size()));
}

int Round::questionCount() const {
    return static_cast<int>(queue.size());
}

int Round::timesAskedBefore() const {
    if (finished()) {
        return 0;
    }
    const auto asked = queue.begin() + static_cast<std::ptrdiff_t>(position);
    // Counts the current row among the questions before it: with the queue 5, 9, 5 it gives 1 at
    // position 2.
    return static_cast<int>(std::count(queue.begin(), asked, *asked));
}

Verdict Round::check(const Answer& answer) {
    return check(answer, true);
}

// `restRight` false makes the answer wrong even where its groups are right. For rows 5 and 9 with
// repeats, a mistake on 5 makes the queue 5, 9, 5 and `missed` 5; 9 answered right counts as a
// first-try success, while 5 answered right at its repeat does not, being in `missed` already. A
// refused call changes nothing.
Verdict Round::check(const Answer& answer, bool restRight) {
    if (finished() || currentChecked || !answer.complete()) {
        return Verdict::Refused;
    }
    currentChecked = true;
    const int row = queue[position];
    const bool missedBefore = std::find(missed.begin(), missed.end(), row) != missed.end();
    if (position < static_cast<std::size_t>(distinct)) {
        tries.push_back({row, answer});
    }
    if (restRight && IsRight(answer, row, marking)) {
        if (!missedBefore) {
            ++rightFirst;
        }
        return Verdict::Right;
    }
    if (!missedBefore) {
        missed.push_back(row);
    }
    // Appended before next() can run, so a mistake on the last question keeps the round from
    // finishing.
    if (repeating) {
        queue.push_back(row);
    }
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

// A view into the queue: a later check() may append to it and move its storage, so the span should
// not be kept across one.
std::span<const int> Round::rows() const {
    return std::span<const int>(queue).first(static_cast<std::size_t>(distinct));
}

bool Round::repeatsMistakes() const {
    return repeating;
}

const std::vector<Round::FirstTry>& Round::firstTries() const {
    return tries;
}

// The queue first, then the position and the flags, the counts, the missed
// rows and the first tries, each list after its length.
std::vector<int> Round::state() const {
    // A new repeating round of rows 4 and 7 gives 2, 4, 7, then 0, 0, 1, 2, 0, 0 and a last 0 for
    // no tries. The marking is not written, so FromState() has to be given it again. FromState()
    // reads in this same order; change both together.
    std::vector<int> numbers{static_cast<int>(queue.size())};
    numbers.insert(numbers.end(), queue.begin(), queue.end());
    numbers.insert(numbers.end(),
                   {static_cast<int>(position), currentChecked ? 1 : 0, repeating ? 1 : 0, distinct,
                    rightFirst, static_cast<int>(missed.size())});
    numbers.insert(numbers.end(), missed.begin(), missed.end());
    numbers.push_back(static_cast<int>(tries.size()));
    for (const FirstTry& first : tries) {
        numbers.insert(numbers.end(), {first.row, first.answer.kind, first.answer.meaning,
                                       first.answer.proximity});
    }
    return numbers;
}

namespace {

// Reads the numbers of Round::state() in order; false once they run out.
class Numbers {
public:
    explicit Numbers(std::span<const int> numbers)
        : rest(numbers) {}
    bool take(int& into) {
        if (rest.empty()) {
            return false;
        }
        into = rest.front();
        rest = rest.subspan(1);
        return true;
    }
    bool takeList(std::vector<int>& into, std::size_t limit) {
        int size = 0;
        // The size is tested before the resize, so a negative or oversized one never reaches the
        // allocation.
        if (!take(size) || size < 0 || static_cast<std::size_t>(size) > limit) {
            return false;
        }
        into.resize(static_cast<std::size_t>(size));
        for (int& each : into) {
            if (!take(each)) {
                return false;
            }
        }
        return true;
    }
    bool done() const { return rest.empty(); }

private:
    std::span<const int> rest;
};

} // namespace

std::optional<Round> Round::FromState(std::span<const int> numbers, Marking marking,
                                      bool moreAsked) {
    Numbers in(numbers);
    // A row is asked at most once and then once again after each of its
    // mistakes, and no question can be missed more often than asked.
    constexpr std::size_t MostQuestions = 1'000'000;
    std::vector<int> queue;
    int position = 0;
    int checked = 0;
    int repeating = 0;
    int distinct = 0;
    int rightFirst = 0;
    std::vector<int> missed;
    if (!in.takeList(queue, MostQuestions) || !in.take(position) || !in.take(checked) ||
        !in.take(repeating) || !in.take(distinct) || !in.take(rightFirst) ||
        !in.takeList(missed, lexicon::RowCount)) {
        return std::nullopt;
    }
    int tryCount = 0;
    if (!in.take(tryCount) || tryCount < 0 || tryCount > distinct) {
        return std::nullopt;
    }
    std::vector<FirstTry> firsts(static_cast<std::size_t>(tryCount));
    for (FirstTry& first : firsts) {
        if (!in.take(first.row) || !in.take(first.answer.kind) || !in.take(first.answer.meaning) ||
            !in.take(first.answer.proximity) || !IsRow(first.row) || !first.answer.complete()) {
            return std::nullopt;
        }
    }
    const auto size = static_cast<int>(queue.size());
    // Numbers left over are refused as well. A checked question at position == size is impossible,
    // since a finished round has no current question.
    if (!in.done() || distinct < 1 || distinct > size || position < 0 || position > size ||
        (checked != 0 && checked != 1) || (repeating != 0 && repeating != 1) ||
        (checked == 1 && position == size) || rightFirst < 0 || rightFirst > distinct ||
        static_cast<int>(missed.size()) > distinct) {
        return std::nullopt;
    }
    // The first tries are those of the rows asked so far, in order; the
    // rows missed are those whose first try was wrong (where more was asked,
    // those whose groups were wrong and maybe others), and the others were
    // right at the first try.
    const auto asked = std::min(position + checked, distinct);
    if (tryCount != asked) {
        return std::nullopt;
    }
    std::vector<int> wrongFirst;
    for (std::size_t index = 0; index < firsts.size(); ++index) {
        const FirstTry& first = firsts[index];
        if (first.row != queue[index]) {
            return std::nullopt;
        }
        // With `moreAsked`, a row listed as missed is believed even if its groups were right,
        // because the rest of the question may have been wrong. Otherwise the groups alone decide.
        const bool missedToo =
            moreAsked && std::find(missed.begin(), missed.end(), first.row) != missed.end();
        if (missedToo || !IsRight(first.answer, first.row, marking)) {
            wrongFirst.push_back(first.row);
        }
    }
    // The order counts too: check() adds to `missed` during the first tries, so it follows the
    // queue's order.
    if (wrongFirst != missed || rightFirst != tryCount - static_cast<int>(missed.size())) {
        return std::nullopt;
    }
    // A repeat is of a row missed, and a round that repeats its mistakes has
    // one for every row missed; one that does not has none.
    const auto repeats = std::span<const int>(queue).subspan(static_cast<std::size_t>(distinct));
    const auto isIn = [](std::span<const int> rows) {
        return [rows](int row) {
            return std::find(rows.begin(), rows.end(), row) != rows.end();
        };
    };
    if (!std::all_of(repeats.begin(), repeats.end(), isIn(missed)) ||
        (repeating == 1 ? !std::all_of(missed.begin(), missed.end(), isIn(repeats))
                        : !repeats.empty())) {
        return std::nullopt;
    }
    std::vector<int> distinctRows(queue.begin(), queue.begin() + distinct);
    std::optional<Round> round;
    try {
        // The constructor refuses rows out of range or given twice; its exception becomes an empty
        // result here.
        round.emplace(std::move(distinctRows), repeating == 1, marking);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    // The repeats are rows of the round, and so are the missed ones.
    const auto inRound = [&round](int row) {
        return std::find(round->queue.begin(), round->queue.end(), row) != round->queue.end();
    };
    // This has to run while the new round's queue still holds the distinct rows alone; after the
    // assignment below, the queue would be compared with itself.
    if (!std::all_of(queue.begin(), queue.end(), inRound) ||
        !std::all_of(missed.begin(), missed.end(), inRound)) {
        return std::nullopt;
    }
    round->queue = std::move(queue);
    round->position = static_cast<std::size_t>(position);
    round->currentChecked = checked == 1;
    round->rightFirst = rightFirst;
    round->missed = std::move(missed);
    round->tries = std::move(firsts);
    return round;
}

} // namespace practice
