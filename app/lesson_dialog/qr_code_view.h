#pragma once

#include "qr_code/qr_code.h"

#include <QWidget>

// A QR code drawn black on white, each module a whole number of pixels, as
// large as the widget allows with its quiet zone around it.
namespace lesson_dialog {

class QrCodeView final : public QWidget {
    Q_OBJECT

public:
    QrCodeView(qr_code::Code code, QWidget* parent);

    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    qr_code::Code code;
};

} // namespace lesson_dialog
