/*
 * Looks up the writing systems of the family Qt resolves and, if Cyrillic is not among them,
 * builds one line that the window's warning prefixes and sends to stderr.
 */
#include "shell/font_check.h"

#include "shell/console_output.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QList>

using namespace Qt::StringLiterals;

namespace shell {

QString WithoutCyrillicFont(const QFont& font, const QString& texts) {
    // The face the first layout resolves anyway.
    const QString family = QFontInfo(font).family();
    // Asked of the resolved family, since the requested one may not be installed.
    if (QFontDatabase::writingSystems(family).contains(QFontDatabase::Cyrillic)) {
        return {};
    }
    return u"няма шрифт с кирилица и %1 ще са празни квадратчета: инсталирайте fonts-liberation2"_s
        .arg(texts);
}

void WarnWithoutCyrillicFont(const QFont& font) {
    const QString missing = WithoutCyrillicFont(font, u"текстовете в прозореца"_s);
    if (!missing.isEmpty()) {
        // The line break is added here because the message comes without one.
        WriteOutput(stderr, u"bel-adverbs: "_s + missing + u'\n');
    }
}

} // namespace shell
