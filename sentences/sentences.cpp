#include "sentences/sentences.h"

namespace sentences {

namespace {

// One sentence a line, grouped by the first adverb each holds, in the
// lexicon's order. "[там]" is the adverb to find; "{колко}" is a lexicon word
// that is another part of speech here, and the second text says why.
// clang-format off
constexpr Sentence Data[] = {
    {"[Защо] закъсня за първия час?", ""},
    {"[Как] се казва новата ти съученичка?", ""},
    {"[Кога] започва мачът?", ""},
    {"[Къде] си оставил раницата си?", ""},
    {"[Някога] [тук] е имало езеро.", ""},
    {"[Сега] пишем контролна по математика.", ""},
    {"[Там] е спирката на автобуса.", ""},
    {"[Тук] е нашата класна стая.", ""},
    {"„[Тука] ли да седна?“ – попита Мария.", ""},
};
// clang-format on

// The adverbs the sentences leave out, and why.
constexpr LeftOut Left[] = {
    {"защото", "В училищната граматика е съюз: „защото“ свързва изречения и не пояснява глагол."},
};

} // namespace

std::span<const Sentence> All() {
    return Data;
}

std::span<const LeftOut> LeftOutAdverbs() {
    return Left;
}

} // namespace sentences
