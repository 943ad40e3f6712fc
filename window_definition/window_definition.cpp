/*
 * Builds the window's opening text: twelve fixed lines, then one listing the entries of
 * lexicon::Adverbs, so a change to the lexicon shows up here by itself. Each line, the last
 * included, ends in CR LF.
 */
#include "window_definition/window_definition.h"

#include "lexicon/lexicon.h"

#include <array>

namespace window_definition {

std::string InitialText() {
    // The size must match the entries: with one too few, the array is padded with an empty view,
    // which would print as an extra blank line.
    static constexpr std::array<std::string_view, 12> lines{
        "Наречието е самостойна, неизменяема част на речта, която посочва признак на действие, "
        "на предмет или на друг признак.",
        "Основните представители на наречията могат да се разглеждат разделени по 3 вида "
        "признаци:",
        "",
        " показателни, въпросителни, относителни, неопределителни, отрицателни и обобщителни;",
        " време, начин, място, количество, причина и посока;",
        " близост, отдалеченост и неутрално.",
        "",
        "Да се реализира проект, който осъществява междупредметна връзка  БЕЛ и Информатика.",
        "Тема на проекта: БЕЛ - наречие, видове.",
        "Проектът да съдържа списък от наречия и вида на всяко от посочените наречия.",
        "При събитие On-Click да се извежда, в отделно текстово поле, избраното наречие и неговия "
        "вид.",
        "Прочетете допълнително материал за наречие.",
    };
    std::string text;
    for (const std::string_view line : lines) {
        text.append(line).append("\r\n");
    }
    // The last line names the adverbs of the list, in the list's order.
    text += "В проекта са използвани следните наречия:  ";
    for (const lexicon::AdverbEntry& entry : lexicon::Adverbs) {
        // Compares addresses, not words, so only the first entry goes without a comma, even if an
        // adverb occurs twice.
        if (&entry != &lexicon::Adverbs.front()) {
            text += ", ";
        }
        text += entry.adverb;
    }
    text += "\r\n";
    return text;
}

} // namespace window_definition
