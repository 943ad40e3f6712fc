// Writes what the practice must say, made by its own session, one fact a
// line, its fields parted by tabs, for the screen-reader test:
//   title     TITLE
//   missing   what a check with only the kind chosen says
//   leave     the question before a round in progress is left, yes, no
//   row       ADVERB  RIGHT OPTIONS (kind meaning proximity)  RIGHT CHECK  WRONG CHECK
// so that the test writes none of the practice's texts again.

#include "lexicon/lexicon.h"
#include "practice/session.h"

#include <iostream>
#include <string>

namespace {

// What a check of `answer` says when `row` is asked alone.
std::string checkSaid(int row, const practice::Answer& answer) {
    practice::Setup setup;
    setup.rows = {row};
    practice::Session session(setup);
    session.press(practice::Action::Check, answer);
    return session.screen().announcement;
}

} // namespace

int main() {
    const practice::Setup standard;
    std::cout << "title\t" << standard.title << '\n';
    practice::Session session(practice::Setup{});
    practice::Answer kindOnly;
    kindOnly.kind = 1;
    session.press(practice::Action::Check, kindOnly);
    std::cout << "missing\t" << session.screen().announcement << '\n';
    std::cout << "leave\t" << practice::InterruptQuestion << '\t' << practice::InterruptYes << '\t'
              << practice::InterruptNo << '\n';
    for (int row = 0; row < static_cast<int>(lexicon::RowCount); ++row) {
        const practice::Answer right = practice::RightAnswer(row);
        practice::Answer wrong = right;
        wrong.kind = (right.kind + 1) % 6;
        std::cout << "row\t" << lexicon::Adverbs[std::size_t(row)].adverb << '\t' << right.kind
                  << ' ' << right.meaning << ' ' << right.proximity << '\t' << checkSaid(row, right)
                  << '\t' << checkSaid(row, wrong) << '\n';
    }
    return std::cout.good() ? 0 : 1;
}
