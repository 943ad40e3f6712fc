#pragma once

// Text that comes from outside the program, a lesson's words, a link, a
// file name, a pupil's name, is only text. Quoted in a message it stays on
// one line and cannot move a terminal's cursor, clear its screen or turn
// the text around it; a title or a name that holds such a sign is refused,
// with a line that names the sign. No Qt.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace outside_text {

// The UTF-8 `bytes` with every control (U+0000-U+001F, U+007F-U+009F), the
// line and paragraph separators (U+2028, U+2029) and every sign that sets
// the direction of text (U+061C, U+200E, U+200F, U+202A-U+202E,
// U+2066-U+2069) written as "\u202E", and each byte that is no UTF-8 as
// "\xFF". A backslash stays as it is: Windows paths hold them.
std::string Quoted(std::string_view bytes);

// The UTF-8 `bytes` with each byte that is no UTF-8 (an encoded surrogate
// included) made U+FFFD, for a text that must be UTF-8 throughout, as JSON.
std::string Mended(std::string_view bytes);

// The characters (code points) of UTF-8 `text`: every byte that does not
// continue a sequence starts one. The caps on a title or a name count these.
std::size_t CharacterCount(std::string_view text);

// C0, DEL and C1: the signs a title or a name never holds.
bool IsControl(char32_t sign);
// The embeddings, overrides and isolates (U+202A-U+202E, U+2066-U+2069),
// invisible and able to reverse the text that follows them.
bool IsDirectionSign(char32_t sign);

// The first control or direction sign in the UTF-8 `text`.
std::optional<char32_t> UnfitSign(std::string_view text);
// The sign as a line names it: "управляващия знак U+0001",
// "невидимия знак U+202E (обръщане на посоката на текста)".
std::string SignText(char32_t sign);

} // namespace outside_text
