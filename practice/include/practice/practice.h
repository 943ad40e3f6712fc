#pragma once

// The practice: the program asks an adverb, the pupil answers its kind, its
// meaning and its nearness or remoteness, and learns from each mistake. A
// Round draws rows of the lexicon, takes each Answer, checks it against the
// lexicon's codes and requeues the mistakes; the right answer is shown as
// the report code writes it for the main window's box, so the two can never
// disagree. The practice's own words are texts.h's, so every front end (the
// desktop window, the web page) says the same. No I/O, no threads,
// no Qt: the flow around the rounds is a Session's (session.h), and a front
// end only shows what the Session holds.

#include "lexicon/lexicon.h"
#include "practice/texts.h"
#include "report/report.h"

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace practice {

// The three questions asked about every adverb, in the order they are shown.
enum class Group { Kind, Meaning, Proximity };
inline constexpr int GroupCount = 3;
inline constexpr std::array<Group, GroupCount> Groups{Group::Kind, Group::Meaning,
                                                      Group::Proximity};

// The options of a group, in the report's order: the report's own labels,
// and for proximity its two labels and then NeitherLabel.
std::span<const std::string_view> OptionLabels(Group group);

// An option index per group; NoChoice where nothing is chosen.
inline constexpr int NoChoice = -1;
struct Answer {
    int kind = NoChoice;
    int meaning = NoChoice;
    int proximity = NoChoice;

    int& choice(Group group);
    int choice(Group group) const;
    // One of the group's options is chosen.
    bool answered(Group group) const;
    // Every group is answered.
    bool complete() const;

    friend bool operator==(const Answer&, const Answer&) = default;
};

// The right options for a lexicon row (0 <= row < lexicon::RowCount): the
// kind and meaning codes, and proximity code 0 or 1, any other code being
// "нито едното".
Answer RightAnswer(int row);

// The report the main window's box shows for the row, made by the report
// code itself: three lines, each ended by report::LineBreak.
std::string RightReport(int row);

// What is taken as right besides each row's own answer. Many textbooks
// count an adverb of direction ("насам", "натам") as one of place; a lesson
// may follow them, and then "място" is right wherever "посока" is. By
// default the lexicon's six meanings stay apart.
struct Marking {
    bool directionAsPlace = false;
    friend bool operator==(const Marking&, const Marking&) = default;
};

// The one rule of what is right: `chosen`, an option of `group`, for the
// row, as `marking` takes it.
bool Accepts(Group group, int chosen, int row, Marking marking);
// Every group of `chosen` is accepted.
bool IsRight(const Answer& chosen, int row, Marking marking);
// The options of `group` accepted for the row, the row's own first.
std::vector<int> AcceptedOptions(Group group, int row, Marking marking);

// After a check, per group: the right option, the one chosen and whether it
// is accepted. A front end marks `right`, and `chosen` too where it differs.
struct GroupCheck {
    int right;
    int chosen;
    bool accepted;
    bool isRight() const { return accepted; }
};
// Indexed by Group.
std::array<GroupCheck, GroupCount> CompareAnswer(const Answer& chosen, int row,
                                                 Marking marking = {});

// A uniform value in [0, bound), bound > 0. Tests inject their own.
using RandomSource = std::function<std::size_t(std::size_t bound)>;
// Seeded once from std::random_device.
RandomSource DefaultRandomSource();
// Puts `rows` in a uniformly random order.
void Shuffle(std::vector<int>& rows, const RandomSource& random);

inline constexpr int DefaultRoundSize = 10;

enum class Verdict { Right, Wrong, Refused };

// One round: distinct rows asked in order; each row answered wrongly is asked
// again after all the others, until it is answered right (unless the round
// asks each row once only, as a test does).
//
// The questions are counted as they are asked: questionCount() is the
// distinct rows plus every repeat scheduled so far, so it grows by one with
// each mistake and questionNumber() never exceeds it.
class Round {
public:
    // The rows in the order given: at least one, and no row twice
    // (std::invalid_argument), each a lexicon row (std::out_of_range).
    explicit Round(std::vector<int> rows, bool repeatMistakes = true, Marking marking = {});
    // The given rows in random order: the repeat of the missed ones.
    static Round Shuffled(std::vector<int> rows, const RandomSource& random, Marking marking = {});

    // The round as whole numbers, and back with the marking it was made
    // with: std::nullopt for numbers that state() did not give. `moreAsked`
    // where its questions asked more than the row's groups (check with the
    // rest's verdict), so that one may have been wrong with its groups right.
    std::vector<int> state() const;
    static std::optional<Round> FromState(std::span<const int> numbers, Marking marking = {},
                                          bool moreAsked = false);

    // The question being asked; -1 once finished.
    int currentRow() const;
    // How often the current row was asked before in this round: 0 the first
    // time, 1 for its first repeat.
    int timesAskedBefore() const;
    // 1-based; stays at questionCount() once finished.
    int questionNumber() const;
    int questionCount() const;

    // Checks the current question. Refused, changing nothing, when a group is
    // empty, when this question was already checked, or once finished.
    Verdict check(const Answer& answer);
    // The same for a question that asks more than the row's groups (the
    // sentence task: the adverb found, another adverb's groups): right only
    // where the answer is and `restRight`.
    Verdict check(const Answer& answer, bool restRight);
    // The current question has been checked: its answer can no longer change.
    bool checked() const;
    // Goes on after a check; false, changing nothing, before one. After the
    // last question the round is finished.
    bool next();
    bool finished() const;
    // Each row answered wrongly is asked again.
    bool repeatsMistakes() const;

    // Rows answered right at the first try.
    int firstTryRight() const;
    int distinctCount() const;
    // The distinct rows, in the order first asked.
    std::span<const int> rows() const;
    // Rows answered wrongly at least once, in the order first missed.
    const std::vector<int>& missedRows() const;

    // Each row's first answer, in the order asked.
    struct FirstTry {
        int row;
        Answer answer;
    };
    const std::vector<FirstTry>& firstTries() const;

private:
    std::vector<int> queue;
    std::size_t position = 0;
    bool currentChecked = false;
    bool repeating = true;
    Marking marking;
    int distinct;
    int rightFirst = 0;
    std::vector<int> missed;
    std::vector<FirstTry> tries;
};

} // namespace practice
