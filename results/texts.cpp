/*
 * Builds the Bulgarian messages and lines about results. Words, answers, titles, places and
 * sources go through outside_text::Quoted before they join a sentence; adverbs, signs, labels and
 * ready lines are put in as given, so callers must pass those fit to show.
 */
#include "results/texts.h"

#include "outside_text/outside_text.h"
#include "practice/texts.h"

namespace results {

// The version is 64 bits wide, so a very large number read from a result is still shown in full.
std::string NewerVersionText(std::int64_t version, int latestRead) {
    return "Резултатът е от по-нова версия на програмата (формат " + std::to_string(version) +
           ", а тази чете до формат " + std::to_string(latestRead) + "): обновете програмата.";
}

std::string UnknownAdverbText(std::string_view word) {
    return "Непознато наречие „" + outside_text::Quoted(word) + "“ в резултата.";
}

std::string UnknownAnswerText(std::string_view answer) {
    return "Непознат отговор „" + outside_text::Quoted(answer) + "“ в резултата.";
}

// Check passes the lexicon's own spelling here, so the adverb needs no Quoted.
std::string TwiceText(std::string_view adverb) {
    return "Наречието „" + std::string(adverb) + "“ е в резултата два пъти.";
}

std::string NameSignText(std::string_view sign) {
    return "Името в резултата съдържа " + std::string(sign) + ".";
}

// Only the mark in front depends on right; the answers follow it unchanged.
std::string AnswerText(bool right, std::string_view answers) {
    return std::string(right ? practice::RightMark : practice::ChosenMark) + " " +
           std::string(answers);
}

std::string LessonLineText(std::string_view title) {
    return "Урок: „" + outside_text::Quoted(title) + "“.";
}

std::string CountsText(std::size_t rows, std::size_t apart) {
    return "Резултати: " + std::to_string(rows) + ", отделени: " + std::to_string(apart) + ".";
}

std::string TableSavedText(std::string_view place) {
    return "Таблицата е записана в „" + outside_text::Quoted(place) + "“.";
}

std::string CodeSourceText(std::size_t number) {
    return "код " + std::to_string(number);
}

std::string MissLineText(std::string_view label, int pupils, std::size_t of) {
    return std::string(label) + ": пропуснали " + std::to_string(pupils) + " от " +
           std::to_string(of);
}

// Only the source is quoted; the line is expected to be a finished text.
std::string ApartLineText(std::string_view source, std::string_view line) {
    return outside_text::Quoted(source) + ": " + std::string(line);
}

} // namespace results
