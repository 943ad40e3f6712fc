#include "results/texts.h"

#include "outside_text/outside_text.h"
#include "practice/texts.h"

namespace results {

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

std::string TwiceText(std::string_view adverb) {
    return "Наречието „" + std::string(adverb) + "“ е в резултата два пъти.";
}

std::string NameSignText(std::string_view sign) {
    return "Името в резултата съдържа " + std::string(sign) + ".";
}

std::string AnswerText(bool right, std::string_view answers) {
    return std::string(right ? practice::RightMark : practice::ChosenMark) + " " +
           std::string(answers);
}

std::string MissedText(int pupils, int of) {
    return "Пропуснали: " + std::to_string(pupils) + " от " + std::to_string(of);
}

} // namespace results
