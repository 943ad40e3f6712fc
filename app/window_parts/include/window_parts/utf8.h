#pragma once

// The plain C++ code's texts are UTF-8; Qt's are UTF-16.

#include <QString>

#include <string_view>

namespace window_parts {

// A text of the plain C++ code as Qt's.
inline QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), std::ssize(text));
}

} // namespace window_parts
