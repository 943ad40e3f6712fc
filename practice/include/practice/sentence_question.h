#pragma once

// One question of the sentence task: the pupil picks words of a sentence
// until the finding is checked, then names the groups of each of its
// adverbs in turn. It knows what is right of the finding and what has been
// answered; the round's verdict and the screen are the Session's.

#include "practice/practice.h"
#include "sentences/sentences.h"

#include <cstddef>
#include <span>
#include <vector>

namespace practice {

class SentenceQuestion {
public:
    // `sentence` indexes sentences::All().
    explicit SentenceQuestion(int sentence);

    // The sentence a row is asked through the time after `timesBefore`
    // askings: its sentences taken in turn; -1 for a row none holds.
    static int SentenceFor(int row, int timesBefore);

    int sentence() const { return index; }
    const std::vector<sentences::Word>& words() const { return sentenceWords; }
    const std::vector<bool>& picked() const { return picks; }
    // The words that are adverbs, in the sentence's order.
    const std::vector<int>& adverbWords() const { return adverbs; }

    // Before the finding's check; an index out of the sentence does nothing.
    void toggle(int word);
    // False, changing nothing, while nothing is picked.
    bool checkFinding();
    bool findingChecked() const { return found; }
    // The words picked are exactly the adverbs.
    bool findingRight() const;

    // After the finding's check: the adverb the groups ask (an index into
    // adverbWords()), whether its answer is in, and the answers so far.
    int asked() const { return askedAdverb; }
    int askedRow() const;
    bool askedChecked() const;
    const std::vector<Answer>& answers() const { return given; }
    // The asked adverb's answer, complete.
    void answer(const Answer& answer);
    // Another adverb is still to be asked after this one.
    bool anotherAdverb() const;
    void nextAdverb();
    // Every adverb's answer is in.
    bool answered() const;

    // For the round, once answered: the answer of `row`'s adverb, and
    // whether the rest (the finding, any other adverb) was right.
    const Answer& answerOf(int row) const;
    bool restRight(int row, Marking marking) const;

    // The pupil's state as whole numbers, and back onto a question of the
    // same sentence: false for numbers that state() did not give.
    std::vector<int> state() const;
    bool restore(std::span<const int> numbers);

private:
    // The lexicon row of an adverb of adverbWords(); the adverb of a row
    // (adverbWords().size() for a row the sentence does not hold).
    int rowOf(std::size_t adverb) const;
    std::size_t adverbOf(int row) const;

    int index;
    std::vector<sentences::Word> sentenceWords;
    std::vector<int> adverbs;
    std::vector<bool> picks;
    bool found = false;
    int askedAdverb = 0;
    std::vector<Answer> given;
};

} // namespace practice
