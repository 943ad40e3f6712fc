#include "adverb_list.h"

#include <QKeyEvent>

#include <algorithm>
#include <array>

QItemSelectionModel::SelectionFlags AdverbList::selectionCommand(const QModelIndex& index,
                                                                 const QEvent* event) const {
    const QItemSelectionModel::SelectionFlags command = QListWidget::selectionCommand(index, event);
    // A click below the last row would clear the selection too.
    if (!index.isValid() ||
        command.testAnyFlags(QItemSelectionModel::Deselect | QItemSelectionModel::Toggle)) {
        return QItemSelectionModel::NoUpdate;
    }
    return command;
}

void AdverbList::keyPressEvent(QKeyEvent* event) {
    QListWidget::keyPressEvent(event);
    // Taking the focus makes the first row current without selecting it, and
    // a move key that stays on the current row (Home, Up) would select
    // nothing.
    static constexpr std::array moveKeys{Qt::Key_Up,  Qt::Key_Down,   Qt::Key_Home,
                                         Qt::Key_End, Qt::Key_PageUp, Qt::Key_PageDown};
    const bool moveKey =
        std::find(moveKeys.begin(), moveKeys.end(), event->key()) != moveKeys.end();
    if (moveKey && event->modifiers() == Qt::NoModifier && currentItem() &&
        selectedItems().isEmpty()) {
        currentItem()->setSelected(true);
    }
}
