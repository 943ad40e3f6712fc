#pragma once

#include <QListWidget>

// The adverb list. Its selected row can be changed but not taken away:
// Ctrl+click, Ctrl+Space and a click below the last row, which would leave
// no row selected, do nothing.
// Every move key selects a row, the first press after tabbing in too.
// The selected row carries the answer for screen readers (its accessible
// description), which they read out after the adverb.
class AdverbList final : public QListWidget {
    Q_OBJECT

public:
    using QListWidget::QListWidget;

    // Gives the selected row the description, takes it from the row that had
    // it, and has a screen reader speak the row again.
    void describeSelectedRow(const QString& description);

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    // Has a screen reader speak the current row, when it is the selected one
    // and the list has the focus.
    void announceCurrentRow();

    QPersistentModelIndex describedRow;
};
