#pragma once

// A teacher's lesson: the adverbs a class practises, how, and how many are
// asked. It is kept in a small UTF-8 JSON file, *.bel-lesson, that names the
// adverbs by their words as the list shows them ("тук(а)" included), in the
// teacher's order:
//
//   {"format": "bel-lesson", "version": 1, "title": "Наречия за посока",
//    "mode": "test", "questions": 8, "adverbs": ["накъде", "насам", ...]}
//
// An exercise on sentences says "task": "sentences" (without it, the
// adverbs are asked as words): a program that knows no sentences asks them
// as words, which is no other marking, so the format stays as it is.
//
// A lesson that takes direction as place too, as many textbooks count it,
// says so with "directionAsPlace": true; as that changes what is right, such
// a file is of format 2, which an older program refuses rather than mark
// by other rules. A lesson without it is written as format 1.
//
// Reading takes the file's bytes and gives a Lesson or one line in
// Bulgarian that says what is wrong; nothing is read from or written to disk
// here, so the desktop and the web page read the same way. No Qt.

#include "practice/session.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace lesson {

inline constexpr std::string_view FileSuffix = ".bel-lesson";
inline constexpr std::string_view FormatName = "bel-lesson";
// The latest version this program reads and writes.
inline constexpr int FormatVersion = 2;
// A lesson of all 37 adverbs is under 2 KB; anything far beyond is no lesson.
inline constexpr std::size_t MaxFileSize = 64 * 1024;
// A title is a line above the practice and on paper: the dialog takes no
// more, and a file with more is refused. In characters (code points).
inline constexpr std::size_t MaxTitleLength = 200;

struct Lesson {
    std::string title;
    // Lexicon rows, in the teacher's order: at least one, none twice.
    std::vector<int> rows;
    practice::Mode mode = practice::Mode::Exercise;
    // 1 to rows.size(): as many as the rows asks them all.
    int questionCount = 0;
    // "място" is right wherever "посока" is.
    bool directionAsPlace = false;
    // An exercise may ask its adverbs in sentences (those that have one);
    // a test asks words.
    practice::Task task = practice::Task::Words;

    friend bool operator==(const Lesson&, const Lesson&) = default;
};

// One line in Bulgarian, ending with a full stop.
struct Mistake {
    std::string line;
};

// The file's bytes as a lesson, or what keeps them from being one.
std::variant<Lesson, Mistake> Read(std::string_view bytes);

// What makes the lesson unfit to be written or practised; empty when it is
// fit. Read gives only lessons that pass.
std::string Check(const Lesson& lesson);
// The part of Check that is the title's, and the task's (of a lesson
// whose rows are lexicon rows).
std::string CheckTitle(std::string_view title);
std::string CheckTask(const Lesson& lesson);

// The file's bytes (UTF-8 JSON, LF line ends), for a lesson that passes
// Check.
std::string Write(const Lesson& lesson);

// A link that opens the lesson on the web page at `page` (any fragment it
// has is dropped): the page's address, "#l=" and, in base64url without
// padding, the lesson in a few bytes that name the adverbs by their rows
// (link.cpp), so that a phone reads it from a QR code across a classroom.
inline constexpr std::string_view LinkFragment = "#l=";
std::string Link(std::string_view page, const Lesson& lesson);
// A link's fragment, from its "#", as the page is given it: "#l=" and the
// short form, or "#lesson=" and the lesson file in base64url, as links were
// first written. Letters %-encoded (as a chat app may send a link) are read
// as the letters. A fragment cut short, changed or of neither form gets the
// link's own line.
std::variant<Lesson, Mistake> ReadLinkFragment(std::string_view fragment);
// The first form: what follows "#lesson=", read as a lesson file; a text
// that is no base64url without padding, or whose bytes are no JSON, gets
// the link's own line.
inline constexpr std::string_view FileLinkFragment = "#lesson=";
std::variant<Lesson, Mistake> ReadLink(std::string_view encoded);

// What the practice asks for this lesson; `date` as the result names it.
practice::Setup ToSetup(const Lesson& lesson, std::string date);
// A day as the result names it: "08.01.2027 г.".
std::string DateText(int year, int month, int day);

// The lexicon row whose word is `word`, or -1.
int RowOfWord(std::string_view word);
// The same for a word as a teacher types it in a file: in capitals or not,
// with spaces around it, and "тук" or "тука" for "тук(а)".
int RowOfTypedWord(std::string_view word);

} // namespace lesson
