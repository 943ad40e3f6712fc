#include "adverb_list.h"

#include <QAccessible>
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

void AdverbList::describeSelectedRow(const QString& description) {
    if (describedRow.isValid()) {
        model()->setData(describedRow, QVariant(), Qt::AccessibleDescriptionRole);
    }
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    describedRow = selected.isEmpty() ? QModelIndex() : selected.first();
    if (describedRow.isValid()) {
        model()->setData(describedRow, description, Qt::AccessibleDescriptionRole);
        // A key that selects the current row without moving (the first Home
        // after tabbing in) tells screen readers nothing by itself.
        announceCurrentRow();
    }
}

void AdverbList::focusInEvent(QFocusEvent* event) {
    QListWidget::focusInEvent(event);
    // Coming back to the list, the pupil hears which adverb is selected, not
    // only the list's name. The list tells of its own focus after this
    // handler, and a screen reader keeps to the last one it is told of.
    QMetaObject::invokeMethod(this, &AdverbList::announceCurrentRow, Qt::QueuedConnection);
}

void AdverbList::announceCurrentRow() {
    // Only a selected row has an answer to tell; the row that taking the
    // focus makes current is not yet chosen.
    if (QAccessible::isActive() && hasFocus() && selectionModel()->isSelected(currentIndex())) {
        QAccessibleEvent focus(this, QAccessible::Focus);
        focus.setChild(currentIndex().row());
        QAccessible::updateAccessibility(&focus);
    }
}
