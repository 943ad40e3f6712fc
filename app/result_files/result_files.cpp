/*
 * Carries results between the disk and the results library: bytes in, a spreadsheet out. Reading
 * never reports a failure itself; the file's name travels with its text, so a later step can list
 * it by name.
 */
#include "result_files/result_files.h"

#include "results/result.h"
#include "results/spreadsheet.h"
#include "saved_file/saved_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace result_files {

results::HandedIn ReadResultFile(const QString& path) {
    results::HandedIn handed{QFileInfo(path).fileName().toStdString(), {}};
    QFile file(path);
    // A folder, a missing file or one that does not open leaves the text empty.
    if (QFileInfo(path).isFile() && file.open(QIODevice::ReadOnly)) {
        // One byte past the largest result tells it is too large.
        const QByteArray bytes = file.read(static_cast<qint64>(results::MaxFileSize) + 1);
        handed.text.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    }
    return handed;
}

QStringList ResultFilesIn(const QString& folder) {
    const QDir directory(folder);
    QStringList paths;
    // Only this folder is listed, not those inside it. QDir matches the pattern without regard to
    // case and leaves hidden files out.
    for (const QString& name :
         directory.entryList({u"*"_s + QString::fromUtf16(Suffix)}, QDir::Files, QDir::Name)) {
        paths.append(directory.filePath(name));
    }
    return paths;
}

QString SaveSpreadsheet(const results::ClassTable& table, const QString& title,
                        const QString& path) {
    return saved_file::SaveBytes(
        path, results::Spreadsheet(title.toStdString(), results::TableCells(table)));
}

} // namespace result_files
