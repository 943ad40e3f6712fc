#pragma once

#include <QListWidget>

// The adverb list. Its selected row can be changed but not taken away:
// Ctrl+click, Ctrl+Space and a click below the last row, which would leave
// no row selected, do nothing.
// Every move key selects a row; the first press after tabbing in selects the
// first row (End the last).
class AdverbList final : public QListWidget {
    Q_OBJECT

public:
    using QListWidget::QListWidget;

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;
    void keyPressEvent(QKeyEvent* event) override;
};
