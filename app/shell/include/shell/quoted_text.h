#pragma once

// outside_text::Quoted for Qt's strings: a line that quotes outside text
// (a file name, a typed argument) stays one line on a terminal and in a
// window.

#include "outside_text/outside_text.h"

#include <QString>

namespace shell {

inline QString QuotedText(const QString& text) {
    return QString::fromStdString(outside_text::Quoted(text.toStdString()));
}

} // namespace shell
