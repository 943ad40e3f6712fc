/*
 * Decodes UTF-8 one sign at a time and uses the result to escape, mend or check text from outside.
 * Quoted, Mended and UnfitSign share one kind of loop: decode the front, act on it, drop the bytes
 * taken. A length of 0 from decode marks a byte that is no UTF-8, and the caller must then drop
 * one byte itself, or the loop would never end. CharacterCount does not decode; it looks at single
 * bytes.
 */
#include "outside_text/outside_text.h"

#include <array>
#include <cstdint>

namespace outside_text {

namespace {

struct Decoded {
    char32_t sign = 0;
    // Bytes taken; 0 when the byte at the start is no UTF-8.
    std::size_t length = 0;
};

// One sign of strict UTF-8: no overlong forms, no surrogates, nothing past
// U+10FFFF.
Decoded decode(std::string_view bytes) {
    const auto byte = [&bytes](std::size_t at) {
        return static_cast<std::uint8_t>(bytes[at]);
    };
    // Reads the first byte unchecked, so the text passed in must not be empty.
    const std::uint8_t lead = byte(0);
    if (lead < 0x80) {
        return {lead, 1};
    }
    std::size_t length = 0;
    char32_t sign = 0;
    // The smallest value that needs this many bytes. e0 80 80 adds up to 0, below 0x800, and is
    // refused as overlong.
    char32_t least = 0;
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
        sign = lead & 0x1fu;
        least = 0x80;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        sign = lead & 0x0fu;
        least = 0x800;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        sign = lead & 0x07u;
        least = 0x10000;
    } else {
        return {};
    }
    if (bytes.size() < length) {
        return {};
    }
    for (std::size_t at = 1; at < length; ++at) {
        if ((byte(at) & 0xc0u) != 0x80) {
            return {};
        }
        // Each further byte adds six bits: for d0 91 the lead leaves 0x10, and 0x10 << 6 | 0x11 is
        // 0x411, "Б".
        sign = sign << 6 | (byte(at) & 0x3fu);
    }
    if (sign < least || sign > 0x10ffff || (sign >= 0xd800 && sign <= 0xdfff)) {
        return {};
    }
    return {sign, length};
}

constexpr std::string_view HexDigits = "0123456789ABCDEF";

// Fills from the right: 0xe in four digits is "000E", and a number too long for the width loses
// its front. The signs Quoted escapes end at U+2069, so four digits hold them.
std::string hex(std::uint32_t number, int digits) {
    std::string text(static_cast<std::size_t>(digits), '0');
    for (int at = digits - 1; at >= 0; --at) {
        text[static_cast<std::size_t>(at)] = HexDigits[number & 0xfu];
        number >>= 4;
    }
    return text;
}

// Wider than the test in UnfitSign: the separators and the marks U+061C, U+200E and U+200F are
// escaped in a message but do not count as unfit.
bool movesText(char32_t sign) {
    return IsControl(sign) || IsDirectionSign(sign) || sign == 0x2028 || sign == 0x2029 ||
           sign == 0x061c || sign == 0x200e || sign == 0x200f;
}

struct Named {
    char32_t sign;
    std::string_view name;
};
// Has an entry for each sign IsDirectionSign accepts; SignText calls a sign missing here a control
// sign.
constexpr std::array<Named, 9> DirectionNames{{
    {0x202a, "вграждане отляво надясно"},
    {0x202b, "вграждане отдясно наляво"},
    {0x202c, "край на вграждането"},
    {0x202d, "налагане на посока отляво надясно"},
    {0x202e, "обръщане на посоката на текста"},
    {0x2066, "изолиране отляво надясно"},
    {0x2067, "изолиране отдясно наляво"},
    {0x2068, "изолиране по първата буква"},
    {0x2069, "край на изолирането"},
}};

} // namespace

bool IsControl(char32_t sign) {
    return sign < 0x20 || (sign >= 0x7f && sign <= 0x9f);
}

bool IsDirectionSign(char32_t sign) {
    return (sign >= 0x202a && sign <= 0x202e) || (sign >= 0x2066 && sign <= 0x2069);
}

std::string Quoted(std::string_view bytes) {
    std::string quoted;
    quoted.reserve(bytes.size());
    while (!bytes.empty()) {
        const Decoded decoded = decode(bytes);
        if (decoded.length == 0) {
            quoted += "\\x" + hex(static_cast<std::uint8_t>(bytes.front()), 2);
            // One byte goes, not the length its lead promised, so d0 41 becomes "\xD0A" and the
            // "A" survives.
            bytes.remove_prefix(1);
            continue;
        }
        if (movesText(decoded.sign)) {
            quoted += "\\u" + hex(decoded.sign, 4);
        } else {
            quoted += bytes.substr(0, decoded.length);
        }
        bytes.remove_prefix(decoded.length);
    }
    return quoted;
}

std::string Mended(std::string_view bytes) {
    std::string mended;
    mended.reserve(bytes.size());
    while (!bytes.empty()) {
        const std::size_t length = decode(bytes).length;
        // An encoded surrogate fails at each of its three bytes, so ed a0 80 becomes three U+FFFD,
        // nine bytes; the result can outgrow the input.
        mended += length == 0 ? std::string_view("\uFFFD") : bytes.substr(0, length);
        bytes.remove_prefix(length == 0 ? 1 : length);
    }
    return mended;
}

std::optional<char32_t> UnfitSign(std::string_view text) {
    while (!text.empty()) {
        const Decoded decoded = decode(text);
        const std::size_t length = decoded.length == 0 ? 1 : decoded.length;
        if (decoded.length != 0 && (IsControl(decoded.sign) || IsDirectionSign(decoded.sign))) {
            return decoded.sign;
        }
        text.remove_prefix(length);
    }
    return std::nullopt;
}

std::string SignText(char32_t sign) {
    const std::string code = "U+" + hex(sign, 4);
    for (const Named& named : DirectionNames) {
        if (named.sign == sign) {
            return "невидимия знак " + code + " (" + std::string(named.name) + ")";
        }
    }
    return "управляващия знак " + code;
}

std::size_t CharacterCount(std::string_view text) {
    std::size_t count = 0;
    for (const char byte : text) {
        // "тук(а)" has 10 bytes, 4 of them continuing a letter, and counts as 6.
        count += (static_cast<unsigned char>(byte) & 0xc0u) != 0x80 ? 1 : 0;
    }
    return count;
}

} // namespace outside_text
