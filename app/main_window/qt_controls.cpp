/*
 * Adapts a Qt list widget and an output box to row numbers and std::string text. SetText() only
 * stores; the box changes when present() runs, so several texts set before it cost one showText().
 */
#include "main_window/qt_controls.h"

#include "window_parts/output_box.h"

#include <QItemSelectionModel>
#include <QListWidget>

namespace main_window {

QtListBox::QtListBox(const QListWidget* list)
    : list(list) {}

int QtListBox::SelectedRow() const {
    const QModelIndexList selected = list->selectionModel()->selectedIndexes();
    // No selection gives -1, so test the row before passing it to RowText().
    return selected.isEmpty() ? -1 : selected.first().row();
}

int QtListBox::RowCount() const {
    return list->count();
}

std::string QtListBox::RowText(int row) const {
    return list->item(row)->text().toStdString();
}

QtTextBox::QtTextBox(window_parts::OutputBox* box)
    : box(box) {}

std::string QtTextBox::Text() const {
    return text;
}

void QtTextBox::SetText(std::string newText) {
    text = std::move(newText);
    presented = false;
}

void QtTextBox::present() {
    if (!presented) {
        box->showText(QString::fromStdString(text));
        presented = true;
    }
}

} // namespace main_window
