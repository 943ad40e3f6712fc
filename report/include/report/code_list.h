#pragma once

// A code list, List1(1..3): one code column of the lexicon, row for row.
// Nobody sees, clicks or reaches it, so it is no widget: it costs nothing to
// build, and a screen reader finds nothing hidden in the window.

#include "report/report.h"

#include <string>
#include <vector>

namespace report {

class CodeList final : public ListBox {
public:
    explicit CodeList(std::vector<std::string> rows);

    // A code list keeps no selection.
    int SelectedRow() const override;
    int RowCount() const override;
    std::string RowText(int row) const override;

private:
    std::vector<std::string> rows;
};

} // namespace report
