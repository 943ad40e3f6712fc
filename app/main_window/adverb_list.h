#pragma once

#include <QListWidget>

namespace main_window {

class AdverbRowDelegate;

// The adverb list. Its selected row can be changed but not taken away:
// Ctrl+click, Ctrl+Space and a click below the last row, which would leave
// no row selected, do nothing.
// Every move key selects a row; the first press after tabbing in selects the
// first row (End the last).
// The selected row carries the answer for screen readers (its accessible
// description), which they read out after the adverb.
// Like a Windows list box, it shows whole rows only: the rows are made just
// high enough that a whole number of them fills the list, whatever its
// height and font. With the focus, the list and its current row are framed.
// Its context menu offers the practice ("Упражнение", F5) and the lesson's
// dialog ("Урок…", Ctrl+L).
class AdverbList final : public QListWidget {
    Q_OBJECT

public:
    explicit AdverbList(QWidget* parent = nullptr);

    // Gives the selected row the description, takes it from the row that had
    // it, and has a screen reader speak the row again.
    void describeSelectedRow(const QString& description);

signals:
    void practiceRequested();
    void lessonRequested();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Has a screen reader speak the current row, when it is the selected one
    // and the list has the focus.
    void announceCurrentRow();
    void fitRowsToHeight();

    AdverbRowDelegate* rows;
    QPersistentModelIndex describedRow;
};

} // namespace main_window
