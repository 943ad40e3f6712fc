#pragma once

#include <QPlainTextEdit>

// The output box. With the keyboard focus it is framed, as the caret alone
// is too small a sign of it.
class OutputBox final : public QPlainTextEdit {
    Q_OBJECT

public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};
