#include "adverb_list.h"

#include "adverb_row_delegate.h"
#include "lesson/texts.h"
#include "main_window/qt_controls.h"
#include "practice/practice.h"
#include "window_parts/focus_ring.h"
#include "window_parts/quiet_scroll_bar.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QSignalBlocker>

#include <algorithm>
#include <array>

namespace main_window {

AdverbList::AdverbList(QWidget* parent)
    : QListWidget(parent)
    , rows(new AdverbRowDelegate(this)) {
    setItemDelegate(rows);
    setVerticalScrollBar(new window_parts::QuietScrollBar(Qt::Vertical));
}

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

void AdverbList::describeSelectedRow(const QString& description) {
    // The description is not drawn, and screen readers ask for it when told
    // of the row: the view need not hear of it, which would lay out and
    // repaint every row.
    const QSignalBlocker quiet(model());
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
    update();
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

// Made when asked for and gone when closed, so the window holds nothing more
// until then.
void AdverbList::contextMenuEvent(QContextMenuEvent* event) {
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction* practice = menu->addAction(window_parts::FromUtf8(practice::EntryText));
    // The window's F5 does the same; the menu shows it.
    practice->setShortcut(QKeySequence(Qt::Key_F5));
    practice->setShortcutVisibleInContextMenu(true);
    connect(practice, &QAction::triggered, this, &AdverbList::practiceRequested);
    QAction* lesson = menu->addAction(window_parts::FromUtf8(lesson::EntryText));
    lesson->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    lesson->setShortcutVisibleInContextMenu(true);
    connect(lesson, &QAction::triggered, this, &AdverbList::lessonRequested);
    menu->popup(event->globalPos());
    event->accept();
}

void AdverbList::focusOutEvent(QFocusEvent* event) {
    QListWidget::focusOutEvent(event);
    update();
}

// The list's own paint event draws its frame; the rows are drawn by the
// viewport inside it.
bool AdverbList::event(QEvent* event) {
    const bool handled = QListWidget::event(event);
    if (event->type() == QEvent::Paint) {
        const QRect rowsEnd = viewport()->geometry();
        const QRect spare(rowsEnd.left(), rowsEnd.bottom() + 1, rowsEnd.width(),
                          contentsRect().bottom() - rowsEnd.bottom());
        if (!spare.isEmpty()) {
            QPainter(this).fillRect(spare, palette().color(QPalette::Base));
        }
        if (hasFocus()) {
            window_parts::PaintFocusRing(this);
        }
    }
    return handled;
}

void AdverbList::resizeEvent(QResizeEvent* event) {
    QListWidget::resizeEvent(event);
    fitRowsToHeight();
}

void AdverbList::changeEvent(QEvent* event) {
    QListWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        fitRowsToHeight();
    }
}

void AdverbList::fitRowsToHeight() {
    if (count() == 0) {
        return;
    }
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    rows->setRowSize({});
    const QSize natural = rows->sizeHint(option, model()->index(0, 0));
    const int space = contentsRect().height();
    const int shown = std::max(1, space / std::max(1, natural.height()));
    const int height = std::max(natural.height(), space / shown);
    // The rows are of uniform size: the first one's width serves them all.
    rows->setRowSize({natural.width(), height});
    // The pixels that a whole row does not fill stay below the rows, out of
    // the rows' reach, so no sliver of the next row shows there.
    setViewportMargins(0, 0, 0, std::max(0, space - shown * height));
    doItemsLayout();
}

} // namespace main_window
