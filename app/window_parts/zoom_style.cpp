#include "window_parts/zoom_style.h"

#include "frame_line.h"
#include "group_box_frame.h"
#include "kept_pixels.h"
#include "zoom/zoom.h"

#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QProxyStyle>
#include <QStyleOption>
#include <QWidget>

#include <algorithm>

namespace window_parts::zoom_style {

namespace {

// Each top-level window's step, for as long as it lives. Kept apart from
// the style, so that a window may be told its step before the style is
// installed.
QHash<const QWidget*, int>& windowSteps() {
    static QHash<const QWidget*, int> steps;
    return steps;
}

class ZoomStyle final : public QProxyStyle {
public:
    explicit ZoomStyle(QStyle* base)
        : QProxyStyle(base)
        , baseIsFusion(baseStyle()->name().compare(u"fusion", Qt::CaseInsensitive) == 0) {}

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        const int pixels = QProxyStyle::pixelMetric(metric, option, widget);
        // A negative metric is "ask the layout" and no size. A frame 1 pixel
        // wide grows too, so that a focus ring drawn over it does; the style
        // still draws its line 1 pixel wide.
        return pixels > 0 ? zoom::Scaled(pixels, StepOf(widget)) : pixels;
    }

    // A push button with a text is never narrower than the style's smallest,
    // a number of its own rather than a metric: that grows too.
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override {
        QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
        if (type != CT_PushButton) {
            return size;
        }
        const int step = StepOf(widget);
        if (step != zoom::Steps.front()) {
            const int smallest =
                QProxyStyle::sizeFromContents(type, option, QSize(0, contents.height()), widget)
                    .width();
            size.setWidth(std::max(size.width(), zoom::Scaled(smallest, step)));
        }
        return size;
    }

    // A radio circle is drawn as antialiased paths, a tenth of a
    // millisecond each, fifteen times for every full paint of the
    // practice. Drawn once for each state, size and set of colours, it is
    // kept and copied; Qt's styles keep their other drawings the same way.
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element == PE_FrameGroupBox && baseIsFusion) {
            DrawGroupBoxFrame(*baseStyle(), *option, *painter, widget);
            return;
        }
        if (element == PE_Frame && baseIsFusion && DrawFrameLine(*option, *painter, widget)) {
            return;
        }
        if (element == PE_PanelLineEdit && baseIsFusion && widget &&
            drawKeptPanel(*option, *painter, *widget)) {
            return;
        }
        if (element != PE_IndicatorRadioButton || option->rect.isEmpty()) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        const qreal ratio = painter->device()->devicePixelRatio();
        QString key = QStringLiteral("bel-radio-%1-%2x%3-%4")
                          .arg(uint(option->state))
                          .arg(option->rect.width())
                          .arg(option->rect.height())
                          .arg(ratio);
        for (const QPalette::ColorRole role :
             {QPalette::Base, QPalette::Window, QPalette::WindowText, QPalette::Text,
              QPalette::Highlight, QPalette::Button, QPalette::Shadow}) {
            key += u'-' + QString::number(option->palette.color(role).rgba(), 16);
        }
        QPixmap drawn;
        if (!QPixmapCache::find(key, &drawn)) {
            drawn = QPixmap(option->rect.size() * ratio);
            drawn.setDevicePixelRatio(ratio);
            drawn.fill(Qt::transparent);
            QStyleOption atOrigin(*option);
            atOrigin.rect.moveTopLeft(QPoint(0, 0));
            QPainter onPixmap(&drawn);
            QProxyStyle::drawPrimitive(element, &atOrigin, &onPixmap, widget);
            onPixmap.end();
            QPixmapCache::insert(key, drawn);
        }
        painter->drawPixmap(option->rect.topLeft(), drawn);
    }

private:
    // A line edit's frame with the focus is a rounded, antialiased path,
    // about a million instructions for a wide one, drawn again at each
    // whole paint of the edit, as at every opening of a kept window; its
    // last pixels are kept with those they were drawn over and what they
    // were drawn from, and copied back over the same. False where the panel
    // is to be drawn as ever: outside the window's picture on screen, or
    // with part of it outside what is painted now.
    bool drawKeptPanel(const QStyleOption& option, QPainter& painter, const QWidget& widget) const {
        const QPaintEngine* engine = painter.paintEngine();
        if (painter.hasClipping() || !engine) {
            return false;
        }
        // Its parents may cut the panel off: the part painted is kept.
        const QRegion painted = engine->systemClip();
        const std::optional<kept_pixels::Place> place =
            kept_pixels::PlaceOf(painter, *widget.window(), option.rect, painted.boundingRect());
        if (!place || painted.isEmpty() || !QRegion(place->area).subtracted(painted).isEmpty()) {
            return false;
        }
        const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(&option);
        const QString key =
            QStringLiteral("%1-%2x%3-%4-%5-%6-%7-%8-%9")
                .arg(uint(option.state))
                .arg(option.rect.width())
                .arg(option.rect.height())
                .arg(option.palette.cacheKey())
                .arg(option.palette.currentColorGroup())
                .arg(option.direction)
                .arg(frame ? QStringLiteral("%1.%2.%3.%4")
                                 .arg(frame->lineWidth)
                                 .arg(frame->midLineWidth)
                                 .arg(uint(frame->features))
                                 .arg(frame->frameShape)
                           : QString())
                .arg(StepOf(&widget))
                .arg(QStringLiteral("%1.%2")
                         .arg(reinterpret_cast<quintptr>(widget.metaObject()))
                         .arg(reinterpret_cast<quintptr>(widget.parentWidget()
                                                             ? widget.parentWidget()->metaObject()
                                                             : nullptr)));
        const auto found = keptPanels.constFind(&widget);
        if (found != keptPanels.cend() && found->key == key &&
            kept_pixels::CopyBack(painter, *place, found->pixels)) {
            return true;
        }
        if (found == keptPanels.cend()) {
            QObject::connect(&widget, &QObject::destroyed, this,
                             [this, gone = &widget] { keptPanels.remove(gone); });
        }
        keptPanels.insert(&widget, {key, kept_pixels::Capture(*place, [&] {
                                        QProxyStyle::drawPrimitive(PE_PanelLineEdit, &option,
                                                                   &painter, &widget);
                                    })});
        return true;
    }

    // Another style (-style windows, Windows' own) draws its frame as lines,
    // and fades a line edit's frame from one state to the next.
    const bool baseIsFusion;
    // The last panel of each line edit, with what it was drawn from.
    struct KeptPanel {
        QString key;
        kept_pixels::Kept pixels;
    };
    mutable QHash<const QWidget*, KeptPanel> keptPanels;
};

} // namespace

void Install() {
    if (!dynamic_cast<ZoomStyle*>(QApplication::style())) {
        // The proxy takes the style in use as its base and owns it from now.
        QApplication::setStyle(new ZoomStyle(QApplication::style()));
    }
}

void SetStep(QWidget* window, int step) {
    QHash<const QWidget*, int>& steps = windowSteps();
    if (!steps.contains(window)) {
        QObject::connect(window, &QObject::destroyed, [window] { windowSteps().remove(window); });
    }
    const int before = StepOf(window);
    steps.insert(window, step);
    if (step == before) {
        return;
    }
    // A control works out again what it keeps of its style's sizes, and its
    // place in its layout, on a style change.
    QList<QWidget*> controls{window};
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (control->window() == window) {
            controls.append(control);
        }
    }
    for (QWidget* control : std::as_const(controls)) {
        QEvent styleChange(QEvent::StyleChange);
        QCoreApplication::sendEvent(control, &styleChange);
    }
}

int StepOf(const QWidget* widget) {
    for (const QWidget* window = widget ? widget->window() : nullptr; window;
         window = window->parentWidget() ? window->parentWidget()->window() : nullptr) {
        const auto found = windowSteps().constFind(window);
        if (found != windowSteps().cend()) {
            return *found;
        }
    }
    return zoom::Steps.front();
}

} // namespace window_parts::zoom_style
