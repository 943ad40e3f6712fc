// Saves a picture for the README: the main window showing the report on one
// adverb, or the practice window after a wrong answer was checked, or at the
// end of a round of three with two mistakes, at a zoom step, under a dark
// desktop palette if asked; or a sentence whose adverb was found, its kind
// and meaning asked; or the lesson's dialog filled in, the end of a
// test, the lesson's link for the projector, a class's results, or a
// worksheet as PDF (for
// pdftoppm to draw):
// window-screenshot OUTPUT.png [ROW | practice [ZOOM] | practice-end [ZOOM]] [dark]
// window-screenshot OUTPUT.png practice-sentence [ZOOM] [dark]
// window-screenshot OUTPUT.png lesson-dialog | class-link | test-end | results
// window-screenshot OUTPUT.pdf worksheet

#include "lesson/lesson.h"
#include "lesson/sheets.h"
#include "lesson_dialog/lesson_dialog.h"
#include "lesson_files/lesson_file.h"
#include "lesson_files/pdf_sheets.h"
#include "lexicon/lexicon.h"
#include "main_window/main_window.h"
#include "practice_window/practice_window.h"
#include "results/code.h"
#include "results/result.h"
#include "results_window/results_window.h"
#include "sentences/sentences.h"
#include "window_parts/zoom_style.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Chooses the answer's options with clicks.
void chooseOptions(practice_window::PracticeWindow& window, const practice::Answer& answer) {
    const std::array<const char*, practice::GroupCount> groups{"kindGroup", "meaningGroup",
                                                               "proximityGroup"};
    for (const practice::Group group : practice::Groups) {
        const auto index = static_cast<std::size_t>(group);
        window.findChild<QGroupBox*>(QString::fromLatin1(groups[index]))
            ->findChildren<QRadioButton*>()
            .at(answer.choice(group))
            ->click();
    }
}

// Chooses the answer's options and checks it.
void answerWith(practice_window::PracticeWindow& window, const practice::Answer& answer) {
    chooseOptions(window, answer);
    window.findChild<QPushButton*>(QStringLiteral("checkButton"))->click();
}

// The right answer but for the meaning.
void checkOneMistake(practice_window::PracticeWindow& window) {
    practice::Answer answer = practice::RightAnswer(window.round().currentRow());
    answer.meaning = (answer.meaning + 1) % 6;
    answerWith(window, answer);
}

// The first sentence of "там", its adverb picked with a click and the
// finding checked: the groups then ask of it.
int sentenceView(int zoom, const QString& output) {
    const int row = sentences::RowOfWord("там");
    const std::vector<int> numbers = sentences::SentencesOf(row);
    if (numbers.empty()) {
        return 1;
    }
    practice::Setup setup;
    setup.rows = {row};
    setup.task = practice::Task::Sentences;
    practice_window::PracticeWindow window(setup, zoom);
    window.show();
    const auto words =
        window.findChild<QWidget*>(QStringLiteral("sentence"))->findChildren<QAbstractButton*>();
    const auto asked = sentences::Words(sentences::All()[std::size_t(numbers.front())]);
    for (std::size_t index = 0; index < asked.size(); ++index) {
        if (asked[index].row >= 0) {
            words.at(qsizetype(index))->click();
        }
    }
    window.findChild<QPushButton*>(QStringLiteral("checkButton"))->click();
    QApplication::processEvents();
    return window.grab().save(output) ? 0 : 1;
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

// The adverbs of direction, as a teacher might give them to a class, in a
// test.
lesson::Lesson directionLesson() {
    lesson::Lesson made{"Наречия за посока", {}, practice::Mode::Test, 0};
    for (std::size_t row = 0; row < lexicon::Adverbs.size(); ++row) {
        if (lexicon::Adverbs[row].meaningCode == 5) {
            made.rows.push_back(static_cast<int>(row));
        }
    }
    made.questionCount = static_cast<int>(made.rows.size());
    return made;
}

// Six pupils' results of the direction test, handed in as chat codes: each
// misses what `misses` gives it, one group of one adverb each.
int resultsView(const lesson::Lesson& direction, const QString& output) {
    const QTemporaryDir folder;
    const QString lessonPath = folder.filePath(QStringLiteral("посока.bel-lesson"));
    if (!lesson_files::WriteLessonFile(direction, lessonPath).isEmpty()) {
        return 1;
    }
    const std::vector<std::pair<std::string, std::vector<std::pair<int, practice::Group>>>> pupils =
        {
            {"Ана Петрова, 6 а", {}},
            {"Борис Илиев, 6 а", {{1, practice::Group::Kind}}},
            {"Вяра Колева, 6 а", {{1, practice::Group::Kind}, {4, practice::Group::Proximity}}},
            {"Георги Стоев, 6 а", {{2, practice::Group::Meaning}}},
            {"Дара Николова, 6 а", {{1, practice::Group::Kind}}},
            {"Емил Русев, 6 а", {}},
        };
    QString chat;
    for (std::size_t pupil = 0; pupil < pupils.size(); ++pupil) {
        results::Result result{lesson::IdentityOf(direction),
                               pupils[pupil].first,
                               {2027, 1, 8, 10, static_cast<int>(20 + pupil)},
                               "1.00",
                               {}};
        for (std::size_t index = 0; index < direction.rows.size(); ++index) {
            practice::Answer answer = practice::RightAnswer(direction.rows[index]);
            for (const auto& [missed, group] : pupils[pupil].second) {
                if (static_cast<std::size_t>(missed) == index) {
                    int& choice = answer.choice(group);
                    choice = (choice + 1) % static_cast<int>(practice::OptionLabels(group).size());
                }
            }
            result.questions.push_back(
                {results::QuestionKind::Groups, direction.rows[index], answer});
        }
        chat +=
            QString::fromStdString(pupils[pupil].first + ": " + results::WriteCode(result) + "\n");
    }
    results_window::ResultsWindow window;
    window.resize(900, 560);
    window.show();
    window.openLesson(lessonPath);
    window.addCodes(chat);
    QApplication::processEvents();
    return window.grab().save(output) ? 0 : 1;
}

int lessonView(const QString& view, const QString& output) {
    const lesson::Lesson direction = directionLesson();
    if (view == QStringLiteral("results")) {
        return resultsView(direction, output);
    }
    if (view == QStringLiteral("worksheet")) {
        return lesson_files::WriteWorksheetPdf(lesson::MakeWorksheets(direction, false), output)
                       .isEmpty()
                   ? 0
                   : 1;
    }
    if (view == QStringLiteral("lesson-dialog") || view == QStringLiteral("class-link")) {
        // The address typed for the picture is not the user's setting.
        const QTemporaryDir settings;
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
        lesson_dialog::LessonDialog dialog(100);
        dialog.findChild<QLineEdit*>(QStringLiteral("title"))
            ->setText(QString::fromStdString(direction.title));
        for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
            if (button->text() == QStringLiteral("всички за посока")) {
                button->click();
            }
        }
        dialog.findChild<QRadioButton*>(QStringLiteral("test"))->setChecked(true);
        auto* address = dialog.findChild<QLineEdit*>(QStringLiteral("pageAddress"));
        address->setText(QStringLiteral("https://school.example/bel-adverbs.html"));
        emit address->textEdited(address->text());
        dialog.show();
        QApplication::processEvents();
        if (view == QStringLiteral("class-link")) {
            dialog.findChild<QPushButton*>(QStringLiteral("showToClass"))->click();
            auto* shown = dialog.findChild<QWidget*>(QStringLiteral("classLink"));
            // Laid out at its maximized size before it is drawn.
            QApplication::processEvents();
            QApplication::processEvents();
            return shown && shown->grab().save(output) ? 0 : 1;
        }
        return dialog.grab().save(output) ? 0 : 1;
    }
    // The end of the test: every adverb right but the first two.
    practice::Setup setup = lesson::ToSetup(direction, "18.12.2026");
    practice_window::PracticeWindow window(setup, 100, nullptr,
                                           [](std::size_t) { return std::size_t{0}; });
    window.show();
    window.findChild<QLineEdit*>(QStringLiteral("pupilName"))
        ->setText(QStringLiteral("Мария Иванова, 6 а"));
    window.findChild<QPushButton*>(QStringLiteral("startButton"))->click();
    // A test has no check: the answer goes with "Следващ въпрос".
    for (int question = 0; !window.round().finished(); ++question) {
        practice::Answer answer = practice::RightAnswer(window.round().currentRow());
        if (question < 2) {
            answer.meaning = (answer.meaning + 1) % 6;
        }
        chooseOptions(window, answer);
        window.findChild<QPushButton*>(QStringLiteral("nextButton"))->click();
    }
    QApplication::processEvents();
    return window.grab().save(output) ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // The program's style, whose sizes follow the zoom.
    window_parts::zoom_style::Install();
    QStringList arguments = QApplication::arguments();
    if (arguments.size() < 2) {
        std::fputs("usage: window-screenshot OUTPUT.png [ROW | practice [ZOOM] | practice-end "
                   "[ZOOM] | practice-sentence [ZOOM]] [dark]\n",
                   stderr);
        return 2;
    }
    if (arguments.last() == QStringLiteral("dark")) {
        paintTheDesktopDark();
        arguments.removeLast();
    }
    const QString view = arguments.value(2);
    if (view == QStringLiteral("worksheet") || view == QStringLiteral("lesson-dialog") ||
        view == QStringLiteral("class-link") || view == QStringLiteral("test-end") ||
        view == QStringLiteral("results")) {
        return lessonView(view, arguments.at(1));
    }
    if (view.startsWith(QStringLiteral("practice"))) {
        const int zoom = arguments.size() > 3 ? arguments.at(3).toInt() : 100;
        if (view == QStringLiteral("practice-sentence")) {
            return sentenceView(zoom, arguments.at(1));
        }
        // The program's own practice, which offers both tasks.
        practice::Setup setup;
        if (view == QStringLiteral("practice-end")) {
            setup.rows = {21, 8, 33};
            setup.questionCount = 3;
        }
        // The same questions on every run.
        practice_window::PracticeWindow window(setup, zoom, nullptr,
                                               [](std::size_t) { return std::size_t{0}; });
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

    main_window::MainWindow window;
    window.show();
    window.findChild<QListWidget*>(QStringLiteral("List1_0"))->setCurrentRow(row);
    QApplication::processEvents();
    return window.grab().save(arguments.at(1)) ? 0 : 1;
}
