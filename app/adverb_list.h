#pragma once

#include <QListWidget>

// A list whose selected row can be changed but not taken away: Ctrl+click
// and Ctrl+Space, which would leave no row selected, do nothing.
class AdverbList final : public QListWidget {
    Q_OBJECT

public:
    using QListWidget::QListWidget;

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;
};
