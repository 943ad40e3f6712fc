#pragma once

// A lesson's papers as PDF, with Qt's own PDF writer: A4 pages, the fonts
// embedded, the text searchable. The worksheet as lesson::Worksheet
// describes it: its title (and variant), the task, the pupil's fields and
// the table to fill in, with the hint line under each column's title, its
// grid drawn once in black lines; each sheet's answer key on a page of its
// own, after the sheets. The result: a test's end as the
// pupil hands it in, its heading and its body (✓ and ✗ included).
//
// Each is saved through the one writer (saved_file.h): an empty string once
// the file is written whole, or one line in Bulgarian saying why it is not
// (the file is then left as it was): no font with Cyrillic letters, or the
// file cannot be written.

#include "lesson/sheets.h"
#include "saved_file/saved_file.h"

#include <QString>

#include <vector>

namespace lesson_files {

// One line when no installed font has Cyrillic letters, which the paper
// would show as empty boxes; empty when there is one. The writers below
// check it first.
QString PaperFontMissing();

// The worksheet's PDF, for a file or for standard output.
saved_file::FileContents WorksheetPdf(const std::vector<lesson::Worksheet>& sheets);
QString WriteWorksheetPdf(const std::vector<lesson::Worksheet>& sheets, const QString& path);
QString WriteResultPdf(const QString& title, const QString& heading, const QString& body,
                       const QString& path);

} // namespace lesson_files
