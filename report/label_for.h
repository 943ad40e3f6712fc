#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace report {

// A code outside the table selects the empty label.
template <std::size_t Size>
std::string_view LabelFor(const std::array<std::string_view, Size>& labels, std::int16_t code) {
    if (code < 0 || code >= static_cast<std::int16_t>(labels.size())) {
        return {};
    }
    return labels[static_cast<std::size_t>(code)];
}

} // namespace report
