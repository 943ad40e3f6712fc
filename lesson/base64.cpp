#include "lesson/base64.h"

#include <algorithm>
#include <cstdint>

namespace lesson {

std::string Base64(std::string_view bytes, std::string_view letters, Padding padding) {
    std::string encoded;
    encoded.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t at = 0; at < bytes.size(); at += 3) {
        const std::size_t count = std::min<std::size_t>(3, bytes.size() - at);
        std::uint32_t group = 0;
        for (std::size_t index = 0; index < 3; ++index) {
            const auto byte = index < count ? static_cast<unsigned char>(bytes[at + index]) : 0U;
            group = group << 8 | byte;
        }
        // One or two bytes make two or three letters, and '=' up to four.
        for (std::size_t index = 0; index <= count; ++index) {
            encoded += letters[group >> (18 - 6 * index) & 0x3f];
        }
        if (padding == Padding::ToFour) {
            encoded.append(3 - count, '=');
        }
    }
    return encoded;
}

} // namespace lesson
