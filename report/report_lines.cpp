/*
 * Holds the report's label tables and writes its kind and meaning lines into the output box piece
 * by piece. Each piece goes through Append, which adds to whatever the box holds, so the order of
 * calls is the order of the text.
 */
#include "label_for.h"
#include "report/report.h"

namespace report {

// A code is a position in this table, so reordering the labels changes what existing codes mean.
const std::array<std::string_view, 6> KindLabels{
    "показателно", "въпросително", "относително", "неопределително", "отрицателно", "обобщително",
};

const std::array<std::string_view, 6> MeaningLabels{
    "време", "начин", "място", "количество", "причина", "посока",
};

const std::array<std::string_view, 2> ProximityLabels{"близост", "отдалеченост"};

void AdverbReport::Append(std::string_view piece) {
    TextBox& box = Text1[0];
    std::string text = box.Text();
    text += piece;
    box.SetText(std::move(text));
}

void AdverbReport::AppendKind(const std::int16_t& kindCode) {
    std::string line = "Вид: ";
    line += LabelFor(KindLabels, kindCode);
    line += LineBreak;
    Append(line);
}

// Leaves the line open for AppendProximity, which ends it: codes 5 and 0 together give " за посока
// и за близост".
void AdverbReport::AppendMeaning(const std::int16_t& meaningCode) {
    std::string piece = " за ";
    piece += LabelFor(MeaningLabels, meaningCode);
    Append(piece);
}

void AdverbReport::AppendProximity(const std::int16_t& proximityCode) {
    // A code without a label adds no phrase, only the line's end.
    const std::string_view label = LabelFor(ProximityLabels, proximityCode);
    if (!label.empty()) {
        std::string phrase = " и за ";
        phrase += label;
        Append(phrase);
    }
    Append(LineBreak);
}

} // namespace report
