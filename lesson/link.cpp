// The short form of a lesson in a link, as bytes before base64url:
//
//   1            the form's version
//   flags        bit 0: a test; bit 1: direction taken as place; bit 2:
//                the sentence task; no other bit is set, so that a page
//                that knows fewer refuses the link rather than ask by
//                other rules
//   questions    1 to the number of adverbs
//   n            the number of adverbs, then n bytes: their lexicon rows
//   title        its UTF-8 bytes, to the end but two
//   check        two bytes, Fletcher's sum of all before them
//
// A title has no end mark of its own, so the check is what tells a link cut
// short or changed from a lesson with a shorter title.

#include "lesson/base64.h"
#include "lesson/lesson.h"
#include "lesson/texts.h"
#include "outside_text/outside_text.h"

#include <cstdint>

namespace lesson {

namespace {

constexpr unsigned char ShortForm = 1;
constexpr unsigned char TestFlag = 1;
constexpr unsigned char DirectionAsPlaceFlag = 2;
constexpr unsigned char SentencesFlag = 4;
constexpr unsigned char KnownFlags = TestFlag | DirectionAsPlaceFlag | SentencesFlag;
// The form, the flags, the questions and the number of adverbs.
constexpr std::size_t HeadSize = 4;
constexpr std::size_t CheckSize = 2;

std::uint16_t fletcher(std::string_view bytes) {
    std::uint32_t low = 0;
    std::uint32_t high = 0;
    for (const char byte : bytes) {
        low = (low + static_cast<unsigned char>(byte)) % 255;
        high = (high + low) % 255;
    }
    return static_cast<std::uint16_t>(high << 8 | low);
}

std::string shortBytes(const Lesson& lesson) {
    std::string bytes{
        static_cast<char>(ShortForm),
        static_cast<char>((lesson.mode == practice::Mode::Test ? TestFlag : 0) |
                          (lesson.directionAsPlace ? DirectionAsPlaceFlag : 0) |
                          (lesson.task == practice::Task::Sentences ? SentencesFlag : 0)),
        static_cast<char>(lesson.questionCount), static_cast<char>(lesson.rows.size())};
    for (const int row : lesson.rows) {
        bytes += static_cast<char>(row);
    }
    bytes += outside_text::Mended(lesson.title);
    const std::uint16_t check = fletcher(bytes);
    bytes += {static_cast<char>(check >> 8), static_cast<char>(check & 0xff)};
    return bytes;
}

std::variant<Lesson, Mistake> readShort(std::string_view encoded) {
    const Mistake broken{std::string(BrokenLinkText)};
    const std::optional<std::string> decoded = FromBase64Url(encoded);
    if (!decoded || decoded->size() < HeadSize + CheckSize) {
        return broken;
    }
    const std::string_view bytes(*decoded);
    const std::string_view body = bytes.substr(0, bytes.size() - CheckSize);
    const std::uint16_t check = fletcher(body);
    const auto byte = [&bytes](std::size_t at) {
        return static_cast<unsigned char>(bytes[at]);
    };
    if (byte(bytes.size() - 2) != check >> 8 || byte(bytes.size() - 1) != (check & 0xff)) {
        return broken;
    }
    const std::size_t rows = byte(3);
    if (byte(0) != ShortForm || (byte(1) & ~KnownFlags) != 0 || body.size() < HeadSize + rows) {
        return broken;
    }
    Lesson lesson;
    lesson.mode = byte(1) & TestFlag ? practice::Mode::Test : practice::Mode::Exercise;
    lesson.directionAsPlace = (byte(1) & DirectionAsPlaceFlag) != 0;
    lesson.task = byte(1) & SentencesFlag ? practice::Task::Sentences : practice::Task::Words;
    lesson.questionCount = byte(2);
    for (std::size_t index = 0; index < rows; ++index) {
        lesson.rows.push_back(byte(HeadSize + index));
    }
    lesson.title = outside_text::Mended(body.substr(HeadSize + rows));
    if (std::string mistake = Check(lesson); !mistake.empty()) {
        return Mistake{std::move(mistake)};
    }
    return lesson;
}

int hexValue(char letter) {
    if (letter >= '0' && letter <= '9') {
        return letter - '0';
    }
    if (letter >= 'a' && letter <= 'f') {
        return letter - 'a' + 10;
    }
    if (letter >= 'A' && letter <= 'F') {
        return letter - 'A' + 10;
    }
    return -1;
}

// "%2D" as "-"; none for a "%" not followed by two hex digits.
std::optional<std::string> percentDecoded(std::string_view text) {
    std::string decoded;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '%') {
            decoded += text[at];
            continue;
        }
        const int high = at + 2 < text.size() ? hexValue(text[at + 1]) : -1;
        const int low = high < 0 ? -1 : hexValue(text[at + 2]);
        if (low < 0) {
            return std::nullopt;
        }
        decoded += static_cast<char>(high << 4 | low);
        at += 2;
    }
    return decoded;
}

} // namespace

std::string Link(std::string_view page, const Lesson& lesson) {
    std::string link(page.substr(0, page.find('#')));
    link += LinkFragment;
    link += Base64(shortBytes(lesson), Base64UrlLetters, Padding::None);
    return link;
}

std::variant<Lesson, Mistake> ReadLinkFragment(std::string_view fragment) {
    const std::optional<std::string> decoded = percentDecoded(fragment);
    if (decoded && decoded->starts_with(LinkFragment)) {
        return readShort(std::string_view(*decoded).substr(LinkFragment.size()));
    }
    if (decoded && decoded->starts_with(FileLinkFragment)) {
        return ReadLink(std::string_view(*decoded).substr(FileLinkFragment.size()));
    }
    return Mistake{std::string(BrokenLinkText)};
}

} // namespace lesson
