#pragma once

// CRC-32 as ZIP and PNG have it (reflected, polynomial 0xEDB88320). No Qt.

#include <cstdint>
#include <string_view>

namespace results {

std::uint32_t Crc32(std::string_view bytes);

} // namespace results
