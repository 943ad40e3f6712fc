/*
 * Splits a sentence's marked text at spaces into words and ties bracketed ones to lexicon rows.
 * Words drops the marks from the text it keeps, but looks up what stood between the square
 * brackets through RowOfWord. SentencesOf goes the other way, from a row to sentence indexes, by
 * running Words over all sentences on each call.
 */
#include "lexicon/lexicon.h"
#include "sentences/sentences.h"

#include <array>

namespace sentences {

namespace {

// What may stand before or after a word in running text; the word itself
// is what is left.
constexpr std::array<std::string_view, 20> Punctuation{",", ".", "!", "?", ":", ";", "\"",
                                                       "'", "(", ")", "„", "“", "”", "«",
                                                       "»", "…", "–", "—", "-", "‘"};

// The length of the punctuation `text` starts with (atEnd: ends with), or 0.
std::size_t punctuationAt(std::string_view text, bool atEnd) {
    for (const std::string_view sign : Punctuation) {
        if (atEnd ? text.ends_with(sign) : text.starts_with(sign)) {
            return sign.size();
        }
    }
    return 0;
}

std::string_view withoutPunctuation(std::string_view word) {
    // Strips one sign per pass, so "(там)," ends as "там"; signs inside a word stay, and pure
    // punctuation becomes empty.
    while (const std::size_t size = punctuationAt(word, false)) {
        word.remove_prefix(size);
    }
    while (const std::size_t size = punctuationAt(word, true)) {
        word.remove_suffix(size);
    }
    return word;
}

bool isMark(char sign) {
    return sign == '[' || sign == ']' || sign == '{' || sign == '}';
}

std::string withoutMarks(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    // Going byte by byte is fine for Cyrillic: in UTF-8 no byte of a multi-byte letter equals an
    // ASCII mark.
    for (const char sign : text) {
        if (!isMark(sign)) {
            plain += sign;
        }
    }
    return plain;
}

} // namespace

std::vector<Word> Words(const Sentence& sentence) {
    std::vector<Word> words;
    std::string_view rest = sentence.marked;
    while (!rest.empty()) {
        const std::size_t space = rest.find(' ');
        const std::string_view piece = rest.substr(0, space);
        // After the last word there is no space; npos + 1 would wrap to 0 and the loop would never
        // end.
        rest.remove_prefix(space == std::string_view::npos ? rest.size() : space + 1);
        if (piece.empty()) {
            continue;
        }
        Word word{withoutMarks(piece)};
        // Only a word in square brackets is an adverb here.
        if (const std::size_t open = piece.find('['); open != std::string_view::npos) {
            // For "[там]," open is 0 and close is 7, as each letter takes two bytes, so the six
            // between are looked up.
            const std::size_t close = piece.find(']', open);
            word.row = RowOfWord(piece.substr(open + 1, close - open - 1));
        }
        words.push_back(std::move(word));
    }
    return words;
}

std::string Text(const Sentence& sentence) {
    return withoutMarks(sentence.marked);
}

std::vector<int> SentencesOf(int row) {
    std::vector<int> found;
    const std::span<const Sentence> all = All();
    for (std::size_t index = 0; index < all.size(); ++index) {
        for (const Word& word : Words(all[index])) {
            // A negative row finds nothing, though RowOfWord gives -1 for bare punctuation.
            if (word.row == row && row >= 0) {
                found.push_back(static_cast<int>(index));
                // A sentence with the adverb twice is listed once.
                break;
            }
        }
    }
    return found;
}

int RowOfWord(std::string_view word) {
    const std::string_view bare = withoutPunctuation(word);
    return bare.empty() ? -1 : lexicon::RowOfWritten(bare);
}

} // namespace sentences
