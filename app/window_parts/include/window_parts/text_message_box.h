#pragma once

// A message box whose text is only text: what it quotes of a lesson, a
// file name or a pupil's name is never markup, and nothing in it is a link
// a click would open. (QMessageBox's static helpers guess the format.)

#include <QMessageBox>

namespace window_parts {

QMessageBox* TextMessageBox(QMessageBox::Icon icon, const QString& title, const QString& text,
                            QMessageBox::StandardButtons buttons, QWidget* parent);

} // namespace window_parts
