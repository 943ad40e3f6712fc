#pragma once

// bel-adverbs --results LESSON R1.bel-result … --output FILE.xlsx: the
// class's spreadsheet written with no window and no display. Returns the
// exit status: 0 once written (each result listed apart said on stderr, one
// line each), 2 with one line on stderr for a lesson that cannot be read,
// no result of it at all, or a file that cannot be written.

#include <QString>
#include <QStringList>

namespace result_files {

int WriteClassSpreadsheet(const QString& lessonPath, const QStringList& resultPaths,
                          const QString& outputPath);

} // namespace result_files
