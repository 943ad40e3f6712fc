/*
 * Joins the report's second and third lines into the phrase that the window gives the selected row
 * as its description.
 */
#include "spoken_report.h"

#include "main_window/qt_controls.h"
#include "report/report.h"

#include <QStringList>

using namespace Qt::StringLiterals;

QString spokenKindAndMeaning(std::string_view report) {
    const QStringList lines = FromUtf8(report).split(FromUtf8(report::LineBreak));
    if (lines.size() < 3) {
        return {};
    }
    // The kind line names itself ("Вид: "); the kind alone is what is heard.
    const QString kindLine = lines[1];
    const qsizetype labelEnd = kindLine.indexOf(u": "_s);
    // In "Вид: показателно" labelEnd is 3, so mid(5) skips the colon and blank; a line without a
    // label is taken whole.
    const QString kind = (labelEnd < 0 ? kindLine : kindLine.mid(labelEnd + 2)).trimmed();
    const QString meaning = lines[2].trimmed();
    if (kind.isEmpty() || meaning.isEmpty()) {
        // At most one part has text here, so no comma is added.
        return kind + meaning;
    }
    return kind + u", "_s + meaning;
}
