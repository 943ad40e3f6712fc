#pragma once

// The 37 adverbs the program teaches, each with its three classification
// codes. The window fills its four lists from these columns; nothing else
// in the program holds a copy of the rows.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lexicon {

struct AdverbEntry {
    std::string_view adverb; // UTF-8
    std::int16_t kindCode;
    std::int16_t meaningCode;
    std::int16_t proximityCode;
};

inline constexpr std::size_t RowCount = 37;

// In Bulgarian alphabetical order, which is also the order the list shows.
extern const std::array<AdverbEntry, RowCount> Adverbs;

// The four columns, one per list of the window, by member index:
// 0 adverbs, 1 kind codes, 2 meaning codes, 3 proximity codes.
// Codes are written as one decimal digit each.
inline constexpr int ColumnCount = 4;
std::vector<std::string> ColumnTexts(int member);

// The row whose word is exactly `word` ("тук(а)" as the list shows it), or -1.
int RowOf(std::string_view word);
// The row of a word as a person writes it, the word alone: in capitals or
// not, and "тук", "тука" or "тук(а)" for "тук(а)"; -1 for any other word. A typed
// lesson and a sentence's words both match the lexicon through this one rule.
int RowOfWritten(std::string_view word);

} // namespace lexicon
