/*
 * Drops a QT_SCALE_FACTOR that is not a finite number within the accepted range, after reporting
 * it on stderr. Qt reads the variable while the application object is created, so this must run
 * earlier.
 */
#include "shell/scale_factor.h"

#include "shell/console_output.h"

#include <QByteArray>
#include <QString>

#include <cmath>

using namespace Qt::StringLiterals;

namespace shell {

void DropUnusableScaleFactor() {
    const QByteArray value = qgetenv("QT_SCALE_FACTOR");
    bool isNumber = false;
    const double factor = value.toDouble(&isNumber);
    // Unset and empty both pass silently; the range includes its two ends.
    if (value.isEmpty() || (isNumber && std::isfinite(factor) && factor >= MinScaleFactor &&
                            factor <= MaxScaleFactor)) {
        return;
    }
    // Shown as typed, up to a length that still fits a line.
    constexpr qsizetype Shown = 40;
    // The limit counts bytes: 41 bytes show as the first 40 and an ellipsis.
    const QString typed =
        QString::fromLocal8Bit(value.left(Shown)) + (value.size() > Shown ? u"…"_s : QString());
    WriteOutput(stderr, u"bel-adverbs: QT_SCALE_FACTOR=%1 не може да се използва: иска число от "
                        u"%2 до %3, затова прозорецът се отваря без него\n"_s.arg(typed)
                            .arg(MinScaleFactor)
                            .arg(MaxScaleFactor));
    qunsetenv("QT_SCALE_FACTOR");
}

} // namespace shell
