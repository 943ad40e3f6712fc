/*
 * Turns the bytes of a text into a grid of dark and light modules with the qrcodegen library, and
 * copies the grid out so that callers meet no library type.
 */
#include "qr_code/qr_code.h"

#include <qrcodegen.hpp>

#include <stdexcept>
#include <string>

namespace qr_code {

std::optional<Code> Encode(std::string_view text) {
    const std::vector<std::uint8_t> bytes(text.begin(), text.end());
    try {
        // The lowest correction first, raised as far as the version allows.
        const qrcodegen::QrCode made = qrcodegen::QrCode::encodeSegments(
            {qrcodegen::QrSegment::makeBytes(bytes)}, qrcodegen::QrCode::Ecc::LOW,
            qrcodegen::QrCode::MIN_VERSION, qrcodegen::QrCode::MAX_VERSION, -1, true);
        Code code{made.getVersion(), made.getSize(), {}};
        code.modules.reserve(static_cast<std::size_t>(code.size * code.size));
        for (int y = 0; y < code.size; ++y) {
            for (int x = 0; x < code.size; ++x) {
                // x runs inside y, so module (x, y) lands at y * size + x, where Code::isDark
                // looks for it.
                code.modules.push_back(made.getModule(x, y));
            }
        }
        return code;
    } catch (const qrcodegen::data_too_long&) {
        return std::nullopt;
    }
}

} // namespace qr_code
