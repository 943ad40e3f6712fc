#include "shell/font_check.h"

#include "shell/console_output.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QList>

void warnWithoutCyrillicFont(const QFont& font) {
    // The face the window's first layout resolves anyway.
    const QString family = QFontInfo(font).family();
    if (!QFontDatabase::writingSystems(family).contains(QFontDatabase::Cyrillic)) {
        writeOutput(stderr, QStringLiteral("bel-adverbs: no font with Cyrillic letters is "
                                           "installed, the window's texts will show as empty "
                                           "boxes: install fonts-liberation2\n"));
    }
}
