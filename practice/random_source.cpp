#include "practice/practice.h"

#include <memory>
#include <random>

namespace practice {

RandomSource DefaultRandomSource() {
    // Shared, so that every copy of the source draws on from the same state.
    auto engine = std::make_shared<std::mt19937>(std::random_device{}());
    return [engine](std::size_t bound) {
        return std::uniform_int_distribution<std::size_t>(0, bound - 1)(*engine);
    };
}

} // namespace practice
