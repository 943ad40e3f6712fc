// What the page's script may call: the window's texts and colours, the
// adverbs and their reports, and the practice's round. The script only shows
// what these return; every adverb, label and sentence comes from here.

#include "lexicon/lexicon.h"
#include "page_texts.h"
#include "practice/practice.h"
#include "window_texts/window_texts.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>
#include <string>
#include <vector>

namespace {

using emscripten::val;

std::string Text(std::string_view text) {
    return std::string(text);
}

std::string Adverb(int row) {
    return Text(lexicon::Adverbs.at(static_cast<std::size_t>(row)).adverb);
}

std::vector<std::string> OptionTexts(practice::Group group) {
    const std::span<const std::string_view> labels = practice::OptionLabels(group);
    return {labels.begin(), labels.end()};
}

const practice::RandomSource& Random() {
    static const practice::RandomSource random = practice::DefaultRandomSource();
    return random;
}

practice::Round DrawRound(int count) {
    return practice::Round::Draw(count, Random());
}

practice::Round RepeatMissed(const practice::Round& round) {
    return practice::Round::Shuffled(round.missedRows(), Random());
}

bool HasMissed(const practice::Round& round) {
    return !round.missedRows().empty();
}

// Per group, in the groups' order: {right, chosen}.
val CheckedGroups(const practice::Answer& answer, int row) {
    val groups = val::array();
    for (const practice::GroupCheck& group : practice::CompareAnswer(answer, row)) {
        val entry = val::object();
        entry.set("right", group.right);
        entry.set("chosen", group.chosen);
        groups.call<void>("push", entry);
    }
    return groups;
}

} // namespace

EMSCRIPTEN_BINDINGS(bel_adverbs) {
    using namespace emscripten;

    register_vector<std::string>("StringList");

    function(
        "topic", +[] { return Text(definition::Topic); });
    function(
        "caption", +[] { return Text(definition::Label1Caption); });
    function("initialText", &definition::InitialText);
    function(
        "windowBackground", +[] { return definition::WindowBackground; });
    function(
        "label1Background", +[] { return definition::Label1Background; });
    function(
        "listName", +[] { return Text(definition::ListAccessibleName); });
    function(
        "boxName", +[] { return Text(definition::BoxAccessibleName); });
    function(
        "backText", +[] { return Text(web::BackButtonText); });

    function(
        "rowCount", +[] { return static_cast<int>(lexicon::RowCount); });
    function("adverb", &Adverb);
    function("report", &practice::RightReport);

    enum_<practice::Group>("Group")
        .value("Kind", practice::Group::Kind)
        .value("Meaning", practice::Group::Meaning)
        .value("Proximity", practice::Group::Proximity);
    enum_<practice::Verdict>("Verdict")
        .value("Right", practice::Verdict::Right)
        .value("Wrong", practice::Verdict::Wrong)
        .value("Refused", practice::Verdict::Refused);
    value_object<practice::Answer>("Answer")
        .field("kind", &practice::Answer::kind)
        .field("meaning", &practice::Answer::meaning)
        .field("proximity", &practice::Answer::proximity);

    function(
        "groupTitle", +[](practice::Group group) { return Text(practice::GroupTitle(group)); });
    function("optionLabels", &OptionTexts);
    function(
        "practiceTitle", +[] { return Text(practice::WindowTitle); });
    function(
        "entryText", +[] { return Text(practice::EntryText); });
    function(
        "checkText", +[] { return Text(practice::CheckButtonText); });
    function(
        "nextText", +[] { return Text(practice::NextButtonText); });
    function(
        "newRoundText", +[] { return Text(practice::NewRoundButtonText); });
    function(
        "allRowsText", +[] { return Text(practice::AllRowsButtonText); });
    function(
        "repeatMissedText", +[] { return Text(practice::RepeatMissedButtonText); });
    function(
        "rightMark", +[] { return Text(practice::RightMark); });
    function(
        "chosenMark", +[] { return Text(practice::ChosenMark); });
    function(
        "defaultRoundSize", +[] { return practice::DefaultRoundSize; });

    class_<practice::Round>("Round")
        .function("currentRow", &practice::Round::currentRow)
        .function("check", &practice::Round::check)
        .function("checked", &practice::Round::checked)
        .function("next", &practice::Round::next)
        .function("finished", &practice::Round::finished);
    function("drawRound", &DrawRound);
    function("repeatMissed", &RepeatMissed);
    function("hasMissed", &HasMissed);
    function("progressText", &practice::ProgressText);
    function("missingGroupsText", &practice::MissingGroupsText);
    function("feedbackText", &practice::FeedbackText);
    function("endText", &practice::EndText);
    function("checkedGroups", &CheckedGroups);
}
