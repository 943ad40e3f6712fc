// Writes what the sentence task must say, made by its own session, one fact
// a line, its fields parted by tabs, for the screen-reader test:
//   sentence  ROW  WORDS (parted by " | ")  ADVERBS' PLACES  RIGHT FINDING  WRONG FINDING
// one line per row with a sentence, of the sentence its first question asks:
// what a check of the adverbs picked says, and of the first other word
// alone; so that the test writes none of the practice's texts again.

#include "lexicon/lexicon.h"
#include "practice/session.h"
#include "sentences/sentences.h"

#include <iostream>
#include <string>
#include <vector>

namespace {

// What the finding's check says when `picks` are picked in the first
// question on `row`.
std::string findingSaid(int row, const std::vector<int>& picks) {
    practice::Setup setup;
    setup.rows = {row};
    setup.questionCount = 1;
    setup.task = practice::Task::Sentences;
    practice::Session session(setup);
    for (const int word : picks) {
        session.toggleWord(word);
    }
    session.press(practice::Action::Check);
    return session.screen().announcement;
}

} // namespace

int main() {
    for (int row = 0; row < static_cast<int>(lexicon::RowCount); ++row) {
        const std::vector<int> numbers = sentences::SentencesOf(row);
        if (numbers.empty()) {
            continue;
        }
        const auto words = sentences::Words(sentences::All()[std::size_t(numbers.front())]);
        std::string shown;
        std::string places;
        std::vector<int> adverbs;
        int other = -1;
        for (std::size_t index = 0; index < words.size(); ++index) {
            shown += (index > 0 ? " | " : "") + words[index].text;
            if (words[index].row >= 0) {
                adverbs.push_back(int(index));
                places += (places.empty() ? "" : " ") + std::to_string(index);
            } else if (other < 0) {
                other = int(index);
            }
        }
        if (other < 0) {
            continue;
        }
        std::cout << "sentence\t" << row << '\t' << shown << '\t' << places << '\t'
                  << findingSaid(row, adverbs) << '\t' << findingSaid(row, {other}) << '\n';
    }
    return std::cout.good() ? 0 : 1;
}
