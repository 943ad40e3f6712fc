#include "lexicon_row.h"
#include "practice/practice.h"
#include "report/code_list.h"

namespace practice {

namespace {

// The adverb list with one row selected, as the window's list is when the
// pupil has clicked that row.
class SelectedAdverb final : public report::ListBox {
public:
    SelectedAdverb(const std::vector<std::string>& rows, int row)
        : rows(rows)
        , row(row) {}

    int SelectedRow() const override { return row; }
    int RowCount() const override { return static_cast<int>(rows.size()); }
    std::string RowText(int index) const override { return rows[static_cast<std::size_t>(index)]; }

private:
    const std::vector<std::string>& rows;
    int row;
};

class StringTextBox final : public report::TextBox {
public:
    std::string Text() const override { return text; }
    void SetText(std::string newText) override { text = std::move(newText); }

private:
    std::string text;
};

// The four lists filled from the lexicon's columns, as the window fills its own.
struct Columns {
    std::vector<std::string> adverbs = lexicon::ColumnTexts(0);
    report::CodeList kinds{lexicon::ColumnTexts(1)};
    report::CodeList meanings{lexicon::ColumnTexts(2)};
    report::CodeList proximities{lexicon::ColumnTexts(3)};
};

} // namespace

std::string RightReport(int row) {
    RequireRow(row);
    static const Columns columns;
    const SelectedAdverb adverbs(columns.adverbs, row);
    StringTextBox box;
    report::AdverbReport report({adverbs, columns.kinds, columns.meanings, columns.proximities},
                                {box});
    report.List1_Click(0);
    return box.Text();
}

} // namespace practice
