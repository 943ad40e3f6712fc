// Saves a picture for the README: the main window showing the report on one
// adverb, or the practice window after a wrong answer was checked, or at the
// end of a round of three with two mistakes, at a zoom step, under a dark
// desktop palette if asked:
// window-screenshot OUTPUT.png [ROW | practice [ZOOM] | practice-end [ZOOM]] [dark]

#include "main_window/main_window.h"
#include "practice_window/practice_window.h"

#include <QApplication>
#include <QGroupBox>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>

#include <cstdio>

namespace {

// Chooses the answer's options with clicks and checks it.
void answerWith(PracticeWindow& window, const practice::Answer& answer) {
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

// The right answer but for the meaning.
void checkOneMistake(PracticeWindow& window) {
    practice::Answer answer = practice::RightAnswer(window.round().currentRow());
    answer.meaning = (answer.meaning + 1) % 6;
    answerWith(window, answer);
}

// A dark desktop, as a dark theme would paint every window that takes the
// desktop's colours.
void paintTheDesktopDark() {
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x30, 0x30, 0x30));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Button, QColor(0x40, 0x40, 0x40));
    dark.setColor(QPalette::ButtonText, Qt::white);
    QApplication::setPalette(dark);
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QStringList arguments = QApplication::arguments();
    if (arguments.size() < 2) {
        std::fputs("usage: window-screenshot OUTPUT.png [ROW | practice [ZOOM] | practice-end "
                   "[ZOOM]] [dark]\n",
                   stderr);
        return 2;
    }
    if (arguments.last() == QStringLiteral("dark")) {
        paintTheDesktopDark();
        arguments.removeLast();
    }
    const QString view = arguments.value(2);
    if (view.startsWith(QStringLiteral("practice"))) {
        const int zoom = arguments.size() > 3 ? arguments.at(3).toInt() : 100;
        practice::Setup setup;
        if (view == QStringLiteral("practice-end")) {
            setup.rows = {21, 8, 33};
            setup.questionCount = 3;
        }
        // The same questions on every run.
        PracticeWindow window(setup, zoom, nullptr, [](std::size_t) { return std::size_t{0}; });
        window.show();
        checkOneMistake(window);
        if (view == QStringLiteral("practice-end")) {
            QPushButton* next = window.findChild<QPushButton*>(QStringLiteral("nextButton"));
            next->click();
            checkOneMistake(window);
            next->click();
            while (!window.round().finished()) {
                const practice::Answer right = practice::RightAnswer(window.round().currentRow());
                answerWith(window, right);
                next->click();
            }
        }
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
