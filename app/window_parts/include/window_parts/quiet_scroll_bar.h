#pragma once

#include <QScrollBar>

namespace window_parts {

// A scroll bar that is repainted only when what it shows changes. With
// nothing to scroll its page step is not drawn, though a box sets it anew
// with every text; and it paints all of itself, so the window, the frame and
// the holder behind it are not painted first.
class QuietScrollBar final : public QScrollBar {
    Q_OBJECT

public:
    using QScrollBar::QScrollBar;

protected:
    bool event(QEvent* event) override;
    void sliderChange(SliderChange change) override;
};

} // namespace window_parts
