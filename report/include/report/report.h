#pragma once

// What happens when a pupil selects an adverb: the output box is emptied and
// receives a three-line report (the adverb, its kind, its meaning). The code
// sees the window only through ListBox and TextBox, so it runs the same under
// the real window and under the tests' fakes.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace report {

class ListBox {
public:
    virtual ~ListBox() = default;
    virtual int SelectedRow() const = 0; // -1 when no row is selected
    virtual int RowCount() const = 0;
    virtual std::string RowText(int row) const = 0; // 0 <= row < RowCount()
};

class TextBox {
public:
    virtual ~TextBox() = default;
    virtual std::string Text() const = 0;
    virtual void SetText(std::string text) = 0;
};

inline constexpr std::string_view LineBreak = "\r\n";

extern const std::array<std::string_view, 6> KindLabels;
extern const std::array<std::string_view, 6> MeaningLabels;
// Proximity codes 0 and 1; any other code has no phrase.
extern const std::array<std::string_view, 2> ProximityLabels;

// The code given to a code text that is no number: it selects no label and
// no phrase.
inline constexpr std::int16_t UnreadableCode = -1;

// Reads a code text as a number and makes it a 16-bit code: blanks around it
// are ignored, a fraction rounds to the nearest whole number (ties to even),
// and a value beyond the 16-bit range stays at the nearer end of it.
std::int16_t CodeFromText(std::string_view text);

// The control arrays of the window: List1(0) the adverbs, List1(1..3) the
// kind, meaning and proximity codes row for row; Text1(0) the output box.
using List1Array = std::array<std::reference_wrapper<const ListBox>, 4>;
using Text1Array = std::array<std::reference_wrapper<TextBox>, 1>;

class AdverbReport {
public:
    AdverbReport(List1Array lists, Text1Array texts);

    // Replaces the output box's text with the report on the row selected in
    // List1(0). Index is the member of List1 that raised the click; only a
    // click on the adverb list gets more than the adverb line.
    void List1_Click(std::int16_t Index);

    // Each appends its piece to Text1(0), reading the box afresh every time.
    void AppendKind(const std::int16_t& kindCode);
    void AppendMeaning(const std::int16_t& meaningCode);
    void AppendProximity(const std::int16_t& proximityCode);

private:
    void Append(std::string_view piece);
    std::int16_t CodeAt(int member, int row) const;

    List1Array List1;
    Text1Array Text1;
};

} // namespace report
