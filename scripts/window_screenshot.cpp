// Saves a picture for the README: the main window showing the report on one
// adverb, or the practice window after a wrong answer was checked:
// window-screenshot OUTPUT.png [ROW | practice]

#include "main_window/main_window.h"
#include "practice_window/practice_window.h"

#include <QApplication>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <cstdio>

namespace {

// The right answer but for the meaning, checked with clicks.
void checkOneMistake(PracticeWindow& window) {
    practice::Answer answer = practice::RightAnswer(window.round().currentRow());
    answer.meaning = (answer.meaning + 1) % 6;
    const std::array<const char*, practice::GroupCount> groups{"kindGroup", "meaningGroup",
                                                               "proximityGroup"};
    for (const practice::Group group : practice::Groups) {
        const auto index = static_cast<std::size_t>(group);
        window.findChild<QGroupBox*>(QString::fromLatin1(groups[index]))
            ->findChildren<QRadioButton*>()
            .at(answer.choice(group))
            ->click();
    }
    window.findChild<QPushButton*>(QStringLiteral("checkButton"))->click();
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() < 2) {
        std::fputs("usage: window-screenshot OUTPUT.png [ROW | practice]\n", stderr);
        return 2;
    }
    if (arguments.size() > 2 && arguments.at(2) == QStringLiteral("practice")) {
        // The same question on every run.
        PracticeWindow window(practice::Setup{}, 100, nullptr,
                              [](std::size_t) { return std::size_t{0}; });
        window.show();
        checkOneMistake(window);
        QApplication::processEvents();
        return window.grab().save(arguments.at(1)) ? 0 : 1;
    }
    const int row = arguments.size() > 2 ? arguments.at(2).toInt() : 20;

    MainWindow window;
    window.show();
    window.findChild<QListWidget*>(QStringLiteral("List1_0"))->setCurrentRow(row);
    QApplication::processEvents();
    return window.grab().save(arguments.at(1)) ? 0 : 1;
}
