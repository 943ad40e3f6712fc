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
    // Taking the focus makes the first row current without selecting it. As
    // in a Windows list box, the first move key then selects a row without
    // moving away from it: the first row, or the last for End.
    static constexpr std::array moveKeys{Qt::Key_Up,  Qt::Key_Down,   Qt::Key_Home,
                                         Qt::Key_End, Qt::Key_PageUp, Qt::Key_PageDown};
    const bool moveKey =
        std::find(moveKeys.begin(), moveKeys.end(), event->key()) != moveKeys.end();
    if (moveKey && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && count() > 0 &&
        selectedItems().isEmpty()) {
        setCurrentRow(event->key() == Qt::Key_End ? count() - 1 : 0,
                      QItemSelectionModel::ClearAndSelect);
        event->accept();
        return;
    }
    QListWidget::keyPressEvent(event);
}
