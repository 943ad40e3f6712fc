#include "window_parts/text_message_box.h"

#include <QLabel>

namespace window_parts {

QMessageBox* TextMessageBox(QMessageBox::Icon icon, const QString& title, const QString& text,
                            QMessageBox::StandardButtons buttons, QWidget* parent) {
    auto* box = new QMessageBox(icon, title, QString(), buttons, parent);
    box->setTextFormat(Qt::PlainText);
    // Qt's own label opens the links of rich text: none are to be had.
    for (QLabel* label : box->findChildren<QLabel*>()) {
        label->setOpenExternalLinks(false);
    }
    box->setText(text);
    return box;
}

} // namespace window_parts
