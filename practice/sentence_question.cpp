/*
 * Holds one question of the sentence task: the adverbs of a sentence are first picked out and then
 * answered one after another. Picks may change until checkFinding() sets found; from then on
 * answer() and nextAdverb() take turns, so given holds askedAdverb answers or one more. A word
 * counts as an adverb when its row is 0 or more, and adverbs keeps the positions of those words,
 * in step with given. state() and restore() carry this progress to and from a flat list of
 * numbers.
 */
#include "practice/sentence_question.h"

#include <algorithm>
#include <cstddef>

namespace practice {

namespace {

bool isFlag(int number) {
    return number == 0 || number == 1;
}

} // namespace

SentenceQuestion::SentenceQuestion(int sentence)
    : index(sentence)
    , sentenceWords(sentences::Words(sentences::All()[static_cast<std::size_t>(sentence)]))
    , picks(sentenceWords.size(), false) {
    for (std::size_t word = 0; word < sentenceWords.size(); ++word) {
        if (sentenceWords[word].row >= 0) {
            adverbs.push_back(static_cast<int>(word));
        }
    }
}

// Repeated askings walk through the row's sentences and wrap around: with 3 sentences, timesBefore
// 4 gives 4 % 3 = 1, the second one. The -1 for a row without sentences must not reach the
// constructor, which uses its argument as an index.
int SentenceQuestion::SentenceFor(int row, int timesBefore) {
    const std::vector<int> holding = sentences::SentencesOf(row);
    if (holding.empty()) {
        return -1;
    }
    return holding[static_cast<std::size_t>(timesBefore) % holding.size()];
}

void SentenceQuestion::toggle(int word) {
    if (found || word < 0 || word >= std::ssize(picks)) {
        return;
    }
    picks[static_cast<std::size_t>(word)] = !picks[static_cast<std::size_t>(word)];
}

bool SentenceQuestion::checkFinding() {
    // With nothing picked found stays false and the pupil can go on picking. A second check
    // changes nothing.
    if (found || std::find(picks.begin(), picks.end(), true) == picks.end()) {
        return false;
    }
    found = true;
    return true;
}

// The picks must match exactly: an adverb left out counts against the pupil just as a wrong word
// does.
bool SentenceQuestion::findingRight() const {
    for (std::size_t word = 0; word < picks.size(); ++word) {
        if (picks[word] != (sentenceWords[word].row >= 0)) {
            return false;
        }
    }
    return true;
}

int SentenceQuestion::askedRow() const {
    return rowOf(static_cast<std::size_t>(askedAdverb));
}

bool SentenceQuestion::askedChecked() const {
    return std::ssize(given) == askedAdverb + 1;
}

void SentenceQuestion::answer(const Answer& answer) {
    if (found && !askedChecked()) {
        given.push_back(answer);
    }
}

bool SentenceQuestion::anotherAdverb() const {
    return askedAdverb + 1 < std::ssize(adverbs);
}

void SentenceQuestion::nextAdverb() {
    if (askedChecked() && anotherAdverb()) {
        ++askedAdverb;
    }
}

bool SentenceQuestion::answered() const {
    return given.size() == adverbs.size();
}

int SentenceQuestion::rowOf(std::size_t adverb) const {
    return sentenceWords[static_cast<std::size_t>(adverbs[adverb])].row;
}

// The result is adverbs.size() when no adverb has this row. answerOf() then throws through at(),
// and restRight() leaves no answer out.
std::size_t SentenceQuestion::adverbOf(int row) const {
    std::size_t adverb = 0;
    while (adverb < adverbs.size() && rowOf(adverb) != row) {
        ++adverb;
    }
    return adverb;
}

const Answer& SentenceQuestion::answerOf(int row) const {
    return given.at(adverbOf(row));
}

bool SentenceQuestion::restRight(int row, Marking marking) const {
    if (!findingRight()) {
        return false;
    }
    // The row's own groups are judged by the caller. Only answers already in given are looked at,
    // so the verdict covers the whole sentence once answered() is true.
    const std::size_t own = adverbOf(row);
    for (std::size_t adverb = 0; adverb < given.size(); ++adverb) {
        if (adverb != own && !IsRight(given[adverb], rowOf(adverb), marking)) {
            return false;
        }
    }
    return true;
}

// The finding's check, the adverb asked, the picks and the answers, each
// list after its length.
std::vector<int> SentenceQuestion::state() const {
    // Three words with the second picked, the finding checked and no answer yet give 1 0 3 0 1 0
    // 0.
    std::vector<int> numbers{found ? 1 : 0, askedAdverb, static_cast<int>(picks.size())};
    for (const bool pick : picks) {
        numbers.push_back(pick ? 1 : 0);
    }
    numbers.push_back(static_cast<int>(given.size()));
    for (const Answer& each : given) {
        numbers.insert(numbers.end(), {each.kind, each.meaning, each.proximity});
    }
    return numbers;
}

bool SentenceQuestion::restore(std::span<const int> numbers) {
    const std::size_t wordCount = picks.size();
    // The 4 are the flag, the adverb asked and the two lengths; from this size on, the picks and
    // rest[0] can be read.
    if (numbers.size() < 4 + wordCount || !isFlag(numbers[0]) ||
        numbers[2] != static_cast<int>(wordCount)) {
        return false;
    }
    const bool checked = numbers[0] == 1;
    const int asked = numbers[1];
    std::vector<bool> restored(wordCount);
    for (std::size_t word = 0; word < wordCount; ++word) {
        if (!isFlag(numbers[3 + word])) {
            return false;
        }
        restored[word] = numbers[3 + word] == 1;
    }
    const std::span<const int> rest = numbers.subspan(3 + wordCount);
    const int answerCount = rest[0];
    // Answers come after the finding, one per adverb up to the one asked.
    if (asked < 0 || asked >= std::ssize(adverbs) || answerCount < 0 ||
        rest.size() != 1 + 3 * static_cast<std::size_t>(answerCount) ||
        (answerCount != asked && answerCount != asked + 1) ||
        (!checked && (asked != 0 || answerCount != 0)) ||
        (checked && std::find(restored.begin(), restored.end(), true) == restored.end())) {
        return false;
    }
    std::vector<Answer> answers;
    for (int each = 0; each < answerCount; ++each) {
        const std::size_t at = 1 + 3 * static_cast<std::size_t>(each);
        const Answer answer{rest[at], rest[at + 1], rest[at + 2]};
        if (!answer.complete()) {
            return false;
        }
        answers.push_back(answer);
    }
    // Members are assigned after the last test, so a refused list leaves the question as it was.
    picks = std::move(restored);
    found = checked;
    askedAdverb = asked;
    given = std::move(answers);
    return true;
}

} // namespace practice
