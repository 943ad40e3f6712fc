#pragma once

// What a pupil hands in at the end of a test: the answers, not a score.
// Whoever reads a result scores it again from the lexicon (score.h), so a
// number edited in a file changes nothing. A result comes in two forms that
// one reader takes: a small UTF-8 JSON file, *.bel-result,
//
//   {"format": "bel-result", "version": 1, "lesson": "9f2c…", "pupil": "Иван, 6 б",
//    "time": "2027-01-08 10:15", "program": "1.00",
//    "questions": [{"kind": "groups", "adverb": "насам",
//                   "answers": ["показателно", "посока", "за близост"]}, …]}
//
// and a code for a chat message (code.h). No Qt, no I/O.

#include "lesson/identity.h"
#include "practice/practice.h"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace results {

inline constexpr std::string_view FileSuffix = ".bel-result";
inline constexpr std::string_view FormatName = "bel-result";
// The version this program writes and the latest it reads.
inline constexpr int FormatVersion = 1;
// A result of all 37 adverbs is under 8 KB.
inline constexpr std::size_t MaxFileSize = 64 * 1024;

// What a question asks. Today every question asks the adverb's three
// groups; a later kind is one more here, and an older program that meets
// it says to update rather than score it wrongly.
enum class QuestionKind { Groups };

struct Question {
    QuestionKind kind = QuestionKind::Groups;
    // The lexicon row asked.
    int row = 0;
    // As given: a group left empty is practice::NoChoice.
    practice::Answer answer;

    friend bool operator==(const Question&, const Question&) = default;
};

// The local date and time the test ended.
struct Moment {
    int year = 2000;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;

    friend auto operator<=>(const Moment&, const Moment&) = default;
};

struct Result {
    lesson::Identity lesson = 0;
    // As the pupil wrote it: a name and a class.
    std::string pupil;
    Moment time;
    // The program's version, "1.00".
    std::string program;
    // In the order asked.
    std::vector<Question> questions;

    friend bool operator==(const Result&, const Result&) = default;
};

// One line in Bulgarian, ending with a full stop.
struct Mistake {
    std::string line;
};

// A file's bytes or a code, as a result, or what keeps it from being one.
std::variant<Result, Mistake> Read(std::string_view text);

// What makes the result unfit; empty when it is fit. Read gives only
// results that pass.
std::string Check(const Result& result);

// The file's bytes (UTF-8 JSON, LF line ends), for a result that passes.
std::string WriteFile(const Result& result);

// "2027-01-08 10:15", as the file holds it; and as a file name may hold it,
// "2027-01-08 10-15".
std::string MomentText(const Moment& moment);
std::string MomentFileText(const Moment& moment);

} // namespace results
