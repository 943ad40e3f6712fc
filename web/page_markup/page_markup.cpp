// Writes the page: its shell filled with what the lookup shows at its first
// paint, made by the program's own C++ built for this machine, and with
// files inlined as base64:
//   page_markup SHELL OUTPUT [NAME=FILE...]
// Every `<!--bel:NAME-->` of SHELL becomes the fragment NAME: the texts below
// escaped for HTML, the list's rows, the box's first text, the 37 reports and
// what a screen reader says of each as JSON for the lookup's script; or the
// bytes of the FILE given for NAME. So the list is there and answers before
// the WebAssembly runs.

#include "lesson/base64.h"
#include "lexicon/lexicon.h"
#include "page_screen/json_text.h"
#include "page_texts/page_texts.h"
#include "practice/practice.h"
#include "report/spoken.h"
#include "window_definition/window_definition.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

namespace {

std::string escaped(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

std::string_view withoutLineBreak(std::string_view text) {
    while (text.ends_with('\r') || text.ends_with('\n')) {
        text.remove_suffix(1);
    }
    return text;
}

// The box's text as the page's script shows it too: a block per line.
std::string lineBlocks(std::string_view text) {
    std::string blocks;
    while (!text.empty()) {
        const std::size_t end = text.find("\r\n");
        blocks += "<div>" + escaped(text.substr(0, end)) + "</div>";
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 2);
    }
    return blocks;
}

std::string rows() {
    std::string rows;
    for (std::size_t row = 0; row < lexicon::RowCount; ++row) {
        rows += "<div id=\"adverb-" + std::to_string(row) +
                "\" role=\"option\" aria-selected=\"false\">" +
                escaped(lexicon::Adverbs[row].adverb) + "</div>\n";
    }
    return rows;
}

std::string reports() {
    std::string reports = "[";
    for (int row = 0; row < static_cast<int>(lexicon::RowCount); ++row) {
        reports += (row ? ",\n" : "") + page_screen::JsonString(practice::RightReport(row));
    }
    return reports + "]";
}

// What the lookup's live region says of each row, as the desktop's list says
// it after the adverb.
std::string spokenTexts() {
    std::string texts = "[";
    for (std::size_t row = 0; row < lexicon::RowCount; ++row) {
        const lexicon::AdverbEntry& entry = lexicon::Adverbs[row];
        texts += (row ? ",\n" : "") + page_screen::JsonString(report::SpokenKindAndMeaning(
                                          entry.kindCode, entry.meaningCode, entry.proximityCode));
    }
    return texts + "]";
}

std::string cssColour(std::uint32_t argb) {
    char colour[8];
    std::snprintf(colour, sizeof colour, "#%06x", static_cast<unsigned>(argb & 0xffffffU));
    return colour;
}

std::optional<std::string> fileText(const char* path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    return std::string(std::istreambuf_iterator<char>(file), {});
}

std::map<std::string, std::string, std::less<>> lookupFragments() {
    return {
        {"title", escaped(window_definition::Topic)},
        {"colours", "--window:" + cssColour(window_definition::WindowBackground) +
                        ";--strip:" + cssColour(window_definition::Label1Background) +
                        ";--right:" + cssColour(window_definition::RightColour) +
                        ";--wrong:" + cssColour(window_definition::WrongColour)},
        {"noscript", escaped(page_texts::NoScriptText)},
        {"caption", escaped(withoutLineBreak(window_definition::Label1Caption))},
        {"list-name", escaped(window_definition::ListAccessibleName)},
        {"box-name", escaped(window_definition::BoxAccessibleName)},
        {"rows", rows()},
        {"initial", lineBlocks(window_definition::InitialText())},
        {"reports", reports()},
        {"spoken", spokenTexts()},
        {"entry", escaped(practice::EntryText)},
        {"back", escaped(page_texts::BackButtonText)},
        {"open-lesson", escaped(page_texts::OpenLessonText)},
        {"print-sheet", escaped(page_texts::PrintWorksheetText)},
        {"larger", escaped(page_texts::LargerTextText)},
        {"larger-name", escaped(page_texts::LargerTextName)},
        {"smaller", escaped(page_texts::SmallerTextText)},
        {"smaller-name", escaped(page_texts::SmallerTextName)},
        {"description", escaped(page_texts::DescriptionText)},
        {"latin-keyboard", escaped(page_texts::LatinKeyboardText)},
    };
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: page_markup SHELL OUTPUT [NAME=FILE...]\n";
        return 2;
    }
    const std::optional<std::string> shell = fileText(argv[1]);
    if (!shell) {
        std::cerr << "page_markup: cannot read " << argv[1] << "\n";
        return 1;
    }
    auto fragments = lookupFragments();
    for (int index = 3; index < argc; ++index) {
        const std::string_view named = argv[index];
        const std::size_t equals = named.find('=');
        const std::optional<std::string> bytes =
            equals == std::string_view::npos ? std::nullopt : fileText(argv[index] + equals + 1);
        if (!bytes) {
            std::cerr << "page_markup: cannot read " << named << "\n";
            return 1;
        }
        fragments.insert_or_assign(
            std::string(named.substr(0, equals)),
            lesson::Base64(*bytes, lesson::Base64Letters, lesson::Padding::ToFour));
    }
    constexpr std::string_view open = "<!--bel:";
    constexpr std::string_view close = "-->";
    std::string_view rest = *shell;
    std::ostringstream page;
    for (std::size_t at = rest.find(open); at != std::string_view::npos; at = rest.find(open)) {
        page << rest.substr(0, at);
        rest.remove_prefix(at + open.size());
        const std::size_t end = rest.find(close);
        const auto fragment = fragments.find(rest.substr(0, end));
        if (end == std::string_view::npos || fragment == fragments.end()) {
            std::cerr << "page_markup: no fragment for <!--bel:" << rest.substr(0, end) << "\n";
            return 1;
        }
        page << fragment->second;
        rest.remove_prefix(end + close.size());
    }
    page << rest;
    std::ofstream output(argv[2], std::ios::binary);
    output << page.str();
    if (!output.flush()) {
        std::cerr << "page_markup: cannot write " << argv[2] << "\n";
        return 1;
    }
    return 0;
}
