#pragma once

#include "lexicon.h"
#include "report.h"

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

inline QString fromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}

struct FakeList final : report::ListBox {
    std::vector<std::string> rows;
    int selected = -1;

    int SelectedRow() const override { return selected; }
    int RowCount() const override { return static_cast<int>(rows.size()); }
    // at() throws on a read outside the list, which fails the test.
    std::string RowText(int row) const override { return rows.at(static_cast<std::size_t>(row)); }
};

// Keeps every text the box is given, in order.
struct RecordingTextBox : report::TextBox {
    std::string text;
    QStringList assignments;

    std::string Text() const override { return text; }
    void SetText(std::string newText) override {
        assignments.append(fromUtf8(newText));
        text = std::move(newText);
    }
};

// The four lists filled from the lexicon, the output box, and the report
// code that works on them.
struct FakeForm {
    std::array<FakeList, 4> lists;
    RecordingTextBox box;
    report::AdverbReport report{{lists[0], lists[1], lists[2], lists[3]}, {box}};

    FakeForm() {
        for (int member = 0; member < lexicon::ColumnCount; ++member) {
            lists[static_cast<std::size_t>(member)].rows = lexicon::ColumnTexts(member);
        }
    }

    QString clickRow(int row, std::int16_t member = 0) {
        lists[0].selected = row;
        report.List1_Click(member);
        return fromUtf8(box.text);
    }
};
