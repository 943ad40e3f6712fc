/*
 * Turns a lesson into a worksheet with its answer key, alone or as a pair of variants.
 * MakeWorksheet takes its rows from SheetRows and fills the adverbs and the key from them in one
 * loop. SheetRows shuffles with a generator seeded from the lesson's written form and the variant,
 * so the same lesson gives the same sheet again. A change to what Write returns, or to the seed
 * steps, changes the rows of shuffled sheets.
 */
#include "lesson/sheets.h"

#include "lexicon/lexicon.h"
#include "report/report.h"

#include <cstdint>
#include <span>

namespace lesson {

namespace {

std::string joined(std::span<const std::string_view> labels) {
    std::string text;
    for (const std::string_view label : labels) {
        if (!text.empty()) {
            text += " / ";
        }
        text += label;
    }
    return text;
}

// The key's cell: the row's own label, or every label the lesson accepts.
std::string keyCell(practice::Group group, int row, practice::Marking marking) {
    // With directionAsPlace set, "насам" in the meaning column gives "за посока / за място"; a
    // single accepted option is written bare, without "за".
    const auto labels = practice::OptionLabels(group);
    std::vector<std::string_view> accepted;
    for (const int option : practice::AcceptedOptions(group, row, marking)) {
        accepted.push_back(labels[static_cast<std::size_t>(option)]);
    }
    return accepted.size() == 1 ? std::string(accepted.front()) : EitherOptionText(accepted);
}

// Room for a name of two words, and for a class such as "6 б".
constexpr int NameWidthMm = 80;
constexpr int ClassWidthMm = 25;
constexpr std::array<int, SheetColumnCount> SharesPercent{6, 18, 25, 23, 28};

// FNV-1a over the lesson's file and the variant, then SplitMix64: plain
// integer steps, so the desktop and the page (another standard library)
// draw the same rows, where std::uniform_int_distribution would not.
std::uint64_t seedOf(const Lesson& lesson, Variant variant) {
    std::uint64_t hash = 14695981039346656037ull;
    // The variant goes in as one extra digit after the lesson's bytes, which is what sets A and B
    // on different seeds.
    const std::string bytes = Write(lesson) + static_cast<char>('0' + static_cast<int>(variant));
    for (const char byte : bytes) {
        // The cast keeps a byte of Cyrillic text within 128-255; a signed char would spread its
        // sign over the upper bits and give another hash.
        hash = (hash ^ static_cast<unsigned char>(byte)) * 1099511628211ull;
    }
    return hash;
}

practice::RandomSource seededSource(std::uint64_t seed) {
    // The state lives in the function object and moves on with each call, so a draw depends on how
    // many came before it. bound must not be 0, as it divides.
    return [state = seed](std::size_t bound) mutable {
        state += 0x9e3779b97f4a7c15ull;
        std::uint64_t mixed = state;
        mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9ull;
        mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111ebull;
        mixed ^= mixed >> 31;
        // The remainder is taken in 64 bits and narrowed afterwards, so a 32-bit size_t yields the
        // same index.
        return static_cast<std::size_t>(mixed % bound);
    };
}

std::string_view letterOf(Variant variant) {
    return variant == Variant::A ? "А" : "Б";
}

} // namespace

bool WorksheetBesidePractice(const Lesson& lesson) {
    return lesson.mode == practice::Mode::Exercise;
}

std::vector<int> SheetRows(const Lesson& lesson, Variant variant) {
    std::vector<int> rows = lesson.rows;
    // A count of 0 or less becomes 1 before the cast, which would turn a negative number into a
    // huge one.
    const auto count = static_cast<std::size_t>(std::max(lesson.questionCount, 1));
    const bool draws = lesson.mode == practice::Mode::Test && count < rows.size();
    if (variant == Variant::Only && !draws) {
        return rows;
    }
    // The whole list is shuffled before it is cut: a test of 5 questions from 12 rows keeps the
    // first 5 of the new order, while an exercise in variant A keeps all 12.
    practice::Shuffle(rows, seededSource(seedOf(lesson, variant)));
    if (draws) {
        rows.resize(count);
    }
    return rows;
}

Worksheet MakeWorksheet(const Lesson& lesson, Variant variant) {
    Worksheet sheet;
    sheet.title = lesson.title;
    sheet.task = TaskLine;
    if (variant != Variant::Only) {
        sheet.variant = VariantText(letterOf(variant));
    }
    sheet.pupilFields = {{std::string(NameField), NameWidthMm},
                         {std::string(ClassField), ClassWidthMm}};
    sheet.headings[0] = NumberColumn;
    sheet.headings[1] = AdverbColumn;
    sheet.sharesPercent = SharesPercent;
    for (const practice::Group group : practice::Groups) {
        const auto index = static_cast<std::size_t>(group);
        sheet.columns[index] = practice::GroupTitle(group);
        sheet.headings[2 + index] = sheet.columns[index];
        sheet.hints[index] = joined(practice::OptionLabels(group));
    }
    sheet.keyTitle = KeyTitleText(sheet.title, sheet.variant);
    const practice::Marking marking{.directionAsPlace = lesson.directionAsPlace};
    for (const int row : SheetRows(lesson, variant)) {
        // adverbs and key grow together, so the key's line i answers adverb i; at() throws for a
        // row outside the lexicon.
        sheet.adverbs.emplace_back(lexicon::Adverbs.at(static_cast<std::size_t>(row)).adverb);
        auto& line = sheet.key.emplace_back();
        for (const practice::Group group : practice::Groups) {
            line[static_cast<std::size_t>(group)] = keyCell(group, row, marking);
        }
    }
    return sheet;
}

std::vector<Worksheet> MakeWorksheets(const Lesson& lesson, bool twoVariants) {
    if (!twoVariants) {
        return {MakeWorksheet(lesson)};
    }
    return {MakeWorksheet(lesson, Variant::A), MakeWorksheet(lesson, Variant::B)};
}

} // namespace lesson
