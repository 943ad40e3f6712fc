#pragma once

// A text as a QR code, for a phone's camera: the pupils' link shown on the
// projector. Its modules only; a face draws them, with the quiet zone of
// QuietModules white modules around them that a reader needs. No Qt.

#include <optional>
#include <string_view>
#include <vector>

namespace qr_code {

inline constexpr int QuietModules = 4;

struct Code {
    // 1 to 40: the fewer, the larger each module at a given width.
    int version = 0;
    // Modules on a side.
    int size = 0;
    // Row by row, size * size.
    std::vector<bool> modules;

    bool isDark(int x, int y) const { return modules[static_cast<std::size_t>(y * size + x)]; }
};

// The smallest code that holds `text` in bytes, with the most error
// correction that fits it (a projector's glare, a camera at an angle); none
// for a text too long for any.
std::optional<Code> Encode(std::string_view text);

} // namespace qr_code
