/*
 * Warns on standard error when the family Qt resolves for the font lists no Cyrillic writing
 * system. Start-up goes on either way; the application object must exist before the call.
 */
#include "shell/font_check.h"

#include "shell/console_output.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QList>

void warnWithoutCyrillicFont(const QFont& font) {
    // The face the window's first layout resolves anyway.
    const QString family = QFontInfo(font).family();
    if (!QFontDatabase::writingSystems(family).contains(QFontDatabase::Cyrillic)) {
        writeOutput(stderr, QStringLiteral("bel-adverbs: няма шрифт с кирилица и текстовете в "
                                           "прозореца ще са празни квадратчета: инсталирайте "
                                           "fonts-liberation2\n"));
    }
}
