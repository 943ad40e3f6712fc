#pragma once

#include <QFont>
#include <QString>

namespace shell {

// Every text of the program is Bulgarian. When the font Qt picks for `font`
// has no Cyrillic letters, which means no usable font is installed, one line
// (without its line end) that says `texts` would be empty boxes and names
// the package that brings the program's font; empty when it has them.
QString WithoutCyrillicFont(const QFont& font, const QString& texts);

// The window's warning: that line for its texts, on stderr.
void WarnWithoutCyrillicFont(const QFont& font);

} // namespace shell
