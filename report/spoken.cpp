#include "report/spoken.h"

#include "label_for.h"
#include "report/report.h"

namespace report {

std::string SpokenKindAndMeaning(std::int16_t kindCode, std::int16_t meaningCode,
                                 std::int16_t proximityCode) {
    // The kind without the line's own name ("Вид: "): the listener has just
    // heard the adverb, and the kind is the answer.
    std::string spoken(LabelFor(KindLabels, kindCode));
    if (!spoken.empty()) {
        spoken += ", ";
    }
    spoken += "за";
    // The meaning line's words without its blanks at the ends: with neither
    // label the word "за" stands alone.
    const std::string_view meaning = LabelFor(MeaningLabels, meaningCode);
    const std::string_view proximity = LabelFor(ProximityLabels, proximityCode);
    if (!meaning.empty() || !proximity.empty()) {
        spoken += ' ';
        spoken += meaning;
    }
    if (!proximity.empty()) {
        spoken += " и за ";
        spoken += proximity;
    }
    return spoken;
}

} // namespace report
