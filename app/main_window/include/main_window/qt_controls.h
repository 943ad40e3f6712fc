#pragma once

// The report code's view of the window's Qt widgets.

#include "report/report.h"
#include "window_parts/utf8.h"

#include <QString>

#include <string_view>

class QListWidget;

namespace window_parts {
class OutputBox;
}

namespace main_window {

class QtListBox final : public report::ListBox {
public:
    explicit QtListBox(const QListWidget* list);

    int SelectedRow() const override;
    int RowCount() const override;
    std::string RowText(int row) const override;

private:
    const QListWidget* list;
};

// Holds the output box's text exactly as assigned, CR LF included: the
// widget itself keeps only LF. The widget is updated by present(), so the
// several appends of one report cost a single layout.
class QtTextBox final : public report::TextBox {
public:
    explicit QtTextBox(window_parts::OutputBox* box);

    std::string Text() const override;
    void SetText(std::string newText) override;

    void present();

private:
    window_parts::OutputBox* box;
    std::string text;
    bool presented = true;
};

} // namespace main_window
