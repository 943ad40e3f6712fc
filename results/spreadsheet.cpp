/*
 * Builds an XLSX workbook with one sheet in memory and returns its bytes. Spreadsheet writes the
 * fixed XML parts that lead a reader to the sheet, sheetXml turns the rows into cells, and zip
 * packs the parts uncompressed. The parts refer to one another by path and by relationship id, so
 * a change to a name in one must be made in the others as well.
 */
#include "results/spreadsheet.h"

#include "outside_text/outside_text.h"
#include "results/crc32.h"

#include <cstdint>

namespace results {

namespace {

// One file inside the archive: its path there and its content, stored as it is.
struct Part {
    std::string name;
    std::string bytes;
};

// XML 1.0 takes no control but tab and line breaks, even escaped.
std::string escaped(std::string_view text) {
    std::string out;
    for (const char sign : outside_text::Mended(text)) {
        switch (sign) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            // The cast matters where char is signed: the bytes of a Cyrillic letter would be
            // negative and fall out as controls. Other controls, the carriage return among them,
            // are dropped.
            if (static_cast<unsigned char>(sign) >= 0x20 || sign == '\t' || sign == '\n') {
                out += sign;
            }
        }
    }
    return out;
}

std::string columnName(std::size_t column) {
    std::string name;
    // Letters count from 1 with no zero digit, hence the number - 1 in both places. Column 25
    // gives "Z"; column 26 starts as 27, gives "A", goes on with 1 and gives "A" again: "AA".
    for (std::size_t number = column + 1; number > 0; number = (number - 1) / 26) {
        name.insert(name.begin(), static_cast<char>('A' + (number - 1) % 26));
    }
    return name;
}

bool isNumber(std::string_view text) {
    // Digits only, nine at most. A sign, a decimal point or a longer run of digits makes the cell
    // text.
    return !text.empty() && text.size() < 10 &&
           text.find_first_not_of("0123456789") == std::string_view::npos;
}

std::string sheetXml(const std::vector<std::vector<std::string>>& rows) {
    std::string xml =
        R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
        "\n"
        R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)";
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const std::string number = std::to_string(row + 1);
        xml += "<row r=\"" + number + "\">";
        for (std::size_t column = 0; column < rows[row].size(); ++column) {
            const std::string& text = rows[row][column];
            const std::string reference = columnName(column) + number;
            // A number needs no escaping, as isNumber lets only digits through. Text is written
            // inline, so the workbook needs no shared strings part, and xml:space keeps its outer
            // blanks. An empty cell is left out; the references keep the cells after it in their
            // columns.
            if (isNumber(text)) {
                xml += "<c r=\"" + reference + "\"><v>" + text + "</v></c>";
            } else if (!text.empty()) {
                xml += "<c r=\"" + reference + "\" t=\"inlineStr\"><is><t xml:space=\"preserve\">" +
                       escaped(text) + "</t></is></c>";
            }
        }
        xml += "</row>";
    }
    return xml + "</sheetData></worksheet>";
}

// Appends the lowest bytes of the value, least significant first, as ZIP wants its numbers: 0x0800
// in two bytes is 00 08.
void little(std::string& out, std::uint32_t value, int bytes) {
    for (int byte = 0; byte < bytes; ++byte) {
        out += static_cast<char>(value >> (8 * byte) & 0xffu);
    }
}

// What a part's local header and its central directory entry both say:
// the version needed (2.0), the UTF-8 flag, stored, time 0, the date, its
// CRC-32, its sizes, its name's length and no extra field.
void entryFields(std::string& out, std::uint32_t crc, std::uint32_t size, std::uint32_t nameSize) {
    // The DOS date packs the years since 1980 from bit 9, the month from bit 5 and the day in the
    // low five bits.
    constexpr std::uint32_t Date = (0u << 9) | (1u << 5) | 1u;
    little(out, 20, 2);
    little(out, 0x0800, 2);
    little(out, 0, 2);
    little(out, 0, 2);
    little(out, Date, 2);
    little(out, crc, 4);
    // The compressed and the full size, equal because the part is stored.
    little(out, size, 4);
    little(out, size, 4);
    little(out, nameSize, 2);
    little(out, 0, 2);
}

// A ZIP of stored parts, each dated 1 January 1980 so that the same table
// gives the same bytes.
std::string zip(const std::vector<Part>& parts) {
    std::string out;
    std::string directory;
    for (const Part& part : parts) {
        // Taken before the local header is written, since the directory entry must point at that
        // header's first byte.
        const std::uint32_t offset = static_cast<std::uint32_t>(out.size());
        const std::uint32_t crc = Crc32(part.bytes);
        const auto size = static_cast<std::uint32_t>(part.bytes.size());
        const auto nameSize = static_cast<std::uint32_t>(part.name.size());
        little(out, 0x04034b50u, 4);
        entryFields(out, crc, size, nameSize);
        out += part.name;
        out += part.bytes;

        // The directory has to follow all the parts, so its entries gather in a string of their
        // own during the same pass.
        little(directory, 0x02014b50u, 4);
        little(directory, 20, 2); // made by
        entryFields(directory, crc, size, nameSize);
        little(directory, 0, 2); // comment
        little(directory, 0, 2); // disk
        little(directory, 0, 2); // internal attributes
        little(directory, 0, 4); // external attributes
        little(directory, offset, 4);
        directory += part.name;
    }
    // Must be read before the directory is appended, while the size of out is still the place
    // where the directory starts.
    const auto directoryOffset = static_cast<std::uint32_t>(out.size());
    const auto count = static_cast<std::uint32_t>(parts.size());
    out += directory;
    // The end record: two disk numbers, the entries on this disk and in all, the directory's size
    // and offset, and an empty comment.
    little(out, 0x06054b50u, 4);
    little(out, 0, 2);
    little(out, 0, 2);
    little(out, count, 2);
    little(out, count, 2);
    little(out, static_cast<std::uint32_t>(directory.size()), 4);
    little(out, directoryOffset, 4);
    little(out, 0, 2);
    return out;
}

} // namespace

std::string Spreadsheet(std::string_view sheetName,
                        const std::vector<std::vector<std::string>>& rows) {
    constexpr std::string_view Head = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
                                      "\n";
    // The .rels parts get their type by extension; the workbook and the sheet need overrides, or
    // they would count as plain XML.
    const std::string types =
        std::string(Head) +
        R"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
        R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)"
        R"(<Default Extension="xml" ContentType="application/xml"/>)"
        R"(<Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>)"
        R"(<Override PartName="/xl/worksheets/sheet1.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>)"
        R"(</Types>)";
    // A reader starts from this part to find the workbook.
    const std::string rootRelations =
        std::string(Head) +
        R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
        R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/>)"
        R"(</Relationships>)";
    // A sheet's name is at most 31 characters, none of : \ / ? * [ ].
    std::string name;
    std::size_t characters = 0;
    for (const char sign : outside_text::Mended(sheetName)) {
        if (std::string_view(":\\/?*[]").find(sign) != std::string_view::npos) {
            continue;
        }
        // A UTF-8 byte of the form 10xxxxxx continues a character, so only other bytes are
        // counted. The loop stops at the first byte of the 32nd character, never inside one: 40
        // Cyrillic letters are cut to 31, which is 62 bytes.
        const bool starts = (static_cast<unsigned char>(sign) & 0xc0u) != 0x80;
        if (starts && ++characters > 31) {
            break;
        }
        name += sign;
    }
    // A sheet must have a name, even when nothing is left of the given one.
    if (name.empty()) {
        name = "1";
    }
    // The name is escaped after the cut, so no entity is split and "&" counts as one character.
    // The r:id here must match the Id in workbookRelations.
    const std::string workbook =
        std::string(Head) +
        R"(<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">)"
        R"(<sheets><sheet name=")" +
        escaped(name) + R"(" sheetId="1" r:id="rId1"/></sheets></workbook>)";
    // The target is relative to the workbook's folder, xl/.
    const std::string workbookRelations =
        std::string(Head) +
        R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
        R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/>)"
        R"(</Relationships>)";
    return zip({{"[Content_Types].xml", types},
                {"_rels/.rels", rootRelations},
                {"xl/workbook.xml", workbook},
                {"xl/_rels/workbook.xml.rels", workbookRelations},
                {"xl/worksheets/sheet1.xml", sheetXml(rows)}});
}

} // namespace results
