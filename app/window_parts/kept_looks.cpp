/*
 * Replays saved pixels for controls that would be drawn just as they last were. One event filter
 * per window sees each paint first and has the control described as a comparable value; if that
 * equals the stored one, the pixels are copied back and the event stops there. Otherwise, when all
 * of the visible part is due, the event is sent to the control a second time from inside a
 * capture, and the result replaces the stored entry. A control that cannot be described paints
 * itself as usual.
 */
#include "window_parts/kept_looks.h"

#include "kept_pixels.h"
#include "window_parts/zoom_style.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>

#include <optional>
#include <vector>

namespace window_parts::kept_looks {

namespace {

// What a control at rest is drawn from: equal looks draw equal pixels over
// equal pixels beneath.
struct Look {
    QString text;
    QString otherText;
    QFont font;
    // Compared by position: first the values common to all kinds, then those of one kind. The kind
    // itself is left out, as an entry belongs to one control, whose class stays the same.
    std::vector<qint64> numbers;
    bool operator==(const Look&) const = default;
};

// Fusion draws each state as it is; Windows' styles fade from one state to
// the next over several paints, which a kept look would stop half-way.
bool drawsEachStateAsItIs(const QStyle* style) {
    // Looks through one layer of proxy, so that the name compared is that of the style beneath.
    if (const auto* proxy = qobject_cast<const QProxyStyle*>(style)) {
        style = proxy->baseStyle();
    }
    return style->name().compare(u"fusion", Qt::CaseInsensitive) == 0;
}

// Only Qt's own controls, whose drawing their public state describes; a
// line edit's caret blinks, a box under the pointer lights where the
// pointer is, so those are drawn anew.
std::optional<Look> lookOf(const QWidget& control) {
    if (control.hasFocus() || control.underMouse() || QApplication::activePopupWidget() ||
        !control.styleSheet().isEmpty() || !qApp->styleSheet().isEmpty()) {
        return std::nullopt;
    }
    QStyle* style = control.style();
    if (!drawsEachStateAsItIs(style)) {
        return std::nullopt;
    }
    const QMetaObject* kind = control.metaObject();
    const QPoint at = control.mapTo(control.window(), QPoint());
    Look look{{}, {}, control.font(), {}};
    // The place in the window counts because the pixels beneath depend on it. The pixel ratio is
    // held in thousandths, 1.25 as 1250. A palette's key can differ between equal palettes, which
    // costs one more drawing but never shows a wrong one.
    look.numbers = {control.width(),
                    control.height(),
                    at.x(),
                    at.y(),
                    qRound(control.devicePixelRatio() * 1000),
                    control.palette().cacheKey(),
                    control.isEnabled(),
                    control.isActiveWindow(),
                    control.layoutDirection(),
                    zoom_style::StepOf(&control),
                    static_cast<qint64>(reinterpret_cast<quintptr>(style)),
                    style->styleHint(QStyle::SH_UnderlineShortcut, nullptr, &control)};
    std::vector<qint64>& numbers = look.numbers;
    // The exact class is asked for, where qobject_cast would also take subclasses that may paint
    // differently: a QuietScrollBar has its own meta-object and ends in the last branch.
    if (kind == &QCheckBox::staticMetaObject || kind == &QRadioButton::staticMetaObject ||
        kind == &QPushButton::staticMetaObject) {
        const auto& button = static_cast<const QAbstractButton&>(control);
        if (button.isDown()) {
            return std::nullopt;
        }
        const auto* box = qobject_cast<const QCheckBox*>(&button);
        const auto* push = qobject_cast<const QPushButton*>(&button);
        look.text = button.text();
        // isChecked() is true for a partly checked box as well, so checkState() is needed to tell
        // 1 (partly) from 2 (checked).
        numbers.insert(numbers.end(),
                       {button.isChecked(), box ? box->checkState() : 0, button.icon().cacheKey(),
                        button.iconSize().width(), button.iconSize().height(),
                        push && push->isDefault(), push && push->autoDefault(),
                        push && push->isFlat(), push && push->menu()});
    } else if (kind == &QLineEdit::staticMetaObject) {
        const auto& edit = static_cast<const QLineEdit&>(control);
        // An action can put an icon inside the edit, which none of the values below would record.
        if (!edit.actions().isEmpty()) {
            return std::nullopt;
        }
        const QMargins margins = edit.textMargins();
        // The text as drawn, which differs from text() when the echo mode hides what is typed.
        look.text = edit.displayText();
        look.otherText = edit.placeholderText();
        numbers.insert(numbers.end(),
                       {edit.cursorPosition(), edit.selectionStart(), edit.selectionLength(),
                        edit.isReadOnly(), edit.hasFrame(), edit.alignment(), margins.left(),
                        margins.top(), margins.right(), margins.bottom()});
    } else if (kind == &QLabel::staticMetaObject) {
        const auto& label = static_cast<const QLabel&>(control);
        // Pictures, films, rich text and selections are not in the look. The links flag is let
        // through because labels have it by default and plain text holds no links.
        if (label.textFormat() != Qt::PlainText || !label.pixmap().isNull() || label.movie() ||
            (label.textInteractionFlags() & ~Qt::LinksAccessibleByMouse) != 0) {
            return std::nullopt;
        }
        look.text = label.text();
        // A buddy changes the drawing: with one, an ampersand in the text marks a shortcut letter
        // instead of being shown.
        numbers.insert(numbers.end(), {label.alignment(), label.wordWrap(), label.indent(),
                                       label.margin(), label.frameStyle(), label.lineWidth(),
                                       label.midLineWidth(), label.buddy() != nullptr});
    } else if (kind == &QGroupBox::staticMetaObject) {
        const auto& group = static_cast<const QGroupBox&>(control);
        look.text = group.title();
        numbers.insert(numbers.end(),
                       {group.isCheckable(), group.isChecked(), group.isFlat(), group.alignment()});
    } else if (kind == &QScrollBar::staticMetaObject) {
        const auto& bar = static_cast<const QScrollBar&>(control);
        if (bar.isSliderDown() || style->styleHint(QStyle::SH_ScrollBar_Transient, nullptr, &bar)) {
            return std::nullopt;
        }
        numbers.insert(numbers.end(),
                       {bar.orientation(), bar.minimum(), bar.maximum(), bar.sliderPosition(),
                        bar.pageStep(), bar.singleStep(), bar.invertedAppearance()});
    } else {
        return std::nullopt;
    }
    return look;
}

class Keeper final : public QObject {
public:
    using QObject::QObject;

    void watch(QWidget* control) {
        control->installEventFilter(this);
        // Entries are keyed by address, and a later widget could be given the same one, so an
        // entry must go with its control.
        connect(control, &QObject::destroyed, this, [this, control] { kept.remove(control); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint || watched == forwarding) {
            return false;
        }
        auto* control = static_cast<QWidget*>(watched);
        const std::optional<Look> look = lookOf(*control);
        // The part of it in view, where its parents do not cut it off.
        const QRect shown = control->visibleRegion().boundingRect();
        std::optional<kept_pixels::Place> place;
        if (look && !shown.isEmpty()) {
            // This painter must end with the block, before the control paints itself below: a
            // widget takes only one active painter at a time.
            QPainter painter(control);
            place = kept_pixels::PlaceOf(painter, *control->window(), shown,
                                         painter.deviceTransform().mapRect(shown));
            const auto found = kept.constFind(control);
            // The copy is tried last, when everything else agrees; if it fails, the control goes
            // on to be painted below.
            if (place && found != kept.cend() && found->shown == shown && found->look == *look &&
                kept_pixels::CopyBack(painter, *place, found->pixels)) {
                return true;
            }
        }
        // Kept when the whole of it is painted: what lies beneath is then the
        // window's anew, and over it the control's own. Otherwise it paints
        // as ever.
        if (!place ||
            !QRegion(shown).subtracted(static_cast<QPaintEvent*>(event)->region()).isEmpty()) {
            // With 100 by 20 pixels in view and only the upper 10 rows due, the rest is not empty
            // and nothing is captured. An older entry stays, to be compared again at the next
            // paint.
            return false;
        }
        kept.insert(control, {*look, shown, kept_pixels::Capture(*place, [&] {
                                  forwarding = control;
                                  QCoreApplication::sendEvent(control, event);
                                  forwarding = nullptr;
                              })});
        // The control has had this event through the nested send, so it must not receive it again.
        return true;
    }

private:
    struct Kept {
        Look look;
        QRect shown;
        kept_pixels::Kept pixels;
    };
    QHash<const QObject*, Kept> kept;
    // The control whose paint is being sent on, null otherwise. That send passes through this
    // filter too, and without the mark it would start another capture, without end.
    const QObject* forwarding = nullptr;
};

} // namespace

void Keep(QWidget* window) {
    auto* keeper = new Keeper(window);
    for (QWidget* control : window->findChildren<QWidget*>()) {
        // The search also finds dialogs that are children of this window; their controls belong to
        // another window and are passed over.
        if (control->window() == window) {
            keeper->watch(control);
        }
    }
}

} // namespace window_parts::kept_looks
