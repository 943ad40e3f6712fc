#include "practice/session.h"

#include "lexicon_row.h"
#include "outside_text/outside_text.h"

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

Setup checked(Setup setup) {
    if (setup.questionCount < 1) {
        throw std::invalid_argument("a round asks at least one question");
    }
    // A Round refuses what no round may hold.
    if (!setup.rows.empty()) {
        Round{setup.rows};
    }
    return setup;
}

std::string adverbAt(int row) {
    return std::string(EntryAt(row).adverb);
}

bool isRight(const Round::FirstTry& first, Marking marking) {
    return IsRight(first.answer, first.row, marking);
}

std::string tryLine(const Round::FirstTry& first, Marking marking) {
    return TryText(adverbAt(first.row), first.answer,
                   isRight(first, marking) ? std::optional<Answer>()
                                           : std::optional<Answer>(RightAnswer(first.row)));
}

} // namespace

// A way of handing in more (a code copied, a link shared) is one more
// action in a face's list here, with its label in texts.cpp.
std::span<const Action> HandInActions(Face face) {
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

std::string Spoken(std::string_view lines) {
    std::string said;
    while (!lines.empty()) {
        const std::size_t end = lines.find(CrLf);
        std::string_view line = lines.substr(0, end);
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

Session::Session(Setup setup, RandomSource random)
    : sessionSetup(checked(std::move(setup)))
    , random(std::move(random))
    , current(newRound()) {
    show();
}

Round Session::newRound() const {
    const bool whole = sessionSetup.rows.empty();
    std::vector<int> rows = whole ? allRows() : sessionSetup.rows;
    const auto count = static_cast<std::size_t>(sessionSetup.questionCount);
    if (whole || count < rows.size()) {
        Shuffle(rows, random);
        rows.resize(std::min(count, rows.size()));
    }
    return Round(std::move(rows), sessionSetup.mode == Mode::Exercise, sessionSetup.marking);
}

void Session::startRound(Round next) {
    current = std::move(next);
    acceptInput();
    show();
}

void Session::press(Action action, const Answer& answer, std::string_view name) {
    if (std::find(shown.actions.begin(), shown.actions.end(), action) == shown.actions.end()) {
        return;
    }
    switch (action) {
    case Action::Start:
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
        startRound(Round::Shuffled(allRows(), random, sessionSetup.marking));
        return;
    case Action::RepeatMissed:
        startRound(Round::Shuffled(current.missedRows(), random, sessionSetup.marking));
        return;
    case Action::SaveResult:
    case Action::PrintResult:
    case Action::SaveResultFile:
    case Action::CopyCode:
    case Action::ShareCode:
    case Action::DownloadResult:
        return;
    }
}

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

void Session::codeNotHandedIn(Action way) {
    if (way == Action::CopyCode || way == Action::ShareCode) {
        resultNotKept(way == Action::CopyCode ? CodeNotCopiedText : CodeNotSharedText);
    }
}

void Session::resultNotKept(std::string_view mistake) {
    if (shown.phase != Phase::Finished || sessionSetup.mode != Mode::Test) {
        return;
    }
    showKept(std::string(mistake), true);
}

// The line is said on its own: the end itself was said as it came.
void Session::showKept(std::string line, bool failed) {
    keptLine = std::move(line);
    keptFailed = failed;
    show();
    if (!keptLine.empty()) {
        shown.announcement = keptLine;
    }
}

std::string_view Session::leavingQuestion() const {
    if (current.finished()) {
        return sessionSetup.mode == Mode::Test && !handed ? UnsavedResultQuestion()
                                                          : std::string_view();
    }
    return current.firstTries().empty() ? std::string_view()
                                        : InterruptQuestionOf(sessionSetup.mode);
}

std::string_view Session::closingQuestion() const {
    return current.finished() ? leavingQuestion() : std::string_view();
}

void Session::refuse(std::string why, const Answer& answer) {
    refusal = std::move(why);
    refused = answer;
}

void Session::acceptInput() {
    refusal.clear();
    refused = {};
}

void Session::check(const Answer& answer) {
    if (current.check(answer) == Verdict::Refused) {
        refuse(MissingGroupsText(answer), answer);
    } else {
        lastAnswer = answer;
        acceptInput();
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
    if (!current.next()) {
        return;
    }
    if (current.finished()) {
        roundsDone.push_back({current.firstTryRight(), current.distinctCount()});
    }
    show();
}

void Session::show() {
    shown = Screen{};
    shown.title = sessionSetup.title;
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
    if (sessionSetup.mode == Mode::Test && !named) {
        shown.phase = Phase::Naming;
        shown.body = refusal;
        shown.actions = {Action::Start};
        shown.focus.target = Focus::Target::Name;
        shown.announcement =
            refusal.empty() ? sessionSetup.title + ". " + std::string(PupilLabel) : refusal;
    } else if (current.finished()) {
        showEnd();
    } else if (current.checked()) {
        showChecked();
    } else {
        showQuestion();
    }
}

void Session::showQuestion() {
    shown.phase = Phase::Asking;
    shown.progress = ProgressText(current);
    shown.adverb = adverbAt(current.currentRow());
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

void Session::showChecked() {
    const int row = current.currentRow();
    const bool right = IsRight(lastAnswer, row, sessionSetup.marking);
    shown.phase = Phase::Checked;
    shown.progress = ProgressText(current);
    shown.adverb = adverbAt(row);
    shown.groupsShown = true;
    shown.optionsLocked = true;
    shown.answer = lastAnswer;
    const auto checks = CompareAnswer(lastAnswer, row, sessionSetup.marking);
    for (const Group group : Groups) {
        const auto index = static_cast<std::size_t>(group);
        auto& signs = shown.signs[index];
        signs.assign(OptionLabels(group).size(), Sign::None);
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

void Session::showEnd() {
    shown.phase = Phase::Finished;
    const auto& tries = current.firstTries();
    if (sessionSetup.mode == Mode::Test) {
        shown.heading = TestEndText(current.firstTryRight(), current.distinctCount());
        shown.body = std::string(PupilLabel) + " " + pupil + std::string(CrLf) +
                     LessonLine(sessionSetup.title) + std::string(CrLf);
        if (!sessionSetup.date.empty()) {
            shown.body += DateLine(sessionSetup.date) + std::string(CrLf);
        }
        shown.body += CrLf;
        for (const Round::FirstTry& first : tries) {
            shown.body += std::string(SignText(
                              isRight(first, sessionSetup.marking) ? Sign::Right : Sign::Chosen)) +
                          " " + tryLine(first, sessionSetup.marking) + std::string(CrLf);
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
                if (!isRight(first, sessionSetup.marking)) {
                    shown.body += tryLine(first, sessionSetup.marking) + std::string(CrLf);
                }
            }
        }
        shown.actions = {Action::NewRound};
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

constexpr std::string_view SavedTag = "bel-practice 2";

} // namespace

// The tag, the pupil's state, the last checked answer, the rounds so far and
// the round's own numbers on one line; the pupil's name, as typed, after it.
std::string Session::save() const {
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

std::optional<Session> Session::Restore(std::string_view saved, Setup setup, RandomSource random) {
    const std::size_t lineEnd = saved.find('\n');
    if (lineEnd == std::string_view::npos || !saved.starts_with(SavedTag)) {
        return std::nullopt;
    }
    std::vector<int> numbers;
    const char* at = saved.data() + SavedTag.size();
    const char* const end = saved.data() + lineEnd;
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
    if (doneCount < 0 || static_cast<std::size_t>(doneCount) > (all.size() - Fixed) / 2) {
        return std::nullopt;
    }
    std::optional<Round> round =
        Round::FromState(all.subspan(Fixed + 2 * std::size_t(doneCount)), setup.marking);
    if (!round) {
        return std::nullopt;
    }
    std::optional<Session> session;
    try {
        session.emplace(std::move(setup), std::move(random));
    } catch (const std::exception&) {
        return std::nullopt;
    }
    const bool test = session->sessionSetup.mode == Mode::Test;
    const std::vector<int>& pool = session->sessionSetup.rows;
    const auto inPool = [&pool](int row) {
        return pool.empty() || std::find(pool.begin(), pool.end(), row) != pool.end();
    };
    const auto isFlag = [](int number) {
        return number == 0 || number == 1;
    };
    const Answer last{all[3], all[4], all[5]};
    const bool rowsFit = std::all_of(round->rows().begin(), round->rows().end(), inPool);
    // Only a test's finished round has a result to hand in.
    const bool handedFits = all[2] == 0 || (test && round->finished());
    if (all[0] != (test ? 1 : 0) || !isFlag(all[1]) || !isFlag(all[2]) || !handedFits ||
        round->repeatsMistakes() == test || !rowsFit || (round->checked() && !last.complete())) {
        return std::nullopt;
    }
    for (int index = 0; index < doneCount; ++index) {
        const int right = all[Fixed + 2 * std::size_t(index)];
        const int asked = all[Fixed + 1 + 2 * std::size_t(index)];
        if (asked < 1 || right < 0 || right > asked ||
            asked > static_cast<int>(lexicon::RowCount)) {
            return std::nullopt;
        }
        session->roundsDone.push_back({right, asked});
    }
    session->current = std::move(*round);
    session->named = all[1] == 1;
    session->handed = all[2] == 1;
    session->pupil = std::string(saved.substr(lineEnd + 1));
    session->lastAnswer = last;
    session->show();
    return session;
}

} // namespace practice
