/*
 * Suggests a file name in the documents folder, lets the given asker choose the path, and
 * completes its suffix.
 */
#include "lesson_files/save_path.h"

#include <QDir>
#include <QFileDialog>
#include <QRegularExpression>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace lesson_files {

SavePathAsker FileDialogAsker(QWidget* parent) {
    return [parent](const QString& caption, const QString& suggested, const QString& filter) {
        return QFileDialog::getSaveFileName(parent, caption, suggested, filter);
    };
}

QString AskSavePath(const SavePathAsker& asker, const QString& caption, QString name,
                    const QString& kind, const QString& suffix) {
    // A slash left in the name would read as a folder: "1/2" becomes "1-2".
    name.replace(QRegularExpression(u"[/\\\\:*?\"<>|]"_s), u"-"_s);
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString filter = u"%1 (*%2)"_s.arg(kind, suffix);
    QString path = asker(caption, QDir(folder).filePath(name + suffix), filter);
    // An empty path means no choice and stays empty; with ".pdf", "a.PDF" is kept and "a" becomes
    // "a.pdf".
    if (!path.isEmpty() && !path.endsWith(suffix, Qt::CaseInsensitive)) {
        path += suffix;
    }
    return path;
}

} // namespace lesson_files
