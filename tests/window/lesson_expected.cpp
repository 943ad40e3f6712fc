// Writes what the lesson's dialog and a test on it must say, made by the
// program's own code, one fact a line, its fields parted by tabs, for the
// screen-reader test:
//   dialog    the dialog's title    title     the title field's name
//   notitle   what starting without a title says
//   unsaved   what starting an unsaved lesson asks
//   open      the button that opens a lesson file
//   lesson    the lesson's title    adverb    its one adverb
//   task      the task's title    words     the task a test asks
//   direction the tick that takes direction as place
//   options   the adverb's right options (kind meaning proximity)
//   naming    what the test says first    question    its question
//   end       what its end says, answered right
// so that the test writes none of these texts again. The test's day is
// given as year, month and day; the program writes it as the result names
// it.

#include "lesson/editor.h"
#include "lesson/lesson.h"
#include "lesson/picks.h"
#include "lexicon/lexicon.h"
#include "practice/session.h"
#include "practice/texts.h"

#include <cstdlib>
#include <iostream>

int main(int argc, char* argv[]) {
    if (argc != 4) {
        return 2;
    }
    const std::string today =
        lesson::DateText(std::atoi(argv[1]), std::atoi(argv[2]), std::atoi(argv[3]));
    // A title xdotool can type on any keyboard.
    const lesson::Lesson test{"Test", {0}, practice::Mode::Test, 1};
    std::string title(lesson::TitleLabel);
    title.pop_back();
    std::cout << "dialog\t" << lesson::DialogTitle << "\ntitle\t" << title << '\n';
    lesson::Editor untitled;
    untitled.attempt();
    std::cout << "notitle\t" << untitled.message() << '\n';
    std::cout << "unsaved\t" << lesson::UnsavedStartQuestion << '\n';
    std::cout << "open\t" << lesson::OpenText << '\n';
    std::cout << "lesson\t" << test.title << "\nadverb\t" << lexicon::Adverbs[0].adverb << '\n';
    std::cout << "task\t" << lesson::TaskTitle << "\nwords\t"
              << practice::TaskText(practice::Task::Words) << '\n';
    std::cout << "direction\t" << lesson::DirectionAsPlaceText << '\n';
    const practice::Answer right = practice::RightAnswer(0);
    std::cout << "options\t" << right.kind << ' ' << right.meaning << ' ' << right.proximity
              << '\n';
    practice::Session session(lesson::ToSetup(test, today));
    std::cout << "naming\t" << session.screen().announcement << '\n';
    session.press(practice::Action::Start, {}, "Ivan");
    std::cout << "question\t" << session.screen().announcement << '\n';
    session.press(practice::Action::Next, right);
    std::cout << "end\t" << session.screen().announcement << '\n';
}
