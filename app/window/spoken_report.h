#pragma once

#include <QString>

#include <string_view>

// What a screen reader says after the adverb itself: the kind and the
// meaning, read off the report's second and third lines, for example
// "показателно, за посока и за близост" from "Вид: показателно" and
// " за посока и за близост". Empty when the report has no such lines.
QString spokenKindAndMeaning(std::string_view report);
