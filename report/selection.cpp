#include "report/report.h"

namespace report {

AdverbReport::AdverbReport(List1Array lists, Text1Array texts)
    : List1(lists)
    , Text1(texts) {}

std::int16_t AdverbReport::CodeAt(int member, int row) const {
    const ListBox& codes = List1[static_cast<std::size_t>(member)];
    if (row < 0 || row >= codes.RowCount()) {
        return UnreadableCode;
    }
    return CodeFromText(codes.RowText(row));
}

void AdverbReport::List1_Click(std::int16_t Index) {
    Text1[0].get().SetText({});

    // The adverb list's selection names the row in every list, whichever
    // list raised the click.
    const ListBox& adverbs = List1[0];
    const int row = adverbs.SelectedRow();
    if (row < 0 || row >= adverbs.RowCount()) {
        return;
    }

    std::string line = "Наречие: ";
    line += adverbs.RowText(row);
    line += LineBreak;
    Append(line);

    if (Index != 0) {
        return;
    }

    // Each code is read just before the procedure that takes it.
    const std::int16_t kindCode = CodeAt(1, row);
    AppendKind(kindCode);
    const std::int16_t meaningCode = CodeAt(2, row);
    AppendMeaning(meaningCode);
    const std::int16_t proximityCode = CodeAt(3, row);
    AppendProximity(proximityCode);
}

} // namespace report
