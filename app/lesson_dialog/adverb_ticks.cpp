/*
 * Builds one check box per lexicon adverb and makes the group a single keyboard stop. A box's
 * toggle is passed on as ticked with its index in lexicon::Adverbs, which is also its index in
 * boxes. The event filter on the boxes ties keys to focus: a move key shifts the focus, and the
 * focus arriving makes that box the new Tab stop and focus proxy.
 */
#include "adverb_ticks.h"

#include "lexicon/lexicon.h"
#include "window_parts/utf8.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QKeyEvent>

#include <algorithm>

namespace lesson_dialog {

namespace {

constexpr int ColumnRows = 10;

} // namespace

AdverbTicks::AdverbTicks(QWidget* parent)
    : QWidget(parent) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    for (std::size_t row = 0; row < lexicon::Adverbs.size(); ++row) {
        auto* box = new QCheckBox(window_parts::FromUtf8(lexicon::Adverbs[row].adverb), this);
        box->installEventFilter(this);
        const int at = static_cast<int>(row);
        connect(box, &QCheckBox::toggled, this, [this, at](bool on) { emit ticked(at, on); });
        // Fills downwards: index 23 lands in grid row 3, column 2.
        grid->addWidget(box, at % ColumnRows, at / ColumnRows);
        boxes.push_back(box);
    }
    makeCurrent(0);
}

// A changed state emits ticked just as a click does, so LessonDialog::showEditor blocks this
// widget's signals around its calls.
void AdverbTicks::setTicked(int row, bool on) {
    box(row)->setChecked(on);
}

// The one box Tab stops at; the others take the focus by a click or an
// arrow.
void AdverbTicks::makeCurrent(int row) {
    for (QCheckBox* each : boxes) {
        each->setFocusPolicy(each == box(row) ? Qt::StrongFocus : Qt::ClickFocus);
    }
    setFocusProxy(box(row));
}

bool AdverbTicks::eventFilter(QObject* watched, QEvent* event) {
    const auto found = std::find(boxes.begin(), boxes.end(), watched);
    if (found == boxes.end()) {
        return QWidget::eventFilter(watched, event);
    }
    const int row = static_cast<int>(found - boxes.begin());
    if (event->type() == QEvent::FocusIn) {
        makeCurrent(row);
    } else if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<const QKeyEvent*>(event);
        const int last = static_cast<int>(boxes.size()) - 1;
        int next = -1;
        switch (key->key()) {
        case Qt::Key_Down:
            next = row + 1;
            break;
        case Qt::Key_Up:
            next = row - 1;
            break;
        case Qt::Key_Right:
            next = row + ColumnRows;
            break;
        case Qt::Key_Left:
            next = row - ColumnRows;
            break;
        case Qt::Key_Home:
            next = 0;
            break;
        case Qt::Key_End:
            next = last;
            break;
        default:
            // Other keys, Space among them, still reach the box.
            return QWidget::eventFilter(watched, event);
        }
        // Past either end the focus stays: with 37 boxes, Right from 30 gives 40, beyond the last
        // index 36. The key is consumed even so, which keeps the box's own arrow handling from
        // running.
        if (next >= 0 && next <= last) {
            box(next)->setFocus(Qt::OtherFocusReason);
        }
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace lesson_dialog
