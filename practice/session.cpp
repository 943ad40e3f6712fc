/*
 * Runs a practice session as a state machine: presses, picks and answers change the round, the
 * sentence question or the refusal, and show() then rebuilds the whole screen from them. press()
 * accepts just the actions on the current screen, so the screen also decides which steps are
 * possible. The question belongs to the round's current row, so pose() has to run after the round
 * moves on and before show(). save() writes the state as one line of numbers with the name below
 * it, and Restore() rebuilds a session from that text, or gives nothing if the numbers do not
 * agree with each other or with the setup.
 */
#include "practice/session.h"

#include "lexicon_row.h"
#include "outside_text/outside_text.h"
#include "sentences/sentences.h"

#include <algorithm>
#include <charconv>
#include <numeric>
#include <stdexcept>
#include <utility>

namespace practice {

namespace {

constexpr std::string_view CrLf = report::LineBreak;

std::vector<int> allRows() {
    std::vector<int> rows(lexicon::RowCount);
    std::iota(rows.begin(), rows.end(), 0);
    return rows;
}

bool hasSentence(int row) {
    return !sentences::SentencesOf(row).empty();
}

bool isFlag(int number) {
    return number == 0 || number == 1;
}

// Runs while the session's members are being set up, so a bad setup throws before any round
// exists. Empty rows stand for all rows, which is why the tests on single rows are left out for
// them.
Setup checked(Setup setup) {
    if (setup.questionCount < 1) {
        throw std::invalid_argument("a round asks at least one question");
    }
    if (setup.mode == Mode::Test && setup.task == Task::Sentences) {
        throw std::invalid_argument("a test asks words");
    }
    // A Round refuses what no round may hold.
    if (!setup.rows.empty()) {
        // The temporary is built for the checks of its constructor and dropped at once.
        Round{setup.rows};
    }
    if (setup.task == Task::Sentences && !setup.rows.empty() &&
        std::none_of(setup.rows.begin(), setup.rows.end(), hasSentence)) {
        throw std::invalid_argument("no row of the sentence task has a sentence");
    }
    return setup;
}

std::string adverbAt(int row) {
    return std::string(EntryAt(row).adverb);
}

// A question of the sentence task may be wrong with its row's groups right:
// the round's missed rows say which were.
bool isRight(const Round& round, const Round::FirstTry& first) {
    const auto& missed = round.missedRows();
    return std::find(missed.begin(), missed.end(), first.row) == missed.end();
}

// A sentence task's line names the sentence the row was first asked in
// (its `turn`), and says where the groups were right that the mistake was
// elsewhere.
std::string tryLine(const Round& round, const Round::FirstTry& first, Marking marking, Task task,
                    int turn) {
    // With the groups right, TryText() gets an empty optional and so no right answer to set beside
    // the pupil's.
    const bool groupsRight = IsRight(first.answer, first.row, marking);
    const std::optional<Answer> right =
        groupsRight ? std::optional<Answer>() : std::optional<Answer>(RightAnswer(first.row));
    if (task == Task::Words) {
        return TryText(adverbAt(first.row), first.answer, right);
    }
    // The turn must be the one pose() used when the row was first asked, or the line would name
    // another of the row's sentences.
    const SentenceQuestion asked(SentenceQuestion::SentenceFor(first.row, turn));
    std::string line =
        TryText(InSentenceText(
                    adverbAt(first.row),
                    sentences::Text(sentences::All()[static_cast<std::size_t>(asked.sentence())])),
                first.answer, right);
    if (groupsRight && !isRight(round, first)) {
        line += ' ';
        line += MissedInSentenceText(asked.adverbWords().size());
    }
    return line;
}

} // namespace

// A way of handing in more (a code copied, a link shared) is one more
// action in a face's list here, with its label in texts.cpp.
std::span<const Action> HandInActions(Face face) {
    // Static because the returned span points into the array and is used after the call has ended.
    static constexpr std::array<Action, 3> desktop{Action::SaveResultFile, Action::SaveResult,
                                                   Action::CopyCode};
    static constexpr std::array<Action, 4> page{Action::CopyCode, Action::ShareCode,
                                                Action::DownloadResult, Action::PrintResult};
    return face == Face::Page ? std::span<const Action>(page) : desktop;
}

bool HandsIn(Action action) {
    for (const Face face : {Face::Desktop, Face::Page}) {
        const std::span<const Action> ways = HandInActions(face);
        if (std::find(ways.begin(), ways.end(), action) != ways.end()) {
            return true;
        }
    }
    return false;
}

// Turns lines into running text for the announcement. Lines of spaces alone are dropped, leading
// spaces go, and a line gets a full stop unless it ends in one or in a colon: "Right", an empty
// line and "  Kind: a" become "Right. Kind: a."
std::string Spoken(std::string_view lines) {
    std::string said;
    while (!lines.empty()) {
        const std::size_t end = lines.find(CrLf);
        std::string_view line = lines.substr(0, end);
        // Without a further line break the rest becomes empty, which ends the loop after the last
        // line.
        lines =
            end == std::string_view::npos ? std::string_view() : lines.substr(end + CrLf.size());
        const std::size_t first = line.find_first_not_of(' ');
        if (first == std::string_view::npos) {
            continue;
        }
        line.remove_prefix(first);
        if (!said.empty()) {
            said += ' ';
        }
        said += line;
        if (line.back() != '.' && line.back() != ':') {
            said += '.';
        }
    }
    return said;
}

// newRound() reads sessionSetup, random and askedTask, so the class must declare these ahead of
// current: members are initialised in the order of their declaration, not of this list.
Session::Session(Setup setup, RandomSource random)
    : sessionSetup(checked(std::move(setup)))
    , random(std::move(random))
    , askedTask(sessionSetup.task)
    , current(newRound()) {
    pose();
    show();
}

// SentenceFor() has only -1 for a row without sentences, so such rows are taken out before a round
// of the sentence task is made.
std::vector<int> Session::askable(std::vector<int> rows, Task task) const {
    if (task == Task::Sentences) {
        std::erase_if(rows, [](int row) { return !hasSentence(row); });
    }
    return rows;
}

Round Session::newRound() const {
    const bool whole = sessionSetup.rows.empty();
    std::vector<int> rows = askable(whole ? allRows() : sessionSetup.rows, askedTask);
    const auto count = static_cast<std::size_t>(sessionSetup.questionCount);
    // A given list that fits the count goes to the round in its own order. With questionCount 10,
    // a list of 6 rows stays as it is, while one of 12 is shuffled first and then cut, so that
    // chance decides which 10 remain.
    if (whole || count < rows.size()) {
        Shuffle(rows, random);
        rows.resize(std::min(count, rows.size()));
    }
    return Round(std::move(rows), sessionSetup.mode == Mode::Exercise, sessionSetup.marking);
}

// The new round has to be in place before pose() reads its row, and the old refusal has to be gone
// before show() would put it on the first question.
void Session::startRound(Round next) {
    current = std::move(next);
    acceptInput();
    pose();
    show();
}

void Session::pose() {
    // A finished round and the word task must be left without a question, since show(), check()
    // and goOn() choose their path by whether there is one.
    question.reset();
    if (askedTask == Task::Sentences && !current.finished()) {
        // Both counts move the choice on: in the second round (turn 1), a row asked for the second
        // time (1 before) takes sentence 2, counted from 0 and wrapped to the number of sentences
        // it has.
        question.emplace(SentenceQuestion::SentenceFor(
            current.currentRow(), sentenceTurn() + current.timesAskedBefore()));
    }
}

// goOn() adds a round to roundsDone as it finishes, so at the end the count already includes the
// round on show. The third round is asked with turn 2 and at its end gets 3 - 1 = 2 again, which
// lets tryLine() find the same sentences. The max keeps the turn at 0 if a finished round comes
// with no rounds done.
int Session::sentenceTurn() const {
    const int before = static_cast<int>(roundsDone.size());
    return current.finished() ? std::max(0, before - 1) : before;
}

void Session::toggleWord(int index) {
    if (shown.phase != Phase::Finding || !question) {
        return;
    }
    question->toggle(index);
    acceptInput();
    // show() starts from an empty Screen, so the focus and the announcement can only be changed
    // after it.
    show();
    // The focus stays on the word, whose own control says what became of
    // it.
    if (index >= 0 && index < std::ssize(shown.words)) {
        shown.focus.word = index;
    }
    shown.announcement.clear();
}

void Session::chooseTask(Task task) {
    // The current task is left alone, so choosing it again does not throw the running round away.
    // A task with no row to ask is turned down, as newRound() would have nothing to put into the
    // round.
    if (!shown.taskChoiceShown || task == askedTask ||
        askable(sessionSetup.rows.empty() ? allRows() : sessionSetup.rows, task).empty()) {
        return;
    }
    askedTask = task;
    startRound(newRound());
}

void Session::press(Action action, const Answer& answer, std::string_view name) {
    // The cases below rely on this test for their phase: NewRound, for one, is listed only at the
    // end of an exercise. A press that arrives late, after the screen has changed, has no effect
    // unless the new screen lists the action too.
    if (std::find(shown.actions.begin(), shown.actions.end(), action) == shown.actions.end()) {
        return;
    }
    switch (action) {
    case Action::Start:
        // The tests stop at the first that fails, so the pupil gets one reason at a time. Until
        // named is set, show() keeps coming back to the naming screen with that reason as its
        // body.
        if (name.find_first_not_of(' ') == std::string_view::npos) {
            refuse(std::string(NameMissingText), {});
            show();
            return;
        }
        // The name is shown on the end screen, its paper and the page.
        if (const auto sign = outside_text::UnfitSign(name)) {
            refuse(UnfitNameText(outside_text::SignText(*sign)), {});
            show();
            return;
        }
        if (outside_text::CharacterCount(name) > MaxNameLength) {
            refuse(NameTooLongText(MaxNameLength), {});
            show();
            return;
        }
        pupil = std::string(name);
        named = true;
        acceptInput();
        show();
        return;
    case Action::Check:
        check(answer);
        return;
    case Action::Next:
        // In a test Next hands over the answer itself, as there is no Check; in an exercise the
        // answer has been checked before and is not looked at again.
        if (sessionSetup.mode == Mode::Test) {
            record(answer);
        } else {
            goOn();
        }
        return;
    case Action::NewRound:
        startRound(newRound());
        return;
    case Action::AllRows:
        startRound(Round::Shuffled(askable(allRows(), askedTask), random, sessionSetup.marking));
        return;
    case Action::RepeatMissed:
        // The missed rows are read before startRound() replaces current. They need no askable(),
        // having just been asked under the same task.
        startRound(Round::Shuffled(current.missedRows(), random, sessionSetup.marking));
        return;
    case Action::SaveResult:
    case Action::PrintResult:
    case Action::SaveResultFile:
    case Action::CopyCode:
    case Action::ShareCode:
    case Action::DownloadResult:
        // Handing in changes nothing here. Its outcome comes back through resultKept(),
        // resultNotKept(), codeHandedIn() or codeNotHandedIn().
        return;
    }
}

// While a round runs, the phase alone decides and the focus is ignored. At the end Enter follows
// the focused button, but only if the screen still lists it; a focus left from an earlier screen
// gives nothing.
std::optional<Action> Session::enterPresses(std::optional<Action> focused) const {
    switch (shown.phase) {
    case Phase::Naming:
        return Action::Start;
    case Phase::Finding:
        return Action::Check;
    case Phase::Asking:
        return sessionSetup.mode == Mode::Test ? Action::Next : Action::Check;
    case Phase::Checked:
        return Action::Next;
    case Phase::Finished:
        break;
    }
    if (focused &&
        std::find(shown.actions.begin(), shown.actions.end(), *focused) != shown.actions.end()) {
        return focused;
    }
    return std::nullopt;
}

// False means that the key was not used here and the caller may deal with it, as with the actions
// that hand in a result. A refused press still counts as used: Enter on an empty name shows the
// refusal and gives true.
bool Session::enter(const Answer& answer, std::string_view name, std::optional<Action> focused) {
    const std::optional<Action> action = enterPresses(focused);
    if (!action || HandsIn(*action)) {
        return false;
    }
    press(*action, answer, name);
    return true;
}

void Session::resultKept(std::string_view place) {
    if (shown.phase != Phase::Finished || sessionSetup.mode != Mode::Test) {
        return;
    }
    // An empty place leaves the line blank, but the result still counts as handed in and
    // leavingQuestion() stops asking about it.
    handed = true;
    showKept(place.empty() ? std::string() : ResultKeptText(place), false);
}

void Session::codeHandedIn(Action way) {
    if (shown.phase != Phase::Finished || sessionSetup.mode != Mode::Test ||
        (way != Action::CopyCode && way != Action::ShareCode)) {
        return;
    }
    handed = true;
    showKept(std::string(way == Action::CopyCode ? CodeCopiedText : CodeSharedText), false);
}

// Other actions are ignored; the phase and the mode are tested in resultNotKept().
void Session::codeNotHandedIn(Action way) {
    if (way == Action::CopyCode || way == Action::ShareCode) {
        resultNotKept(way == Action::CopyCode ? CodeNotCopiedText : CodeNotSharedText);
    }
}

void Session::resultNotKept(std::string_view mistake) {
    if (shown.phase != Phase::Finished || sessionSetup.mode != Mode::Test) {
        return;
    }
    // handed is left as it is: a failed second try does not undo an earlier success.
    showKept(std::string(mistake), true);
}

// The line is said on its own: the end itself was said as it came.
void Session::showKept(std::string line, bool failed) {
    keptLine = std::move(line);
    keptFailed = failed;
    // showEnd() copies keptLine and keptFailed, so they are set before this call. The announcement
    // is replaced afterwards, as showEnd() writes one for the whole end screen.
    show();
    if (!keptLine.empty()) {
        shown.announcement = keptLine;
    }
}

// In a running round the question is asked once there is something to lose: a first try or a
// checked finding. Words that are merely picked do not count. A finished exercise can be left
// without a question, a finished test only after its result was handed in.
std::string_view Session::leavingQuestion() const {
    if (current.finished()) {
        return sessionSetup.mode == Mode::Test && !handed ? UnsavedResultQuestion()
                                                          : std::string_view();
    }
    const bool answered = !current.firstTries().empty() || (question && question->findingChecked());
    return answered ? InterruptQuestionOf(sessionSetup.mode) : std::string_view();
}

std::string_view Session::closingQuestion() const {
    return current.finished() ? leavingQuestion() : std::string_view();
}

// Only stores the refusal; the caller has to call show() for it to appear. The answer is kept so
// that showQuestion() can put the pupil's choices back.
void Session::refuse(std::string why, const Answer& answer) {
    refusal = std::move(why);
    refused = answer;
}

void Session::acceptInput() {
    refusal.clear();
    refused = {};
}

void Session::check(const Answer& answer) {
    if (question) {
        checkSentence(answer);
        return;
    }
    if (current.check(answer) == Verdict::Refused) {
        refuse(MissingGroupsText(answer), answer);
    } else {
        // showChecked() draws its signs from lastAnswer, so it must be set before show().
        lastAnswer = answer;
        acceptInput();
    }
    show();
}

// The finding first; then each adverb's groups, the round's question being
// checked with the last of them.
void Session::checkSentence(const Answer& answer) {
    if (!question->findingChecked()) {
        // The finding is known to be unchecked here, so a false can only mean that no word is
        // picked.
        if (question->checkFinding()) {
            acceptInput();
        } else {
            refuse(std::string(NothingPickedText), {});
        }
        show();
        return;
    }
    // Completeness is tested here because question->answer() stores what it is given without
    // looking at it.
    if (!answer.complete()) {
        refuse(MissingGroupsText(answer), answer);
        show();
        return;
    }
    acceptInput();
    question->answer(answer);
    // The round hears of the sentence once, after its last adverb. With three adverbs, two answers
    // stay in the question while current remains unchecked; the third leads to current.check()
    // with the answer of the round's own row, wherever that adverb stands, and restRight() adds
    // the verdict on all the rest.
    if (question->answered()) {
        const int row = current.currentRow();
        lastAnswer = question->answerOf(row);
        current.check(lastAnswer, question->restRight(row, sessionSetup.marking));
    }
    show();
}

// A test takes the answer and goes on at once: no verdict until the end.
void Session::record(const Answer& answer) {
    if (current.check(answer) == Verdict::Refused) {
        refuse(MissingGroupsText(answer), answer);
        show();
        return;
    }
    acceptInput();
    goOn();
}

void Session::goOn() {
    // The other adverbs of the sentence come before the round's next row. The round moves on when
    // the last adverb is reached, and if next() refuses, the screen stays as it is.
    if (question && question->anotherAdverb() && question->askedChecked()) {
        question->nextAdverb();
        show();
        return;
    }
    if (!current.next()) {
        return;
    }
    if (current.finished()) {
        // The score is added as the round ends and before show(), since both the line of rounds
        // and sentenceTurn() count on it.
        roundsDone.push_back({current.firstTryRight(), current.distinctCount()});
    }
    pose();
    show();
}

// Starts from an empty Screen each time, so no part of an earlier phase is left over. A change
// made to shown elsewhere lasts until the next call.
void Session::show() {
    shown = Screen{};
    shown.title = sessionSetup.title;
    shown.task = askedTask;
    shown.taskChoiceShown = sessionSetup.taskChosen && sessionSetup.mode == Mode::Exercise;
    shown.lookupClosed = sessionSetup.mode == Mode::Test && !current.finished();
    // A test is one round: a line of rounds would only repeat its score.
    for (std::size_t index = 0; sessionSetup.mode == Mode::Exercise && index < roundsDone.size();
         ++index) {
        if (index > 0) {
            shown.rounds += ' ';
        }
        shown.rounds += RoundText(static_cast<int>(index) + 1, roundsDone[index].rightFirstTime,
                                  roundsDone[index].adverbCount);
    }
    // A test already holds its round while the name is asked for, so the naming has to be tested
    // ahead of the round's own states.
    if (sessionSetup.mode == Mode::Test && !named) {
        shown.phase = Phase::Naming;
        shown.body = refusal;
        shown.actions = {Action::Start};
        shown.focus.target = Focus::Target::Name;
        shown.announcement =
            refusal.empty() ? sessionSetup.title + ". " + std::string(PupilLabel) : refusal;
    } else if (current.finished()) {
        showEnd();
    } else if (question) {
        // Comes before current.checked(), because between the adverbs of a sentence the round is
        // unchecked although an adverb's groups may be.
        showSentence();
    } else if (current.checked()) {
        showChecked(current.currentRow(), lastAnswer);
    } else {
        showQuestion(current.currentRow());
    }
}

// The row is passed in because in a sentence it is the row of the adverb asked, which need not be
// the round's current row.
void Session::showQuestion(int row) {
    shown.phase = Phase::Asking;
    shown.progress = ProgressText(current);
    shown.adverb = adverbAt(row);
    shown.groupsShown = true;
    for (const Group group : Groups) {
        shown.signs[static_cast<std::size_t>(group)].assign(OptionLabels(group).size(), Sign::None);
    }
    shown.actions = {sessionSetup.mode == Mode::Test ? Action::Next : Action::Check};
    shown.body = refusal;
    if (refusal.empty()) {
        shown.announcement = shown.progress + ". " + shown.adverb + ".";
        return;
    }
    // The choices stay; the refusal is heard on the first group left empty.
    shown.answer = refused;
    shown.announcement = refusal;
    for (const Group group : Groups) {
        if (!shown.answer.answered(group)) {
            shown.focus.group = group;
            break;
        }
    }
}

// The answer must be complete: the option chosen in each group is used as an index into the signs.
void Session::showChecked(int row, const Answer& answer) {
    const bool right = IsRight(answer, row, sessionSetup.marking);
    shown.phase = Phase::Checked;
    shown.progress = ProgressText(current);
    shown.adverb = adverbAt(row);
    shown.groupsShown = true;
    shown.optionsLocked = true;
    shown.answer = answer;
    const auto checks = CompareAnswer(answer, row, sessionSetup.marking);
    for (const Group group : Groups) {
        const auto index = static_cast<std::size_t>(group);
        auto& signs = shown.signs[index];
        signs.assign(OptionLabels(group).size(), Sign::None);
        // The row's own option is marked first and the chosen one after it. With option 2 right
        // and 0 chosen wrongly, 2 gets Right and 0 gets Chosen; if the marking accepts 0 as well,
        // both get Right.
        signs[static_cast<std::size_t>(checks[index].right)] = Sign::Right;
        // An answer taken as right besides the row's own is marked right too.
        signs[static_cast<std::size_t>(checks[index].chosen)] =
            checks[index].isRight() ? Sign::Right : Sign::Chosen;
    }
    const std::string_view word = right ? RightVerdictText : WrongVerdictText;
    shown.verdict =
        std::string(SignText(right ? Sign::Right : Sign::Chosen)) + " " + std::string(word);
    shown.tone = right ? Tone::Right : Tone::Wrong;
    shown.body = RightReport(row);
    shown.actions = {Action::Next};
    shown.focus = {Focus::Target::Button, Group::Kind, Action::Next};
    // The verdict, then the report: the sign is not read out.
    shown.announcement = Spoken(std::string(word) + std::string(CrLf) + shown.body);
}

// The sentence's words, the finding's check once made, and the groups of
// the adverb asked as a word's.
void Session::showSentence() {
    const SentenceQuestion& asked = *question;
    const auto& words = asked.words();
    // After the finding the screen of a single word is filled in first and the sentence is laid
    // over it. The phase set there is read again further down.
    if (asked.findingChecked()) {
        if (asked.askedChecked()) {
            showChecked(asked.askedRow(), asked.answers().back());
        } else {
            showQuestion(asked.askedRow());
        }
    } else {
        shown.phase = Phase::Finding;
        shown.progress = ProgressText(current);
        shown.actions = {Action::Check};
        shown.focus = {Focus::Target::Word, Group::Kind, Action::Check, 0};
        shown.body = refusal.empty() ? FindText(asked.adverbWords().size()) : refusal;
        const std::string sentence =
            sentences::Text(sentences::All()[static_cast<std::size_t>(asked.sentence())]);
        // The sentence as written: its own mark ends it.
        shown.announcement =
            refusal.empty()
                ? Spoken(shown.progress + std::string(CrLf) + shown.body) + " " + sentence
                : refusal;
    }
    for (const auto& word : words) {
        shown.words.push_back(word.text);
    }
    shown.picked = asked.picked();
    shown.wordSigns.assign(words.size(), Sign::None);
    // Until the finding is checked, the word signs stay None, so the screen does not give the
    // adverbs away.
    if (!asked.findingChecked()) {
        return;
    }
    shown.wordsLocked = true;
    for (std::size_t word = 0; word < words.size(); ++word) {
        // An adverb is marked Right whether it was picked or missed, so the pupil sees them all.
        // With an adverb picked, another word picked and an adverb missed, the signs are Right,
        // Chosen, Right.
        if (words[word].row >= 0) {
            shown.wordSigns[word] = Sign::Right;
        } else if (asked.picked()[word]) {
            shown.wordSigns[word] = Sign::Chosen;
        }
    }
    const bool found = asked.findingRight();
    shown.findingVerdict = std::string(SignText(found ? Sign::Right : Sign::Chosen)) + " " +
                           std::string(found ? RightVerdictText : WrongVerdictText);
    shown.findingTone = found ? Tone::Right : Tone::Wrong;
    // This is a position in the sentence, not among the adverbs: with adverbs at words 1 and 4,
    // asked() 1 gives 4.
    shown.askedWord = asked.adverbWords()[static_cast<std::size_t>(asked.asked())];
    // A checked adverb keeps the announcement of showChecked(), and a refusal keeps its own text.
    if (shown.phase != Phase::Asking || !refusal.empty()) {
        return;
    }
    // The groups asked: the first time with the finding's verdict and the
    // adverbs found, which the pupil has not heard yet.
    std::string said;
    if (asked.asked() == 0) {
        std::vector<std::string> adverbs;
        for (const int word : asked.adverbWords()) {
            adverbs.push_back(adverbAt(words[static_cast<std::size_t>(word)].row));
        }
        said = std::string(found ? RightVerdictText : WrongVerdictText) + std::string(CrLf) +
               FoundText({adverbs.begin(), adverbs.end()}) + std::string(CrLf);
    }
    // For the second adverb and later ones said is empty, so only the question about the groups is
    // heard.
    shown.announcement = Spoken(said + AskGroupsText(shown.adverb));
}

void Session::showEnd() {
    shown.phase = Phase::Finished;
    const auto& tries = current.firstTries();
    // A test lists each first try with its sign below the pupil, title and date, to be handed in
    // as a whole. An exercise lists just the rows missed and offers further rounds instead.
    if (sessionSetup.mode == Mode::Test) {
        shown.heading = TestEndText(current.firstTryRight(), current.distinctCount());
        shown.body = std::string(PupilLabel) + " " + pupil + std::string(CrLf) +
                     LessonLine(sessionSetup.title) + std::string(CrLf);
        if (!sessionSetup.date.empty()) {
            shown.body += DateLine(sessionSetup.date) + std::string(CrLf);
        }
        shown.body += CrLf;
        for (const Round::FirstTry& first : tries) {
            shown.body +=
                std::string(SignText(isRight(current, first) ? Sign::Right : Sign::Chosen)) + " " +
                tryLine(current, first, sessionSetup.marking, askedTask, sentenceTurn()) +
                std::string(CrLf);
        }
        const std::span<const Action> handIn = HandInActions(sessionSetup.face);
        shown.actions.assign(handIn.begin(), handIn.end());
        shown.focus.target = Focus::Target::Body;
        shown.kept = keptLine;
        shown.keptTone = keptFailed ? Tone::Wrong : Tone::None;
    } else {
        shown.heading = RoundEndText(current.firstTryRight(), current.distinctCount());
        if (!current.missedRows().empty()) {
            shown.body = std::string(MissedHeading) + std::string(CrLf);
            for (const Round::FirstTry& first : tries) {
                if (!isRight(current, first)) {
                    shown.body +=
                        tryLine(current, first, sessionSetup.marking, askedTask, sentenceTurn()) +
                        std::string(CrLf);
                }
            }
        }
        shown.actions = {Action::NewRound};
        // A setup with its own rows gets no round over all rows, as that would leave its
        // selection.
        if (sessionSetup.rows.empty()) {
            shown.actions.push_back(Action::AllRows);
        }
        if (!current.missedRows().empty()) {
            shown.actions.push_back(Action::RepeatMissed);
        }
        shown.focus = {Focus::Target::Button, Group::Kind, Action::NewRound};
    }
    shown.announcement = Spoken(shown.heading + std::string(CrLf) + shown.body);
}

namespace {

// Restore() steps over SavedTag.size() characters whichever tag it finds, so both tags must have
// the same length, here 14.
constexpr std::string_view SavedTag = "bel-practice 3";
// Before the sentence task: the word task's, without the task and the
// sentence's numbers.
constexpr std::string_view WordsOnlyTag = "bel-practice 2";

} // namespace

// The tag, the pupil's state, the last checked answer, the rounds so far,
// the task and the sentence's numbers after their count, and the round's
// own numbers on one line; the pupil's name, as typed, after it.
std::string Session::save() const {
    // These seven numbers come in the order Restore() reads them by index, and their count is its
    // Fixed. One finished round with 5 of 8 right makes the seventh number 1, followed by 5 8.
    std::vector<int> numbers{sessionSetup.mode == Mode::Test ? 1 : 0,
                             named ? 1 : 0,
                             handed ? 1 : 0,
                             lastAnswer.kind,
                             lastAnswer.meaning,
                             lastAnswer.proximity,
                             static_cast<int>(roundsDone.size())};
    for (const RoundScore& each : roundsDone) {
        numbers.insert(numbers.end(), {each.rightFirstTime, each.adverbCount});
    }
    const std::vector<int> sentence = question ? question->state() : std::vector<int>();
    // Without a question the count is 0 and no sentence numbers follow, so a word task adds 0 0
    // here.
    numbers.insert(numbers.end(),
                   {askedTask == Task::Sentences ? 1 : 0, static_cast<int>(sentence.size())});
    numbers.insert(numbers.end(), sentence.begin(), sentence.end());
    // The round's numbers go last and without a count: Restore() gives all that remains to
    // Round::FromState().
    const std::vector<int> round = current.state();
    numbers.insert(numbers.end(), round.begin(), round.end());
    std::string text(SavedTag);
    for (const int number : numbers) {
        text += ' ';
        text += std::to_string(number);
    }
    text += '\n';
    text += pupil;
    return text;
}

// The sentence's numbers restored onto the question the round asks: the
// round is checked once every adverb is answered, with the answer of its
// own row and a verdict the round agrees with.
bool Session::fitsQuestion(std::span<const int> numbers, const Answer& last) {
    // Needs the question that pose() has set for the restored round. With one of two adverbs
    // answered the round must still be unchecked; with both answered it must be checked.
    if (!question->restore(numbers) || current.checked() != question->answered()) {
        return false;
    }
    if (!current.checked()) {
        return true;
    }
    const int row = current.currentRow();
    // A wrong sentence must have its row among the missed ones. A right one must not, unless the
    // row was asked before in this round: then it may have been missed the first time and put
    // right now.
    const auto& missed = current.missedRows();
    const bool missedRow = std::find(missed.begin(), missed.end(), row) != missed.end();
    const bool right = IsRight(question->answerOf(row), row, sessionSetup.marking) &&
                       question->restRight(row, sessionSetup.marking);
    return last == question->answerOf(row) &&
           (right ? !missedRow || current.timesAskedBefore() > 0 : missedRow);
}

// Reads the text from front to back and gives nothing at the first number that does not fit. Each
// count is tested against the numbers that remain before anything is read by it, and the session
// is returned only after the round, the sentence and the setup agree.
std::optional<Session> Session::Restore(std::string_view saved, Setup setup, RandomSource random) {
    const std::size_t lineEnd = saved.find('\n');
    const bool wordsOnly = saved.starts_with(WordsOnlyTag);
    if (lineEnd == std::string_view::npos || (!wordsOnly && !saved.starts_with(SavedTag))) {
        return std::nullopt;
    }
    std::vector<int> numbers;
    const char* at = saved.data() + SavedTag.size();
    const char* const end = saved.data() + lineEnd;
    // Exactly one space must stand before each number. from_chars() skips no spaces, so a double
    // space fails there, and "12x" fails on the next pass at the x.
    while (at != end) {
        if (*at != ' ') {
            return std::nullopt;
        }
        ++at;
        int number = 0;
        const auto [next, error] = std::from_chars(at, end, number);
        if (error != std::errc() || next == at) {
            return std::nullopt;
        }
        numbers.push_back(number);
        at = next;
    }
    constexpr std::size_t Fixed = 7;
    if (numbers.size() < Fixed) {
        return std::nullopt;
    }
    const std::span<const int> all(numbers);
    const int doneCount = all[6];
    // Dividing the remaining numbers by two avoids doubling a count that has not been tested yet.
    // With 12 numbers, (12 - 7) / 2 = 2 rounds at most.
    if (doneCount < 0 || static_cast<std::size_t>(doneCount) > (all.size() - Fixed) / 2) {
        return std::nullopt;
    }
    // The first number after the rounds: with two rounds done, 7 + 4 = 11.
    std::size_t roundAt = Fixed + 2 * std::size_t(doneCount);
    Task task = Task::Words;
    std::span<const int> sentence;
    if (!wordsOnly) {
        // The size is tested first, so that the flag and the count can be read and the subtraction
        // cannot go below zero.
        if (all.size() < roundAt + 2 || !isFlag(all[roundAt]) || all[roundAt + 1] < 0 ||
            static_cast<std::size_t>(all[roundAt + 1]) > all.size() - roundAt - 2) {
            return std::nullopt;
        }
        task = all[roundAt] == 1 ? Task::Sentences : Task::Words;
        sentence = all.subspan(roundAt + 2, static_cast<std::size_t>(all[roundAt + 1]));
        roundAt += 2 + sentence.size();
    }
    // Worked out here because setup is moved into the session below. A task other than the setup's
    // is accepted only in an exercise that lets the pupil choose it.
    const bool taskFits = task == setup.task || (setup.taskChosen && setup.mode == Mode::Exercise);
    std::optional<Round> round =
        Round::FromState(all.subspan(roundAt), setup.marking, task == Task::Sentences);
    if (!round || !taskFits) {
        return std::nullopt;
    }
    std::optional<Session> session;
    try {
        // The constructor throws on a setup that checked() refuses, which here means no session.
        // The fresh round it starts is replaced by the saved one further down.
        session.emplace(std::move(setup), std::move(random));
    } catch (const std::exception&) {
        return std::nullopt;
    }
    const bool test = session->sessionSetup.mode == Mode::Test;
    const std::vector<int>& pool = session->sessionSetup.rows;
    // An empty pool admits all rows, the same meaning newRound() gives it.
    const auto inPool = [&pool](int row) {
        return pool.empty() || std::find(pool.begin(), pool.end(), row) != pool.end();
    };
    const Answer last{all[3], all[4], all[5]};
    const bool rowsFit = std::all_of(round->rows().begin(), round->rows().end(), inPool) &&
                         (task == Task::Words ||
                          std::all_of(round->rows().begin(), round->rows().end(), hasSentence));
    // Only a test's finished round has a result to hand in.
    const bool handedFits = all[2] == 0 || (test && round->finished());
    // A test's round must not repeat mistakes and an exercise's must. A checked round needs a
    // complete last answer, because showChecked() uses its options as indexes.
    if (all[0] != (test ? 1 : 0) || !isFlag(all[1]) || !isFlag(all[2]) || !handedFits ||
        round->repeatsMistakes() == test || !rowsFit || (round->checked() && !last.complete())) {
        return std::nullopt;
    }
    for (int index = 0; index < doneCount; ++index) {
        const int right = all[Fixed + 2 * std::size_t(index)];
        const int asked = all[Fixed + 1 + 2 * std::size_t(index)];
        // A score of 5 out of 8 passes, 9 out of 8 does not, and a round cannot have asked more
        // adverbs than there are rows.
        if (asked < 1 || right < 0 || right > asked ||
            asked > static_cast<int>(lexicon::RowCount)) {
            return std::nullopt;
        }
        session->roundsDone.push_back({right, asked});
    }
    // pose() reads the task, the round and the number of rounds done, so all three must be in
    // place before it picks the sentence.
    session->askedTask = task;
    session->current = std::move(*round);
    session->pose();
    // The saved numbers are laid onto the sentence just posed. Where no sentence is asked, there
    // must be none.
    if (session->question ? !session->fitsQuestion(sentence, last) : !sentence.empty()) {
        return std::nullopt;
    }
    session->named = all[1] == 1;
    session->handed = all[2] == 1;
    session->pupil = std::string(saved.substr(lineEnd + 1));
    session->lastAnswer = last;
    // Comes last, as the screen is drawn from everything restored above. A refusal or a line about
    // a kept result is not saved, so neither comes back.
    session->show();
    return session;
}

} // namespace practice
