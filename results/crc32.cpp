/*
 * Computes a CRC-32 one byte at a time, each step looked up in a 256-entry table that is a
 * compile-time constant and so needs no setting up.
 */
#include "results/crc32.h"

#include <array>

namespace results {

namespace {

constexpr std::array<std::uint32_t, 256> makeTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t index = 0; index < table.size(); ++index) {
        std::uint32_t value = index;
        for (int bit = 0; bit < 8; ++bit) {
            value = (value & 1u) ? 0xedb88320u ^ (value >> 1) : value >> 1;
        }
        table[index] = value;
    }
    return table;
}

constexpr std::array<std::uint32_t, 256> Table = makeTable();

} // namespace

std::uint32_t Crc32(std::string_view bytes) {
    // Starting from all ones makes leading zero bytes change the sum; empty input gives 0.
    std::uint32_t crc = 0xffffffffu;
    for (const char byte : bytes) {
        crc = Table[(crc ^ static_cast<unsigned char>(byte)) & 0xffu] ^ (crc >> 8);
    }
    return crc ^ 0xffffffffu;
}

} // namespace results
