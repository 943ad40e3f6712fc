/*
 * Turns bytes into base64 letters, and unpadded base64url back into bytes. Both directions gather
 * up to 24 bits in one integer, the first byte or letter highest, and cut it again into sixes or
 * eights.
 */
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
            // Missing bytes count as zero, so a short last group still sits at the top of the 24
            // bits: the byte 0x4D alone gives 0x4D0000, whose first two sixes are 19 and 16, "TQ",
            // then "==" when padded.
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

std::optional<std::string> FromBase64Url(std::string_view encoded) {
    // Two to four letters make one to three bytes; a single one, none.
    if (encoded.size() % 4 == 1) {
        return std::nullopt;
    }
    std::string bytes;
    std::uint32_t group = 0;
    std::size_t letters = 0;
    for (const char letter : encoded) {
        const std::size_t value = Base64UrlLetters.find(letter);
        // '=' is not among these letters, so padded text is refused too.
        if (value == std::string_view::npos) {
            return std::nullopt;
        }
        group = group << 6 | static_cast<std::uint32_t>(value);
        if (++letters == 4) {
            bytes += {static_cast<char>(group >> 16), static_cast<char>(group >> 8 & 0xff),
                      static_cast<char>(group & 0xff)};
            group = 0;
            letters = 0;
        }
    }
    if (letters > 0) {
        // Two letters hold 12 bits; shifting them by 12 puts the first byte at bit 16, as in a
        // full group.
        group <<= 6 * (4 - letters);
        for (std::size_t byte = 0; byte + 1 < letters; ++byte) {
            bytes += static_cast<char>(group >> (16 - 8 * byte) & 0xff);
        }
    }
    return bytes;
}

} // namespace lesson
