#pragma once

// A single-sheet .xlsx workbook, written here rather than by a library: the
// desktop, the Windows build and the page share it, it needs only a stored
// (uncompressed) ZIP with its CRC-32 and five small XML parts, and Excel
// and LibreOffice open it with its Cyrillic by a double-click. A cell of
// digits only is a number; every other cell is text. No Qt, no I/O.

#include <string>
#include <string_view>
#include <vector>

namespace results {

inline constexpr std::string_view SpreadsheetSuffix = ".xlsx";

// The file's bytes: `rows` on one sheet named `sheetName`, the first row
// as written, cells left to right from column A.
std::string Spreadsheet(std::string_view sheetName,
                        const std::vector<std::vector<std::string>>& rows);

} // namespace results
