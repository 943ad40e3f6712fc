#pragma once

#include "lexicon/lexicon.h"

namespace practice {

bool IsRow(int row);
// Throws std::out_of_range for a number that is no row of the lexicon.
void RequireRow(int row);
const lexicon::AdverbEntry& EntryAt(int row);

} // namespace practice
