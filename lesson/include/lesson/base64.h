#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lesson {

// Bytes as base64 letters, three bytes to four letters: a lesson link's
// base64url, unpadded, and the page's data: addresses, padded.
inline constexpr std::string_view Base64Letters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
inline constexpr std::string_view Base64UrlLetters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

enum class Padding { None, ToFour };

std::string Base64(std::string_view bytes, std::string_view letters, Padding padding);
// The bytes of base64url without padding; none for a text that is not.
std::optional<std::string> FromBase64Url(std::string_view encoded);

} // namespace lesson
