#include "practice_window/practice_face.h"

#include "lexicon/lexicon.h"
#include "window_parts/qt_definition.h"
#include "window_parts/utf8.h"
#include "window_parts/window_zoom.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QTimer>

#include <chrono>
#include <utility>

namespace practice_window {

namespace {

// Long enough for the start-up's last events and a screen reader's first
// questions to be answered first; far shorter than any pupil's first key.
constexpr std::chrono::milliseconds AfterFirstFrame{300};

// Waits for the owner's first paint, then for the moment after it.
class FirstFrameWatch final : public QObject {
public:
    FirstFrameWatch(QWidget& owner, std::function<int()> zoomPercent)
        : QObject(&owner)
        , owner(owner)
        , zoomPercent(std::move(zoomPercent)) {
        owner.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &owner && event->type() == QEvent::Paint) {
            owner.removeEventFilter(this);
            QTimer::singleShot(AfterFirstFrame, this, [this] {
                load();
                deleteLater();
            });
        }
        return false;
    }

private:
    // Measuring an adverb in the face loads it, with the plan for its script.
    void load() const {
        const int step = window_parts::window_zoom::FittingStep(
            &owner, window_parts::qt_definition::PracticeClientSize, zoomPercent());
        QFontMetricsF(LargeFont(step, window_parts::qt_definition::AskedAdverbScale))
            .horizontalAdvance(window_parts::FromUtf8(lexicon::Adverbs.front().adverb));
    }

    QWidget& owner;
    std::function<int()> zoomPercent;
};

QFont larger(int step, double scale) {
    QFont font = window_parts::window_zoom::ScaledFont(step);
    font.setPointSizeF(font.pointSizeF() * scale);
    return font;
}

} // namespace

QFont LargeFont(int step, double scale) {
    QFont font = larger(step, scale);
    font.setBold(true);
    return font;
}

QFont SentenceFont(int step) {
    return larger(step, window_parts::qt_definition::SentenceScale);
}

void LoadLargeFaceAfterFirstFrame(QWidget& owner, std::function<int()> zoomPercent) {
    new FirstFrameWatch(owner, std::move(zoomPercent));
}

} // namespace practice_window
