// One check in the practice as the pupil's screen shows it: Enter to the
// verdict, the marks and the report painted by the event loop on the
// offscreen platform, the first in the process and one later on. Against
// the floor of a minimal Qt window of the same size, font and palette doing
// the same visible work: a bold verdict line, 1.5 times the font, with its
// sign in colour; the right and the chosen option marked, in colour, the
// right one bold; the 15 options locked against input.
//
// And the opening of the practice, F5 to its first frame painted, the first
// time in the process and once it has been opened and closed.
//
// Under -callgrind QtTest runs each function in a process of its own, so
// each first check or opening is the first in its process. bench/practice
// gives these beside startup_probe's start-up, under callgrind too.

#include "main_window/main_window.h"
#include "practice/practice.h"
#include "practice_window/practice_window.h"
#include "window_parts/qt_definition.h"
#include "window_parts/utf8.h"
#include "window_parts/zoom_style.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QShortcut>
#include <QTest>

#include <memory>
#include <utility>

using namespace Qt::StringLiterals;
using practice::Group;

namespace {

// Every round asks the adverbs in the lexicon's order.
std::size_t firstRow(std::size_t) {
    return 0;
}

// The answer with its kind one option further: a right and a chosen mark.
practice::Answer wrongAnswer(int row) {
    practice::Answer answer = practice::RightAnswer(row);
    answer.kind = (answer.kind + 1) % static_cast<int>(practice::OptionLabels(Group::Kind).size());
    return answer;
}

QList<QRadioButton*> optionsOf(QWidget* window, Group group) {
    return window->findChildren<QGroupBox*>()
        .at(static_cast<int>(group))
        ->findChildren<QRadioButton*>();
}

void choose(QWidget* window, const practice::Answer& answer) {
    for (const Group group : practice::Groups) {
        optionsOf(window, group).at(answer.choice(group))->setChecked(true);
    }
}

// What changed, painted and flushed: the repaint is a posted event.
void paintWhatChanged() {
    QCoreApplication::processEvents();
}

bool shown(QWidget& window) {
    window.show();
    window.activateWindow();
    const bool active = QTest::qWaitForWindowActive(&window);
    paintWhatChanged();
    return active;
}

// The floor: the three groups of options and a verdict line, Enter to mark.
class FloorWindow final : public QWidget {
public:
    FloorWindow()
        : verdict(new QLabel(this)) {
        setFixedSize(window_parts::qt_definition::PracticeClientSize);
        setFont(window_parts::qt_definition::Font());
        setPalette(window_parts::qt_definition::Palette());
        QFont large = font();
        large.setPointSizeF(large.pointSizeF() * window_parts::qt_definition::VerdictScale);
        large.setBold(true);
        verdict->setFont(large);
        auto* groupRow = new QHBoxLayout;
        for (const Group group : practice::Groups) {
            auto* box = new QGroupBox(window_parts::FromUtf8(practice::GroupTitle(group)), this);
            auto* column = new QVBoxLayout(box);
            for (const std::string_view label : practice::OptionLabels(group)) {
                auto* option = new QRadioButton(window_parts::FromUtf8(label), box);
                option->installEventFilter(this);
                column->addWidget(option);
            }
            column->addStretch();
            groupRow->addWidget(box);
        }
        auto* column = new QVBoxLayout(this);
        column->addLayout(groupRow);
        column->addWidget(verdict);
        column->addStretch();
        auto* enter = new QShortcut(QKeySequence(Qt::Key_Return), this);
        connect(enter, &QShortcut::activated, this, &FloorWindow::mark);
    }

    // The next question: the options as they were, free again.
    void ask(int next) {
        row = next;
        verdict->clear();
        for (const Group group : practice::Groups) {
            const QList<QRadioButton*> options = optionsOf(this, group);
            for (qsizetype index = 0; index < options.size(); ++index) {
                options[index]->setText(
                    window_parts::FromUtf8(practice::OptionLabels(group)[index]));
                options[index]->setFont(QFont());
                options[index]->setPalette(QPalette());
            }
        }
        locked = false;
    }

private:
    void mark() {
        const practice::Answer right = practice::RightAnswer(row);
        const practice::Answer chosen = wrongAnswer(row);
        verdict->setText(u"✗ Невярно."_s);
        colour(verdict, window_definition::WrongColour);
        for (const Group group : practice::Groups) {
            const QList<QRadioButton*> options = optionsOf(this, group);
            QRadioButton* rightOne = options.at(right.choice(group));
            rightOne->setText(rightOne->text() + u" ✓"_s);
            QFont bold;
            bold.setBold(true);
            rightOne->setFont(bold);
            colour(rightOne, window_definition::RightColour);
            if (chosen.choice(group) != right.choice(group)) {
                QRadioButton* chosenOne = options.at(chosen.choice(group));
                chosenOne->setText(chosenOne->text() + u" ✗"_s);
                colour(chosenOne, window_definition::WrongColour);
            }
        }
        locked = true;
    }
    static void colour(QWidget* widget, std::uint32_t rgba) {
        QPalette palette = widget->palette();
        palette.setColor(QPalette::WindowText, QColor::fromRgba(rgba));
        widget->setPalette(palette);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool input = event->type() == QEvent::MouseButtonPress ||
                           event->type() == QEvent::MouseButtonRelease ||
                           event->type() == QEvent::KeyPress;
        return (locked && input) || QWidget::eventFilter(watched, event);
    }

    QLabel* verdict;
    int row = 0;
    bool locked = false;
};

// Whether a practice window has been painted since it was last asked.
class PracticePainted final : public QObject {
public:
    PracticePainted() { QCoreApplication::instance()->installEventFilter(this); }
    bool take() { return std::exchange(painted, false); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint &&
            qobject_cast<practice_window::PracticeWindow*>(watched)) {
            painted = true;
        }
        return false;
    }

private:
    bool painted = false;
};

// F5 in the main window to the practice's first frame painted.
void openPractice(main_window::MainWindow& window, PracticePainted& painted) {
    QTest::keyClick(&window, Qt::Key_F5);
    while (!painted.take()) {
        QCoreApplication::processEvents();
    }
}

void pressEnter(QWidget* window) {
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window,
                    Qt::Key_Return);
}

} // namespace

class PracticeBench : public QObject {
    Q_OBJECT

    // The practice, shown, with its first question answered wrongly; after
    // `earlier` questions checked and left.
    static std::unique_ptr<practice_window::PracticeWindow> practiceAnswered(int earlier) {
        auto window = std::make_unique<practice_window::PracticeWindow>(practice::Setup{}, 100,
                                                                        nullptr, firstRow);
        if (!shown(*window)) {
            return nullptr;
        }
        for (int question = 0; question < earlier; ++question) {
            choose(window.get(), wrongAnswer(window->round().currentRow()));
            pressEnter(window.get());
            paintWhatChanged();
            pressEnter(window.get());
            paintWhatChanged();
        }
        choose(window.get(), wrongAnswer(window->round().currentRow()));
        paintWhatChanged();
        return window;
    }

    static void checkPractice(int earlier) {
        const auto window = practiceAnswered(earlier);
        QVERIFY(window);
        QBENCHMARK_ONCE {
            pressEnter(window.get());
            paintWhatChanged();
        }
        QCOMPARE(window->session().screen().phase, practice::Phase::Checked);
    }

    static void checkFloor(int earlier) {
        FloorWindow window;
        QVERIFY(shown(window));
        for (int question = 0; question < earlier; ++question) {
            choose(&window, wrongAnswer(question));
            pressEnter(&window);
            paintWhatChanged();
            window.ask(question + 1);
            paintWhatChanged();
        }
        choose(&window, wrongAnswer(earlier));
        paintWhatChanged();
        QBENCHMARK_ONCE {
            pressEnter(&window);
            paintWhatChanged();
        }
        QVERIFY(window.findChild<QLabel*>()->text().endsWith(u"Невярно."_s));
    }

    // The main window shown, F5 opening the practice as in the program; the
    // practice opened and closed `before` times first.
    static void opening(int before) {
        main_window::MainWindow window;
        QObject::connect(&window, &main_window::MainWindow::practiceRequested, &window,
                         [&window] { practice_window::OpenPractice(window, window.zoom()); });
        QVERIFY(shown(window));
        PracticePainted painted;
        // Each closing is over, the main window active again and painted,
        // before the next opening is measured.
        for (int time = 0; time < before; ++time) {
            openPractice(window, painted);
            window.findChild<practice_window::PracticeWindow*>()->close();
            QVERIFY(QTest::qWaitForWindowActive(&window));
            paintWhatChanged();
        }
        QBENCHMARK_ONCE {
            openPractice(window, painted);
        }
        QVERIFY(window.findChild<practice_window::PracticeWindow*>()->isVisible());
    }

private slots:
    void initTestCase() { window_parts::zoom_style::Install(); }

    // The first opening builds the window; a later one starts a new session
    // in it.
    void firstOpening() { opening(0); }
    void laterOpening() { opening(1); }

    // The first check in the process pays for the bold face and for the
    // font that has the signs, in the practice as in the floor.
    void firstCheck() { checkPractice(0); }
    void floorFirstCheck() { checkFloor(0); }
    void steadyCheck() { checkPractice(1); }
    void floorSteadyCheck() { checkFloor(1); }
};

QTEST_MAIN(PracticeBench)
#include "practice_bench.moc"
