#pragma once

#include <QFont>

// Every text of the window is Bulgarian. When the font Qt picks for `font`
// has no Cyrillic letters, which means no usable font is installed, one line
// on stderr says so and names the package that brings the window's font.
void warnWithoutCyrillicFont(const QFont& font);
