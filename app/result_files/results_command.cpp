/*
 * Runs the whole way from a lesson and its results to a spreadsheet, each step ending the run with
 * status 2 if it fails. The lesson is read first, since the table is made against it; the results
 * follow in the order given, and the file is written last, only when the table has a row.
 */
#include "result_files/results_command.h"

#include "lesson_files/lesson_file.h"
#include "result_files/result_files.h"
#include "shell/console_output.h"

using namespace Qt::StringLiterals;

namespace result_files {

int WriteClassSpreadsheet(const QString& lessonPath, const QStringList& resultPaths,
                          const QString& outputPath) {
    const lesson_files::LessonReading reading = lesson_files::ReadLessonFile(lessonPath);
    if (!reading.lesson) {
        shell::WriteOutput(stderr, u"bel-adverbs: "_s + reading.mistake + u'\n');
        return 2;
    }
    std::vector<results::HandedIn> handed;
    for (const QString& path : resultPaths) {
        handed.push_back(ReadResultFile(path));
    }
    const results::ClassTable table = results::MakeTable(*reading.lesson, handed);
    // One form for both uses below: the program's name, the source, then the reason.
    const auto said = [](const results::Apart& apart) {
        return u"bel-adverbs: "_s + QString::fromStdString(apart.source) + u": "_s +
               QString::fromStdString(apart.line) + u'\n';
    };
    // Not one result of the lesson: the first one's line says why.
    if (table.rows.empty()) {
        shell::WriteOutput(stderr, said(table.apart.front()));
        return 2;
    }
    // These do not stop the run: the rows that were accepted are still written, and the status can
    // still be 0.
    for (const results::Apart& apart : table.apart) {
        shell::WriteOutput(stderr, said(apart));
    }
    const QString mistake =
        SaveSpreadsheet(table, QString::fromStdString(reading.lesson->title), outputPath);
    if (!mistake.isEmpty()) {
        shell::WriteOutput(stderr, u"bel-adverbs: "_s + mistake + u'\n');
        return 2;
    }
    return 0;
}

} // namespace result_files
