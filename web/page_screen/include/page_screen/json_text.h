#pragma once

// JSON as the page's tools and its bindings write it: strings escaped so
// that they may also stand inside a script element (no "</script>"), and
// valid for JSON.parse and for JavaScript whatever the text holds: every
// control below U+0020 and the line and paragraph separators escaped, and
// any byte that is no UTF-8 made U+FFFD rather than a letter it is not.

#include "outside_text/outside_text.h"

#include <string>
#include <string_view>

namespace page_screen {

inline std::string JsonString(std::string_view text) {
    static constexpr std::string_view Hex = "0123456789abcdef";
    static constexpr std::string_view LineSeparator = "\u2028";
    static constexpr std::string_view ParagraphSeparator = "\u2029";
    const std::string mended = outside_text::Mended(text);
    std::string json = "\"";
    for (std::size_t at = 0; at < mended.size(); ++at) {
        const char c = mended[at];
        const std::string_view rest = std::string_view(mended).substr(at);
        if (rest.starts_with(LineSeparator) || rest.starts_with(ParagraphSeparator)) {
            json += rest.starts_with(LineSeparator) ? "\\u2028" : "\\u2029";
            at += LineSeparator.size() - 1;
            continue;
        }
        switch (c) {
        case '"':
            json += "\\\"";
            break;
        case '\\':
            json += "\\\\";
            break;
        case '\r':
            json += "\\r";
            break;
        case '\n':
            json += "\\n";
            break;
        case '\t':
            json += "\\t";
            break;
        case '<':
            json += "\\u003c";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                json += "\\u00";
                json += Hex[static_cast<unsigned char>(c) >> 4];
                json += Hex[static_cast<unsigned char>(c) & 0xfu];
            } else {
                json += c;
            }
        }
    }
    return json + "\"";
}

} // namespace page_screen
