#pragma once

// The JSON form's reader, which Read calls for a text that opens with "{".

#include "results/result.h"

namespace results {

std::variant<Result, Mistake> ReadFile(std::string_view bytes);

} // namespace results
