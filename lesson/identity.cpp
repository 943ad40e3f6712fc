#include "lesson/identity.h"

#include "lexicon/lexicon.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace lesson {

namespace {

// FNV-1a: small, and the same on every machine and in the page.
Identity fnv1a(std::string_view bytes) {
    Identity hash = 0xcbf29ce484222325u;
    for (const char byte : bytes) {
        hash ^= static_cast<unsigned char>(byte);
        hash *= 0x100000001b3u;
    }
    return hash;
}

} // namespace

Identity IdentityOf(const Lesson& lesson) {
    // The adverbs by their words, in an order of their own: the teacher's
    // order does not change what is asked or how it is scored, and a word
    // stays the same where a row number might not.
    std::vector<std::string_view> words;
    for (const int row : lesson.rows) {
        words.push_back(lexicon::Adverbs.at(static_cast<std::size_t>(row)).adverb);
    }
    std::sort(words.begin(), words.end());
    std::string text = "adverbs:";
    for (const std::string_view word : words) {
        text += word;
        text += ',';
    }
    text += ";questions:" + std::to_string(lesson.questionCount);
    text += lesson.mode == practice::Mode::Test ? ";mode:test" : ";mode:exercise";
    // A member that changes what is right joins only where it is set, so
    // the lessons made before it keep their identity.
    if (lesson.directionAsPlace) {
        text += ";directionAsPlace";
    }
    if (lesson.task == practice::Task::Sentences) {
        text += ";task:sentences";
    }
    return fnv1a(text);
}

std::string IdentityText(Identity identity) {
    constexpr std::string_view Digits = "0123456789abcdef";
    std::string text(16, '0');
    for (int digit = 15; digit >= 0; --digit) {
        text[static_cast<std::size_t>(digit)] = Digits[identity & 0xfu];
        identity >>= 4;
    }
    return text;
}

} // namespace lesson
