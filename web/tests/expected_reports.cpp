// Writes, as JSON, what the page must show, made by the program's own C++:
//   web_expected_reports         per row the adverb, its report, its right
//                                options and both feedbacks; the text for an
//                                empty answer
//   web_expected_reports ROW...  a round of these rows with the first one
//                                missed once: its progress texts in order and
//                                its end text
// The browser test compares the page with these, so no text is written twice.

#include "lexicon/lexicon.h"
#include "practice/practice.h"

#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        switch (c) {
        case '"':
            quoted += "\\\"";
            break;
        case '\\':
            quoted += "\\\\";
            break;
        case '\r':
            quoted += "\\r";
            break;
        case '\n':
            quoted += "\\n";
            break;
        default:
            quoted += c;
        }
    }
    return quoted + "\"";
}

void WriteRows() {
    std::cout << "{\"missing\":" << Quoted(practice::MissingGroupsText({})) << ",\"rows\":[";
    for (int row = 0; row < static_cast<int>(lexicon::RowCount); ++row) {
        const practice::Answer right = practice::RightAnswer(row);
        std::cout << (row ? "," : "") << "{\"adverb\":"
                  << Quoted(lexicon::Adverbs[static_cast<std::size_t>(row)].adverb)
                  << ",\"report\":" << Quoted(practice::RightReport(row)) << ",\"right\":["
                  << right.kind << "," << right.meaning << "," << right.proximity << "]"
                  << ",\"rightFeedback\":" << Quoted(practice::FeedbackText(true, row))
                  << ",\"wrongFeedback\":" << Quoted(practice::FeedbackText(false, row)) << "}";
    }
    std::cout << "]}\n";
}

// The first question answered with the wrong kind, every other one right.
void WriteRound(std::vector<int> rows) {
    const int missedRow = rows.front();
    practice::Round round(std::move(rows));
    bool missed = false;
    std::cout << "{\"progress\":[";
    while (!round.finished()) {
        std::cout << (missed || round.questionNumber() > 1 ? "," : "")
                  << Quoted(practice::ProgressText(round));
        practice::Answer answer = practice::RightAnswer(round.currentRow());
        if (round.currentRow() == missedRow && !missed) {
            answer.kind = (answer.kind + 1) % static_cast<int>(report::KindLabels.size());
            missed = true;
        }
        round.check(answer);
        round.next();
    }
    std::cout << "],\"end\":" << Quoted(practice::EndText(round)) << "}\n";
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 1) {
        WriteRows();
        return 0;
    }
    std::vector<int> rows;
    for (int index = 1; index < argc; ++index) {
        rows.push_back(std::stoi(argv[index]));
    }
    WriteRound(std::move(rows));
    return 0;
}
