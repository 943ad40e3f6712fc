#pragma once

// bel-adverbs --worksheet LESSON --output FILE: the lesson's worksheet
// written with no window and no display; FILE "-" is standard output, and
// the lesson itself is never FILE. Called before any application
// object exists: it makes its own, on the offscreen platform (on Windows
// its own platform, which needs no display either). Returns the
// exit status: 0 once written, 2 with one line on stderr for a lesson that
// cannot be read or a file that cannot be written.

#include <QString>

namespace lesson_files {

int WriteWorksheetFile(const QString& lessonPath, const QString& outputPath);

} // namespace lesson_files
