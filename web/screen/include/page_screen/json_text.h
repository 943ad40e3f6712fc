#pragma once

// JSON as the page's tools and its bindings write it: strings escaped so
// that they may also stand inside a script element (no "</script>").

#include <string>
#include <string_view>

namespace web {

inline std::string JsonString(std::string_view text) {
    std::string json = "\"";
    for (const char c : text) {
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
            json += c;
        }
    }
    return json + "\"";
}

} // namespace web
