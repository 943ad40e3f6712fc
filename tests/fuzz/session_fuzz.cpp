// Any bytes as a saved practice, for the program's own practice (with the
// task to choose or not) and for lessons of either mode and either task: never a crash or undefined
// behaviour, and a session restored is one to go on with. Its screen shows the buttons it takes,
// and through the presses and Enters the input asks for (its own buttons or ones it does not show,
// with any choices) it stays one that saves and restores as itself, and a button it does not show
// changes nothing.
//
// The input's last bytes choose the practice and the presses; the rest, from
// its start, is the saved text.

#include "practice/session.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <fuzzer/FuzzedDataProvider.h>
#include <string>
#include <vector>

namespace {

practice::Setup lesson(practice::Mode mode, std::vector<int> rows, int questions) {
    practice::Setup setup;
    setup.title = "Наречия за време";
    setup.rows = std::move(rows);
    setup.questionCount = questions;
    setup.mode = mode;
    setup.date = "02.01.2027";
    // As a lesson's setup: its task fixed.
    setup.taskChosen = false;
    return setup;
}

practice::Setup setupAt(int index) {
    switch (index) {
    case 1:
        return lesson(practice::Mode::Test, {3, 7, 12, 20}, 3);
    case 2:
        return lesson(practice::Mode::Exercise, {0, 1, 2}, 3);
    case 3:
        return lesson(practice::Mode::Test, {}, 37);
    case 4: {
        practice::Setup sentences = lesson(practice::Mode::Exercise, {5, 33, 6, 36}, 3);
        sentences.task = practice::Task::Sentences;
        return sentences;
    }
    default:
        // The program's own practice, which offers both tasks.
        return {};
    }
}

// The same draws on every run, so that a failing input fails again.
practice::RandomSource fixed() {
    return [state = std::uint64_t{1}](std::size_t bound) mutable {
        state = state * 6364136223846793005u + 1442695040888963407u;
        return static_cast<std::size_t>(state >> 33) % bound;
    };
}

struct Input {
    // A word of the sentence toggled (its index the button's byte), or the
    // task chosen (by the byte's lowest bit), instead of a button or Enter.
    bool word;
    bool task;
    bool enter;
    bool shown;
    std::uint8_t button;
    practice::Answer answer;
    bool named;
};

int choice(FuzzedDataProvider& data, practice::Group group) {
    const auto options = static_cast<int>(practice::OptionLabels(group).size());
    return data.ConsumeIntegralInRange<int>(practice::NoChoice, options - 1);
}

// What every screen keeps to: buttons to go on with, the focus on one of
// them when it is on a button, the adverb while one is asked, a word for
// each pick and sign; something said, but after a word toggled and what
// left that screen as it was.
void checkScreen(const practice::Screen& screen, bool quiet = false) {
    const auto& actions = screen.actions;
    const bool focusShown =
        screen.focus.target != practice::Focus::Target::Button ||
        std::find(actions.begin(), actions.end(), screen.focus.action) != actions.end();
    const bool asking =
        screen.phase == practice::Phase::Asking || screen.phase == practice::Phase::Checked;
    // The sentence's words: some while finding, locked once an adverb of
    // them is asked.
    const bool finding = screen.phase == practice::Phase::Finding;
    const bool wordsFit =
        screen.picked.size() == screen.words.size() &&
        screen.wordSigns.size() == screen.words.size() && (!finding || !screen.words.empty()) &&
        (screen.askedWord < 0 ? !screen.wordsLocked
                              : asking && screen.wordsLocked &&
                                    screen.askedWord < static_cast<int>(screen.words.size()));
    if (actions.empty() || !focusShown || asking != screen.groupsShown ||
        asking == screen.adverb.empty() || (screen.announcement.empty() && !quiet) || !wordsFit) {
        __builtin_trap();
    }
}

void checkSaves(const practice::Session& session, const practice::Setup& setup) {
    const std::string saved = session.save();
    const auto again = practice::Session::Restore(saved, setup, fixed());
    if (!again || again->save() != saved) {
        __builtin_trap();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    const practice::Setup setup = setupAt(data.ConsumeIntegralInRange<int>(0, 5));
    std::vector<Input> inputs(data.ConsumeIntegralInRange<std::size_t>(0, 16));
    for (Input& input : inputs) {
        input.word = data.ConsumeBool();
        input.task = data.ConsumeBool();
        input.enter = data.ConsumeBool();
        input.shown = data.ConsumeBool();
        input.button = data.ConsumeIntegral<std::uint8_t>();
        for (const practice::Group group : practice::Groups) {
            input.answer.choice(group) = choice(data, group);
        }
        input.named = data.ConsumeBool();
    }
    const std::string saved = data.ConsumeRemainingBytesAsString();

    auto restored = practice::Session::Restore(saved, setup, fixed());
    if (!restored) {
        return 0;
    }
    practice::Session& session = *restored;
    checkScreen(session.screen());
    checkSaves(session, setup);
    constexpr std::array<practice::Action, 8> all{
        practice::Action::Start,      practice::Action::Check,      practice::Action::Next,
        practice::Action::NewRound,   practice::Action::AllRows,    practice::Action::RepeatMissed,
        practice::Action::SaveResult, practice::Action::PrintResult};
    bool quiet = false;
    for (const Input& input : inputs) {
        const practice::Screen shown = session.screen();
        const std::string_view pupil = input.named ? "Мария Иванова, 5 а" : " ";
        if (input.word) {
            session.toggleWord(input.button % 16 - 1);
        } else if (input.task) {
            session.chooseTask(input.button % 2 == 0 ? practice::Task::Words
                                                     : practice::Task::Sentences);
        } else if (input.enter) {
            session.enter(input.answer, pupil);
        } else if (input.shown) {
            const auto& actions = session.screen().actions;
            session.press(actions[input.button % actions.size()], input.answer, pupil);
        } else {
            const practice::Action action = all[input.button % all.size()];
            const auto& actions = session.screen().actions;
            const bool hidden = std::find(actions.begin(), actions.end(), action) == actions.end();
            const practice::Screen before = session.screen();
            const std::string state = session.save();
            session.press(action, input.answer, pupil);
            if (hidden && (session.screen() != before || session.save() != state)) {
                __builtin_trap();
            }
        }
        quiet = input.word || (quiet && session.screen() == shown);
        checkScreen(session.screen(), quiet);
        checkSaves(session, setup);
    }
    return 0;
}
