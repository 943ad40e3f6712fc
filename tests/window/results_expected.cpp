// Writes, into the folder given, a lesson and one pupil's result of it, and
// prints what the class's table must say of them, one fact a line, its
// fields parted by tabs, for the screen-reader test:
//   lesson    the lesson file's path     result    the result file's path
//   status    what the window says once both are in
//   table     the table's name
//   cell      the first adverb's cell: its mark and its description
// so that the test writes none of these texts again.

#include "lesson/identity.h"
#include "lesson/lesson.h"
#include "results/class_table.h"
#include "results/result.h"
#include "results/texts.h"

#include <fstream>
#include <iostream>
#include <string>

int main(int argc, char* argv[]) {
    if (argc != 2) {
        return 2;
    }
    const std::string folder = argv[1];
    const lesson::Lesson place{
        "Test", {lesson::RowOfWord("тук(а)"), lesson::RowOfWord("там")}, practice::Mode::Test, 2};
    results::Result result{lesson::IdentityOf(place), "Ivan", {2027, 1, 8, 10, 15}, "1.00", {}};
    for (const int row : place.rows) {
        practice::Answer answer = practice::RightAnswer(row);
        answer.kind = (answer.kind + 1) % 6;
        result.questions.push_back({results::QuestionKind::Groups, row, answer});
    }
    const std::string lessonPath = folder + "/test.bel-lesson";
    const std::string resultPath = folder + "/ivan.bel-result";
    std::ofstream(lessonPath, std::ios::binary) << lesson::Write(place);
    std::ofstream(resultPath, std::ios::binary) << results::WriteFile(result);
    const results::HandedIn handed[]{{"ivan.bel-result", results::WriteFile(result)}};
    const results::ClassTable table = results::MakeTable(place, handed);
    std::cout << "lesson\t" << lessonPath << "\nresult\t" << resultPath << '\n';
    std::cout << "status\t" << results::CountsText(table.rows.size(), table.apart.size()) << '\n';
    std::cout << "table\t" << results::TableLabel << '\n';
    std::cout << "cell\t" << results::TableCells(table)[1][2] << '\t'
              << table.rows[0].cells[0].description << '\n';
}
