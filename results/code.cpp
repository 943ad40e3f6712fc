/*
 * Packs a Result into base32 letters behind a prefix, picks such codes out of pasted text, and
 * turns one back into a Result or a Mistake. The writer lays the fields into a BitWriter, adds a
 * CRC-32 of those bits and cuts the whole into five-bit letters; the reader undoes this through a
 * BitReader. Both sides share the width constants and must take the fields in the same order, for
 * nothing in a code marks where a field starts. The reader judges the version first, then the
 * fields, then the checksum.
 */
#include "results/code.h"

#include "results/crc32.h"
#include "results/texts.h"

#include <cstdint>
#include <optional>

namespace results {

namespace {

// A letter's place is its value: A is 10 and Z is 31. WriteCode indexes this with five bits, so it
// must hold exactly 32 letters.
constexpr std::string_view Letters = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";

// Each field's width in bits, in the order written.
constexpr int VersionBits = 4;
constexpr int IdentityBits = 64;
constexpr int YearBits = 7; // from 2000
constexpr int MonthBits = 4;
constexpr int DayBits = 5;
constexpr int HourBits = 5;
constexpr int MinuteBits = 6;
constexpr int ProgramBits = 8;    // major, then minor
constexpr int NameLengthBits = 8; // in bytes: 60 characters are at most 240
constexpr int CountBits = 6;
constexpr int KindBits = 2;
constexpr int RowBits = 6;
// An option's index plus one; 0 for a group left empty.
constexpr std::array<int, practice::GroupCount> ChoiceBits{3, 3, 2};
constexpr int ChecksumBits = 32;

// Bits written most significant first, as the code's letters carry them.
class BitWriter {
public:
    // Only the lowest `width` bits are kept, so a value must fit its field. put(5, 4) adds 0101.
    void put(std::uint64_t value, int width) {
        for (int bit = width - 1; bit >= 0; --bit) {
            bits.push_back((value >> bit & 1u) != 0);
        }
    }
    // The bits so far, eight to a byte, the last one filled with zeros.
    std::string bytes() const {
        // Rounds up: 141 bits need 18 bytes, the last one ending in three zeros.
        std::string packed((bits.size() + 7) / 8, '\0');
        for (std::size_t index = 0; index < bits.size(); ++index) {
            if (bits[index]) {
                packed[index / 8] = static_cast<char>(packed[index / 8] | 0x80 >> index % 8);
            }
        }
        return packed;
    }
    std::vector<bool> bits;
};

class BitReader {
public:
    explicit BitReader(std::vector<bool> bits)
        : bits(std::move(bits)) {}
    // std::nullopt past the end, a code cut short, and from then on: a field
    // read is there only when every field before it was.
    std::optional<std::uint64_t> take(int count) {
        if (position + static_cast<std::size_t>(count) > bits.size()) {
            // One past the end, so that even a later take(0) fails. Left where it was, a shorter
            // field after the failed one could still fit and be read from the wrong bits.
            position = bits.size() + 1;
            return std::nullopt;
        }
        std::uint64_t value = 0;
        for (int bit = 0; bit < count; ++bit) {
            value = value << 1 | (bits[position++] ? 1u : 0u);
        }
        return value;
    }
    std::size_t position = 0;
    std::vector<bool> bits;
};

// Crockford's reading: any case, O as 0, I and L as 1.
int letterValue(char letter) {
    if (letter >= 'a' && letter <= 'z') {
        letter = static_cast<char>(letter - 'a' + 'A');
    }
    if (letter == 'O') {
        return 0;
    }
    if (letter == 'I' || letter == 'L') {
        return 1;
    }
    // U is the one letter with neither a place in the alphabet nor a reading above, so it gives
    // -1, as other signs do.
    const std::size_t value = Letters.find(letter);
    return value == std::string_view::npos ? -1 : static_cast<int>(value);
}

// ASCII only: the UTF-8 bytes of a Cyrillic letter are neither, so such a letter right beside a
// code bounds it.
bool isLetterOrDigit(char sign) {
    return (sign >= '0' && sign <= '9') || (sign >= 'A' && sign <= 'Z') ||
           (sign >= 'a' && sign <= 'z');
}

// Takes any case but has none of letterValue's leniency: "belr" passes, "BE1R" does not.
bool startsWithPrefix(std::string_view text) {
    if (text.size() < CodePrefix.size()) {
        return false;
    }
    for (std::size_t index = 0; index < CodePrefix.size(); ++index) {
        const char sign = text[index];
        const char upper = sign >= 'a' && sign <= 'z' ? static_cast<char>(sign - 'a' + 'A') : sign;
        if (upper != CodePrefix[index]) {
            return false;
        }
    }
    return true;
}

// "1.00" as 1 and 0; a part that is no number is 0.
std::pair<int, int> programParts(std::string_view program) {
    const std::size_t dot = program.find('.');
    const auto number = [](std::string_view digits) {
        int value = 0;
        for (const char digit : digits) {
            if (digit < '0' || digit > '9') {
                return 0;
            }
            // Clamped at each digit, so the part fits its eight bits and cannot overflow: "300"
            // goes 3, 30, 255.
            value = std::min(255, value * 10 + (digit - '0'));
        }
        return value;
    };
    // With no dot the minor part must be set to 0 here: dot + 1 would wrap to 0 and read the whole
    // text again, making "1" into 1 and 1.
    return {number(program.substr(0, dot)),
            dot == std::string_view::npos ? 0 : number(program.substr(dot + 1))};
}

std::string programText(int major, int minor) {
    return std::to_string(major) + "." + (minor < 10 ? "0" : "") + std::to_string(minor);
}

// The fields after the version; `laterKind` is set for a question of a
// kind this program does not know, whose bits are read all the same.
std::optional<Result> readFields(BitReader& reader, bool& laterKind) {
    Result result;
    const auto identity = reader.take(IdentityBits);
    const auto year = reader.take(YearBits);
    const auto month = reader.take(MonthBits);
    const auto day = reader.take(DayBits);
    const auto hour = reader.take(HourBits);
    const auto minute = reader.take(MinuteBits);
    const auto major = reader.take(ProgramBits);
    const auto minor = reader.take(ProgramBits);
    const auto nameLength = reader.take(NameLengthBits);
    // Testing the last field is enough: a take that fails makes the later ones fail, so a name
    // length that is there vouches for the eight fields before it.
    if (!nameLength) {
        return std::nullopt;
    }
    result.lesson = *identity;
    result.time = {static_cast<int>(*year) + 2000, static_cast<int>(*month), static_cast<int>(*day),
                   static_cast<int>(*hour), static_cast<int>(*minute)};
    result.program = programText(static_cast<int>(*major), static_cast<int>(*minor));
    for (std::uint64_t byte = 0; byte < *nameLength; ++byte) {
        const auto value = reader.take(8);
        if (!value) {
            return std::nullopt;
        }
        result.pupil += static_cast<char>(*value);
    }
    const auto count = reader.take(CountBits);
    if (!count) {
        return std::nullopt;
    }
    for (std::uint64_t index = 0; index < *count; ++index) {
        const auto kind = reader.take(KindBits);
        const auto row = reader.take(RowBits);
        std::array<std::optional<std::uint64_t>, practice::GroupCount> choices;
        for (std::size_t group = 0; group < choices.size(); ++group) {
            choices[group] = reader.take(ChoiceBits[group]);
        }
        if (!choices.back()) {
            return std::nullopt;
        }
        Question question;
        // Noted rather than returned, so that ReadCode can test the checksum first and tell a
        // mistyped kind from a later one.
        laterKind = laterKind || *kind != 0;
        question.row = static_cast<int>(*row);
        for (std::size_t group = 0; group < choices.size(); ++group) {
            // Undoes WriteCode's plus one: 0 becomes -1, an empty group, and 3 becomes option 2.
            question.answer.choice(practice::Groups[group]) = static_cast<int>(*choices[group]) - 1;
        }
        result.questions.push_back(question);
    }
    return result;
}

} // namespace

std::string WriteCode(const Result& result) {
    BitWriter writer;
    writer.put(static_cast<std::uint64_t>(FormatVersion), VersionBits);
    writer.put(result.lesson, IdentityBits);
    writer.put(static_cast<std::uint64_t>(result.time.year - 2000), YearBits);
    writer.put(static_cast<std::uint64_t>(result.time.month), MonthBits);
    writer.put(static_cast<std::uint64_t>(result.time.day), DayBits);
    writer.put(static_cast<std::uint64_t>(result.time.hour), HourBits);
    writer.put(static_cast<std::uint64_t>(result.time.minute), MinuteBits);
    const auto [major, minor] = programParts(result.program);
    writer.put(static_cast<std::uint64_t>(major), ProgramBits);
    writer.put(static_cast<std::uint64_t>(minor), ProgramBits);
    writer.put(result.pupil.size(), NameLengthBits);
    for (const char byte : result.pupil) {
        writer.put(static_cast<unsigned char>(byte), 8);
    }
    writer.put(result.questions.size(), CountBits);
    for (const Question& question : result.questions) {
        writer.put(0, KindBits);
        writer.put(static_cast<std::uint64_t>(question.row), RowBits);
        for (std::size_t group = 0; group < practice::Groups.size(); ++group) {
            writer.put(
                static_cast<std::uint64_t>(question.answer.choice(practice::Groups[group]) + 1),
                ChoiceBits[group]);
        }
    }
    // bytes() runs before put adds anything, so the checksum covers the version and the fields but
    // not itself. ReadCode must rebuild the same zero-filled bytes, or the sums differ.
    writer.put(Crc32(writer.bytes()), ChecksumBits);
    // One question and an empty name make 141 bits, 173 with the checksum and 175 after two zeros:
    // 35 letters behind the prefix.
    while (writer.bits.size() % 5 != 0) {
        writer.bits.push_back(false);
    }
    std::string code(CodePrefix);
    for (std::size_t index = 0; index < writer.bits.size(); index += 5) {
        int value = 0;
        for (std::size_t bit = index; bit < index + 5; ++bit) {
            value = value << 1 | (writer.bits[bit] ? 1 : 0);
        }
        code += Letters[static_cast<std::size_t>(value)];
    }
    return code;
}

// The views point into `text`, which must outlive them.
std::vector<std::string_view> FindCodes(std::string_view text) {
    std::vector<std::string_view> codes;
    std::size_t at = 0;
    while (at < text.size()) {
        // A prefix inside a longer word starts no code: the one in "xBELR2" is passed over.
        const bool boundary = at == 0 || !isLetterOrDigit(text[at - 1]);
        if (boundary && startsWithPrefix(text.substr(at))) {
            std::size_t end = at + CodePrefix.size();
            while (end < text.size() && isLetterOrDigit(text[end])) {
                ++end;
            }
            codes.push_back(text.substr(at, end - at));
            at = end;
        } else {
            ++at;
        }
    }
    return codes;
}

std::variant<Result, Mistake> ReadCode(std::string_view code) {
    if (!startsWithPrefix(code)) {
        return Mistake{std::string(NotResultText)};
    }
    std::vector<bool> bits;
    for (const char letter : code.substr(CodePrefix.size())) {
        const int value = letterValue(letter);
        if (value < 0) {
            return Mistake{std::string(MistypedText)};
        }
        for (int bit = 4; bit >= 0; --bit) {
            bits.push_back((value >> bit & 1) != 0);
        }
    }
    BitReader reader(std::move(bits));
    const auto version = reader.take(VersionBits);
    // A bare prefix leaves no bits at all and is found cut short here.
    if (!version) {
        return Mistake{std::string(CutShortText)};
    }
    // WriteCode puts version 1, which makes the first letter after the prefix 2 or 3, its fifth
    // bit being the identity's highest.
    if (*version < 1) {
        return Mistake{std::string(MistypedText)};
    }
    // A later version may lay its bits out otherwise.
    if (*version > static_cast<std::uint64_t>(FormatVersion)) {
        return Mistake{NewerVersionText(static_cast<std::int64_t>(*version), FormatVersion)};
    }
    bool laterKind = false;
    std::optional<Result> result = readFields(reader, laterKind);
    if (!result) {
        return Mistake{std::string(CutShortText)};
    }
    const std::size_t payloadEnd = reader.position;
    const auto checksum = reader.take(ChecksumBits);
    if (!checksum) {
        return Mistake{std::string(CutShortText)};
    }
    // Past the checksum only the zeros that fill the last letter.
    const std::size_t rest = reader.bits.size() - reader.position;
    // Holds the bits before the checksum without the last letter's fill, so that Crc32 sees the
    // bytes WriteCode gave it.
    BitWriter payload;
    payload.bits.assign(reader.bits.begin(),
                        reader.bits.begin() + static_cast<std::ptrdiff_t>(payloadEnd));
    // Five bits or more left over are a whole extra letter. With that ruled out, the last take
    // reads at most four bits, which must be zeros because the checksum does not cover them; with
    // none left, take(0) gives 0 and passes.
    if (rest >= 5 || Crc32(payload.bytes()) != *checksum ||
        reader.take(static_cast<int>(rest)) != 0u) {
        return Mistake{std::string(MistypedText)};
    }
    if (laterKind) {
        return Mistake{std::string(LaterQuestionText)};
    }
    return *result;
}

} // namespace results
