#pragma once

// The practice as a pupil meets it, from opening to closing: the rounds one
// after another, what each phase shows, what Enter and each button do, and
// every text shown or spoken. A front end (the desktop's practice window,
// the web page) shows screen() and passes the pupil's input on: the choices
// as an Answer, Enter, a button, Esc. It keeps no rule of its own: after
// each input it shows the new screen(), whose `announcement` is what a
// screen reader is to hear of the change.

#include "practice/practice.h"
#include "practice/sentence_question.h"
#include "practice/texts.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace practice {

// Where the session is shown: the desktop's practice window or the web page.
enum class Face { Desktop, Page };

// Exercise: a verdict after each answer, mistakes asked again. Test: each
// adverb asked once, no verdict until the end, which names the pupil.
enum class Mode { Exercise, Test };

// Words: the adverb is shown alone. Sentences: a sentence is shown, the
// pupil first finds the adverb in it (or both, where it holds two), then
// names each one's kind, meaning and nearness as for a word alone. A
// mistake brings the adverb back in another sentence where there is one.
// Tests ask words only.
enum class Task { Words, Sentences };

// A test's name and class, in characters: a line on the end screen, on
// paper and in the result handed in. A longer one is refused.
inline constexpr std::size_t MaxNameLength = 60;

// What a session asks. The default is the program's own practice: rounds of
// DefaultRoundSize adverbs drawn from all the lexicon.
struct Setup {
    // The window's title.
    std::string title = std::string(WindowTitle);
    // The rows asked from, in the order given; empty for the whole lexicon.
    std::vector<int> rows;
    // How many are asked in a round: fewer than the rows are drawn at random;
    // as many as the rows (or more) asks them all, in the order given, or in
    // a random one for the whole lexicon.
    int questionCount = DefaultRoundSize;
    Mode mode = Mode::Exercise;
    Task task = Task::Words;
    // The pupil may switch between the two tasks, as in the program's own
    // practice; a lesson fixes its task.
    bool taskChosen = true;
    // What is taken as right besides the lexicon's own answers.
    Marking marking;
    // The day the test is taken, as the result names it ("18.12.2026 г."): a
    // front end's clock, not the session's.
    std::string date;
    // The face shown on, whose own way the end offers to hand the result in.
    Face face = Face::Desktop;
    // The lesson's identity (lesson::IdentityOf), which the result handed
    // in names; 0 for the program's own practice.
    std::uint64_t lessonIdentity = 0;
};

enum class Phase {
    Naming,   // the test asks the pupil's name first
    Finding,  // a sentence waits for its adverb to be picked
    Asking,   // a question waits for its answer
    Checked,  // the verdict is shown; the answer is locked
    Finished, // the round's end
};

// The buttons, as the front end shows them, each labelled by ActionText.
// The last six hand a test's result in: the front end performs them and
// tells the session what came of it (resultKept, codeHandedIn,
// resultNotKept); the session only offers them, each on its face.
// SaveResultFile saves the result's file, SaveResult its PDF, PrintResult
// prints it; CopyCode puts its code on the clipboard, ShareCode hands the
// code to the system's sharing, DownloadResult downloads the file.
enum class Action {
    Start,
    Check,
    Next,
    NewRound,
    AllRows,
    RepeatMissed,
    SaveResult,
    PrintResult,
    SaveResultFile,
    CopyCode,
    ShareCode,
    DownloadResult
};
// The action hands the result in, which the front end does.
bool HandsIn(Action action);
// How a face hands the result in: the desktop saves the result's file or
// its PDF or copies its code; the page copies or shares the code, downloads
// the file or prints.
std::span<const Action> HandInActions(Face face);

// After a check, beside an option: the right one, a different one chosen.
enum class Sign { None, Right, Chosen };

// The verdict line's colour: none, right (green), wrong (red).
enum class Tone { None, Right, Wrong };

// Where the keyboard focus goes with a new screen.
struct Focus {
    // The pupil's name field, an option, a button, the box with the end's
    // text, or a word of the sentence.
    enum class Target { Name, Option, Button, Body, Word };
    Target target = Target::Option;
    // Target::Option: the first option of this group.
    Group group = Group::Kind;
    // Target::Button.
    Action action = Action::Check;
    // Target::Word: its index in Screen::words.
    int word = 0;
    friend bool operator==(const Focus&, const Focus&) = default;
};

// Everything a front end shows. Texts are UTF-8; lines end with CR LF.
struct Screen {
    Phase phase = Phase::Asking;
    std::string title;
    // "Въпрос 3 от 10"; empty when not asking.
    std::string progress;
    // The adverb asked; empty when not asking. In the sentence task, the
    // adverb found, once the finding is checked.
    std::string adverb;
    // The task asked, and whether the pupil may switch it here (each
    // choice labelled by TaskText).
    Task task = Task::Words;
    bool taskChoiceShown = false;
    // The sentence task: the sentence's words as shown, punctuation kept;
    // empty in the word task and at the end.
    std::vector<std::string> words;
    // Per word: picked by the pupil (Finding), or as checked.
    std::vector<bool> picked;
    // The words can no longer be picked (after the finding's check).
    bool wordsLocked = false;
    // Per word, after the finding's check: Right on each adverb, Chosen on
    // a word picked wrongly; None else, and before the check.
    std::vector<Sign> wordSigns;
    // The word the groups now ask about; -1 while finding.
    int askedWord = -1;
    // The finding's verdict, "✓ Вярно." or "✗ Невярно.", kept above the
    // groups while they are asked; empty before the finding's check.
    std::string findingVerdict;
    Tone findingTone = Tone::None;
    // The three groups and their options are shown (not while naming, not
    // at the end).
    bool groupsShown = false;
    // The options can no longer be changed (after a check).
    bool optionsLocked = false;
    // The options shown as chosen: the checked answer; empty groups else.
    Answer answer;
    // Per group, per option (OptionLabels' order): its sign.
    std::array<std::vector<Sign>, GroupCount> signs;
    // "✓ Вярно." or "✗ Невярно.", in its tone; empty before a check.
    std::string verdict;
    Tone tone = Tone::None;
    // Under the verdict: the right report, a request to answer every group,
    // or the end's list.
    std::string body;
    // The end's first line, large: the score.
    std::string heading;
    // This exercise's rounds so far: "Кръг 1: 8 от 10. Кръг 2: 2 от 2.";
    // empty in a test.
    std::string rounds;
    // The buttons shown, in order.
    std::vector<Action> actions;
    // At a test's end, what became of the result kept: where it went, or
    // in Tone::Wrong why it could not be kept; empty until it is kept.
    std::string kept;
    Tone keptTone = Tone::None;
    Focus focus;
    // What a screen reader says of this screen, one utterance.
    std::string announcement;
    // A test is under way, from the pupil's name to its end: the lookup
    // beside it (the list and its reports) is closed, saying
    // LookupClosedText, so the answers are not a click away. An exercise
    // keeps it open.
    bool lookupClosed = false;

    friend bool operator==(const Screen&, const Screen&) = default;
};

// Lines as one utterance: a screen reader pauses at each full stop, so
// every line ends with one; empty lines are left out.
std::string Spoken(std::string_view lines);

class Session {
public:
    // std::invalid_argument / std::out_of_range for rows a Round refuses or
    // a question count below 1.
    explicit Session(Setup setup = {}, RandomSource random = DefaultRandomSource());

    const Screen& screen() const { return shown; }
    const Setup& setup() const { return sessionSetup; }
    const Round& round() const { return current; }
    // The pupil's name and class as written; empty until a test starts.
    const std::string& pupilName() const { return pupil; }

    // A word of the sentence picked or unpicked (Finding only; an index out
    // of the sentence does nothing).
    void toggleWord(int index);
    // The pupil switches the task (where the screen offers it): a new round
    // of it, as NewRound starts one.
    void chooseTask(Task task);

    // A button, with the choices as they stand (for Check and, in a test,
    // Next) and the pupil's name (for Start). A button not on the screen
    // does nothing.
    void press(Action action, const Answer& answer = {}, std::string_view pupil = {});
    // What Enter presses, `focused` being the button that has the keyboard
    // focus: the phase's own button (Start, Check, Next); at the end, where
    // no button is the phase's own, the focused one, and nothing where the
    // focus is on none of the end's buttons.
    std::optional<Action> enterPresses(std::optional<Action> focused = {}) const;
    // Enter, as press takes it. False where it presses nothing, or an action
    // that hands the result in: the front end's to perform.
    bool enter(const Answer& answer, std::string_view pupil = {},
               std::optional<Action> focused = {});
    // What the front end did for an action that hands in: the result kept where
    // `place` names (empty where the front end names none: the page's
    // printing), which hands it in; or not kept, for `mistake`. Shown and
    // said on the end's `kept` line; nothing before a test's end.
    void resultKept(std::string_view place);
    // The code copied (CopyCode) or shared (ShareCode), which hands it in;
    // or not, said by the way's own line.
    void codeHandedIn(Action way);
    void codeNotHandedIn(Action way);
    void resultNotKept(std::string_view mistake);
    // The test's result has been handed in.
    bool handedIn() const { return handed; }

    // What is asked before this session is thrown away by the pupil (Esc,
    // the close button, another lesson handed over): in the middle of a
    // round, once it has an answer, whether to interrupt it; at the end of
    // a test whose result is not handed in, whether to close. Empty where
    // nothing is lost: an exercise's end, a result handed in, no answer yet.
    std::string_view leavingQuestion() const;
    bool leavingAsks() const { return !leavingQuestion().empty(); }
    // The same when the window the practice goes with is closed: only a
    // result not handed in is asked about; a round in progress goes, as it
    // does when the program ends.
    std::string_view closingQuestion() const;

    // The session as text, to be restored by Restore with the same setup:
    // the round in progress, its answers, the rounds so far and whether the
    // result was handed in (not the `kept` line, which a restore leaves out).
    std::string save() const;
    // std::nullopt for a text that save() did not write for this setup.
    static std::optional<Session> Restore(std::string_view saved, Setup setup,
                                          RandomSource random = DefaultRandomSource());

private:
    // A round gone by: how many adverbs were right at the first try, of how
    // many asked.
    struct RoundScore {
        int rightFirstTime;
        int adverbCount;
    };

    void startRound(Round next);
    // The rows a round of the task asked may draw: the sentence task's,
    // those with a sentence.
    std::vector<int> askable(std::vector<int> rows, Task task) const;
    // The current question's sentence, in the sentence task; none else.
    void pose();
    // How many rounds of this sitting came before the one asked or just
    // ended: each round asks a row first in its next sentence, so a class
    // that plays on meets other sentences.
    int sentenceTurn() const;
    void checkSentence(const Answer& answer);
    // The word task's screens of a question, for the row and the answer
    // checked; the sentence task adds its words to them.
    void showQuestion(int row);
    void showChecked(int row, const Answer& answer);
    void showSentence();
    // Restore's: the sentence's numbers fit the round restored.
    bool fitsQuestion(std::span<const int> numbers, const Answer& last);
    void refuse(std::string why, const Answer& answer);
    // The last input was taken: no refusal stands.
    void acceptInput();
    void check(const Answer& answer);
    void record(const Answer& answer);
    void goOn();
    void show();
    void showEnd();
    void showKept(std::string line, bool failed);
    Round newRound() const;

    Setup sessionSetup;
    RandomSource random;
    // The setup's task until the pupil chooses another.
    Task askedTask;
    Round current;
    // The sentence task's question under way.
    std::optional<SentenceQuestion> question;
    std::string pupil;
    bool named = false;
    // The answer checked for the current question, until the next one.
    Answer lastAnswer;
    // Why the last input was refused, and the choices it came with.
    std::string refusal;
    Answer refused;
    std::vector<RoundScore> roundsDone;
    bool handed = false;
    // The end's line about keeping the result, and whether it says why not.
    std::string keptLine;
    bool keptFailed = false;
    Screen shown;
};

} // namespace practice
