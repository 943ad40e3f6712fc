#pragma once

#include <QPlainTextEdit>

namespace window_parts {

// The output box. With the keyboard focus it is framed, as the caret alone
// is too small a sign of it; a new text repaints its scroll bar only when the
// scroll bar shows something else. Each paragraph keeps the glyphs it was
// laid out with, so that drawing it and placing the caret in it do not shape
// its text again.
class OutputBox final : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit OutputBox(QWidget* parent = nullptr);

    // Shows `text` from its start, its scroll bar already counting the lines
    // of the paragraphs the next paint draws.
    void showText(const QString& text);

protected:
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void layOutShownParagraphs();
};

} // namespace window_parts
