// The selection handler over lists of any contents and sizes, with any
// selected row and any member index: it reads nothing outside a list and
// always leaves either an empty box or a report on the selected row.

#include "fake_list.h"
#include "report/report.h"

#include <array>
#include <fuzzer/FuzzedDataProvider.h>
#include <string>
#include <vector>

namespace {

// Counts the writes as well as keeping the text, so the checks below can tell a box that was
// cleared from one that was never touched.
struct Box final : report::TextBox {
    std::string text;
    int assignments = 0;

    std::string Text() const override { return text; }
    void SetText(std::string newText) override {
        text = std::move(newText);
        ++assignments;
    }
};

// A text shorter than the start is compared as far as it goes and comes out unequal, so nothing is
// read past its end.
bool startsWith(const std::string& text, const std::string& start) {
    return text.compare(0, start.size(), start) == 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    std::array<FakeList, 4> lists;
    for (FakeList& list : lists) {
        // Each list draws its own length, so a row that exists in the first list may be missing in
        // the others.
        const auto rows = input.ConsumeIntegralInRange<std::size_t>(0, 40);
        for (std::size_t row = 0; row < rows; ++row) {
            list.rows.push_back(input.ConsumeRandomLengthString(12));
        }
    }
    // One branch stays near the edges, -2 to 42 around lists of at most 40 rows; the other takes
    // any int, extremes included.
    const int selected = input.ConsumeBool() ? input.ConsumeIntegralInRange<int>(-2, 42)
                                             : input.ConsumeIntegral<int>();
    lists[0].selected = selected;
    const auto member = input.ConsumeIntegral<std::int16_t>();
    Box box;
    // The box may start with old text, so an empty box afterwards means the handler cleared it.
    box.text = input.ConsumeRandomLengthString(16);

    report::AdverbReport report({lists[0], lists[1], lists[2], lists[3]}, {box});
    report.List1_Click(member);

    if (selected < 0 || selected >= lists[0].RowCount()) {
        if (!box.text.empty() || box.assignments != 1) {
            __builtin_trap();
        }
        return 0;
    }
    const std::string adverbLine =
        "Наречие: " + lists[0].rows[static_cast<std::size_t>(selected)] + "\r\n";
    // A non-zero member stops after the adverb line: one write more than for a missing row, and no
    // further lines.
    if (member != 0) {
        if (box.text != adverbLine || box.assignments != 2) {
            __builtin_trap();
        }
        return 0;
    }
    // Member 0 goes on to the full report, which must begin with these two lines and end with a
    // line break.
    const bool whole = startsWith(box.text, adverbLine + "Вид: ") &&
                       box.text.size() >= adverbLine.size() + 2 &&
                       box.text.compare(box.text.size() - 2, 2, "\r\n") == 0 &&
                       (box.assignments == 5 || box.assignments == 6);
    if (!whole) {
        __builtin_trap();
    }
    return 0;
}
