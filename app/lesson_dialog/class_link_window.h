#pragma once

#include <QDialog>

class QLabel;

namespace lesson_dialog {

// The pupils' link for the projector: the lesson's title beside a QR code as
// large as the screen allows, which a phone's camera opens from the back of
// the classroom. Esc or the close button closes it.
class ClassLinkWindow final : public QDialog {
    Q_OBJECT

public:
    ClassLinkWindow(const QString& title, const QString& link, QWidget* parent);

private:
    QLabel* heading;
    QLabel* hint;
};

} // namespace lesson_dialog
