/*
 * Holds the table of adverbs and finds rows in it. A row is known by its position in Adverbs, so
 * moving or inserting an entry changes the numbers that RowOf returns. RowOfWritten first makes
 * the word small with smallLetters, then maps the short and long forms of "тук(а)" to one entry
 * and leaves the rest to RowOf's exact comparison.
 */
#include "lexicon/lexicon.h"

#include <stdexcept>

namespace lexicon {

namespace {

// A word with Cyrillic and Latin capitals as small letters. (Two-byte UTF-8:
// U+0400-U+040F become U+0450-U+045F, U+0410-U+042F become U+0430-U+044F.)
std::string smallLetters(std::string_view word) {
    // The text is changed in place: each two-byte letter is replaced by another of two bytes, so
    // the length stays the same.
    std::string small(word);
    for (std::size_t at = 0; at < small.size(); ++at) {
        // Read as unsigned, since a signed char would be negative here and never equal 0xd0.
        auto& byte = reinterpret_cast<unsigned char&>(small[at]);
        if (byte >= 'A' && byte <= 'Z') {
            byte = static_cast<unsigned char>(byte - 'A' + 'a');
        } else if (byte == 0xd0 && at + 1 < small.size()) {
            auto& next = reinterpret_cast<unsigned char&>(small[at + 1]);
            if (next >= 0x80 && next <= 0x8f) {
                byte = 0xd1;
                next = static_cast<unsigned char>(next + 0x10);
            } else if (next >= 0x90 && next <= 0x9f) {
                next = static_cast<unsigned char>(next + 0x20);
            } else if (next >= 0xa0 && next <= 0xaf) {
                // The small letters from U+0440 on have the lead byte 0xd1, so both bytes change:
                // "Т" is d0 a2 and becomes d1 82.
                byte = 0xd1;
                next = static_cast<unsigned char>(next - 0x20);
            }
            // The second byte belongs to the letter just handled, so the loop steps over it.
            ++at;
        }
    }
    return small;
}

} // namespace

// clang-format off
const std::array<AdverbEntry, RowCount> Adverbs{{
    {"всякак",    5, 1, 2},
    {"всякога",   5, 0, 2},
    {"всяколко",  5, 3, 2},
    {"всякъде",   5, 2, 2},
    {"затова",    0, 4, 2},
    {"защо",      1, 4, 2},
    {"защото",    2, 4, 2},
    {"иначе",     0, 1, 1},
    {"как",       1, 1, 2},
    {"както",     2, 1, 2},
    {"кога",      1, 0, 2},
    {"когато",    2, 0, 2},
    {"колко",     1, 3, 2},
    {"колкото",   2, 3, 2},
    {"къде",      1, 2, 2},
    {"където",    2, 2, 2},
    {"навсякъде", 5, 5, 2},
    {"накъде",    1, 5, 2},
    {"наникъде",  4, 5, 2},
    {"нанякъде",  3, 5, 2},
    {"насам",     0, 5, 0},
    {"натам",     0, 5, 1},
    {"никак",     4, 1, 2},
    {"никога",    4, 0, 2},
    {"николко",   4, 3, 2},
    {"никъде",    4, 2, 2},
    {"някак",     3, 1, 2},
    {"някога",    3, 0, 2},
    {"няколко",   3, 3, 2},
    {"някъде",    3, 2, 2},
    {"откъдето",  2, 5, 2},
    {"сега",      0, 0, 0},
    {"така",      0, 1, 0},
    {"там",       0, 2, 1},
    {"тогава",    0, 0, 1},
    {"толкова",   0, 3, 2},
    {"тук(а)",    0, 2, 0},
}};
// clang-format on

std::vector<std::string> ColumnTexts(int member) {
    // Checked before the loop, so default below can stand for column 3 alone.
    if (member < 0 || member >= ColumnCount) {
        throw std::out_of_range("lexicon has no column " + std::to_string(member));
    }
    std::vector<std::string> texts;
    texts.reserve(RowCount);
    for (const AdverbEntry& entry : Adverbs) {
        switch (member) {
        case 0:
            texts.emplace_back(entry.adverb);
            break;
        case 1:
            texts.push_back(std::to_string(entry.kindCode));
            break;
        case 2:
            texts.push_back(std::to_string(entry.meaningCode));
            break;
        default:
            texts.push_back(std::to_string(entry.proximityCode));
            break;
        }
    }
    return texts;
}

int RowOf(std::string_view word) {
    for (std::size_t row = 0; row < Adverbs.size(); ++row) {
        if (Adverbs[row].adverb == word) {
            return static_cast<int>(row);
        }
    }
    return -1;
}

int RowOfWritten(std::string_view word) {
    // Case goes first, so "ТУКА" becomes "тука" and finds row 36. Spaces are not removed: " тук"
    // gives -1.
    const std::string small = smallLetters(word);
    // The list shows one word for both.
    if (small == "тук" || small == "тука") {
        return RowOf("тук(а)");
    }
    return RowOf(small);
}

} // namespace lexicon
