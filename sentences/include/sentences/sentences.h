#pragma once

// The program's own sentences, in which a pupil finds the adverb before
// naming its kind and meaning. Each is written with its lexicon words
// marked: an adverb as "[тук]", a lexicon word that is another part of
// speech there as "{колко}", with the reason in `why`. A sentence holds no
// lexicon word unmarked, so whatever the pupil picks, the right words are
// known. Splitting into words and matching a word to the lexicon (capitals,
// punctuation, "тук" and "тука" for "тук(а)") are done here once, for every
// face. No Qt.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace sentences {

struct Sentence {
    // UTF-8, with the marks.
    std::string_view marked;
    // Why a word in braces is no adverb here; empty when there is none.
    std::string_view why;
};

// Every sentence, grouped by the first adverb each holds, in the lexicon's
// order.
std::span<const Sentence> All();

// A lexicon adverb no sentence asks, and why: the sentence task leaves it
// to the word task.
struct LeftOut {
    std::string_view adverb; // as the lexicon writes it
    std::string_view why;    // in Bulgarian, for a teacher
};
std::span<const LeftOut> LeftOutAdverbs();

// A sentence's word as the pupil sees it: its text with the punctuation
// around it ("Там,", "„Тук"), and the lexicon row of the adverb it is here,
// or -1 (a word in braces too).
struct Word {
    std::string text;
    int row = -1;
    friend bool operator==(const Word&, const Word&) = default;
};

// The sentence split at its spaces, the marks taken out.
std::vector<Word> Words(const Sentence& sentence);
// The sentence as it is read, the marks taken out.
std::string Text(const Sentence& sentence);

// The indexes into All() of the sentences that hold the row's adverb, in
// order; empty for a row no sentence asks.
std::vector<int> SentencesOf(int row);

// The lexicon row a word of running text is, its punctuation and capitals
// aside ("Тука," is "тук(а)"); -1 for any other word.
int RowOfWord(std::string_view word);

} // namespace sentences
