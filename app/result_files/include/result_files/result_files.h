#pragma once

// Results handed in as files, read for the class table: each file's name
// and bytes, never more than the largest result; and the table written as
// a spreadsheet through the one writer.

#include "results/class_table.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace result_files {

inline constexpr char16_t Suffix[] = u".bel-result";

// The file as handed in, named by its file name; one that cannot be read
// is handed in empty, and so listed apart.
results::HandedIn ReadResultFile(const QString& path);

// Each *.bel-result in `folder`, in the order of their names.
QStringList ResultFilesIn(const QString& folder);

// The table's spreadsheet, on a sheet named by the lesson's title; empty
// once written whole, else the line that says why not.
QString SaveSpreadsheet(const results::ClassTable& table, const QString& title,
                        const QString& path);

} // namespace result_files
