/*
 * Answers a list box's questions from a vector of code texts alone, reporting no row as selected.
 */
#include "report/code_list.h"

namespace report {

CodeList::CodeList(std::vector<std::string> rows)
    : rows(std::move(rows)) {}

int CodeList::SelectedRow() const {
    return -1;
}

int CodeList::RowCount() const {
    return static_cast<int>(rows.size());
}

std::string CodeList::RowText(int row) const {
    return rows[static_cast<std::size_t>(row)];
}

} // namespace report
