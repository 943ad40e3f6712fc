#pragma once

// The part of the window's definition that is plain text and colour: the
// caption's topic, the title strip, the account shown until the first
// selection, and the window's two own colours. Everything that draws the
// window (the desktop program, the web page) takes them from here.

#include <cstdint>
#include <string>
#include <string_view>

namespace window_definition {

// 0xAARRGGBB, as Qt's QRgb.
inline constexpr std::uint32_t WindowBackground = 0xffc0c0ff;
inline constexpr std::uint32_t Label1Background = 0xffffc080;
// The practice's verdict and marks: a right answer in green, a wrong one in
// red, each dark enough for text on the window's background.
inline constexpr std::uint32_t RightColour = 0xff005a00;
inline constexpr std::uint32_t WrongColour = 0xffa00000;

inline constexpr std::string_view Topic = "БЕЛ - наречие, вид на назовавания признак";
inline constexpr std::string_view Label1Caption = "БЕЛ - наречие, видове\r\n";

// What screen readers call the adverb list and the output box.
inline constexpr std::string_view ListAccessibleName = "Наречия";
inline constexpr std::string_view BoxAccessibleName = "Вид на наречието";

// The account of the adverb and of the assignment shown until the first
// selection: 13 lines, each ended by CR LF.
std::string InitialText();

} // namespace window_definition
