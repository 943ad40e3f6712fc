/*
 * Runs 10,000 pseudo-random mouse, key and clipboard actions on the main window and as many
 * actions on a practice window, checking the whole visible state after each. For the main window
 * the expected texts and places are collected once, in initTestCase, and one window lives through
 * all the steps, so each action starts from what the earlier ones left. For the practice window
 * the expected state is read from its own session and round after each action. The seeds are fixed
 * and printed with the step number on failure, so that a failing run can be found again.
 */
#include "fake_controls.h"
#include "practice_fixture.h"
#include "window_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QRandomGenerator>

using namespace Qt::StringLiterals;

// Many random user actions on the real window; after each one the box must
// hold the report on the selected row (the initial text before the first
// selection) and nothing may have moved.
class WindowStressTest : public QObject {
    Q_OBJECT

    OpenWindow open;
    QStringList reports; // by row, from the report code alone
    // Read after the window is shown and before the first action, while no row is selected.
    QString initialText;
    // In the order of controls(), which the check after each step relies on.
    QList<QRect> places;

    QList<QWidget*> controls() const {
        return {open.control<QWidget>(u"Label1"_s), open.adverbList(), open.outputBox()};
    }

    void act(QRandomGenerator& random) {
        QListWidget* list = open.adverbList();
        QPlainTextEdit* output = open.outputBox();
        // Keys go to whatever holds the focus now; earlier clicks, Tab and Backtab have moved it
        // between the controls.
        QWidget* focus = QApplication::focusWidget();
        static const QList<Qt::Key> moves{Qt::Key_Up,        Qt::Key_Down,    Qt::Key_Home,
                                          Qt::Key_End,       Qt::Key_PageUp,  Qt::Key_PageDown,
                                          Qt::Key_Tab,       Qt::Key_Backtab, Qt::Key_Delete,
                                          Qt::Key_Backspace, Qt::Key_Return,  Qt::Key_Space};
        // The draw is 0 to 5: one step in six clicks the list, one clicks the box, two press a key
        // from moves, one types a letter and one pastes.
        switch (random.bounded(6)) {
        case 0: { // a click somewhere in the list's viewport
            const QPoint point(random.bounded(list->viewport()->width()),
                               random.bounded(list->viewport()->height()));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, point);
            break;
        }
        case 1: { // a click in the output box
            const QPoint point(random.bounded(output->viewport()->width()),
                               random.bounded(output->viewport()->height()));
            QTest::mouseClick(output->viewport(), Qt::LeftButton, {}, point);
            break;
        }
        case 2:
        case 3:
            QTest::keyClick(focus, moves.at(random.bounded(moves.size())));
            break;
        case 4: // typing: in the list it searches by first letters
            QTest::keyClick(focus, static_cast<char>('a' + random.bounded(26)));
            break;
        default:
            // The numbered text is foreign to the reports, so a paste that got into the box would
            // show in the comparison after this step.
            QApplication::clipboard()->setText(u"поставен текст %1"_s.arg(random.bounded(100)));
            QTest::keySequence(focus, QKeySequence::Paste);
            break;
        }
    }

private slots:
    void initTestCase() {
        QVERIFY(open.open());
        initialText = open.window->outputText();
        FakeForm form;
        // The rows are 0 to 36. reports.at(row) needs an entry for every row that can be selected.
        for (int row = 0; row < 37; ++row) {
            reports.append(form.clickRow(row));
        }
        for (const QWidget* control : controls()) {
            places.append(control->geometry());
        }
    }

    void randomActions() {
        const quint32 seed = 20261218;
        QRandomGenerator random(seed);
        for (int step = 0; step < 10'000; ++step) {
            act(random);
            const int row = open.adverbList()->currentRow();
            // Qt can have a current row with nothing selected, so the selection decides which text
            // is due. The row is used as an index only when something is selected, so a current
            // row of -1 is never looked up.
            const bool selected = !open.adverbList()->selectedItems().isEmpty();
            const QString expected = selected ? reports.at(row) : initialText;
            const QString where = u"seed %1, step %2"_s.arg(seed).arg(step);
            QVERIFY2(open.window->outputText() == expected, qPrintable(where));
            // This reads the widget itself, so typed or pasted text would be noticed even if
            // outputText still gave the report.
            QVERIFY2(open.outputBox()->toPlainText() == ShownAs(expected), qPrintable(where));
            QVERIFY2(open.window->size() == QSize(470, 345), qPrintable(where));
            for (qsizetype index = 0; index < places.size(); ++index) {
                QVERIFY2(controls().at(index)->geometry() == places.at(index), qPrintable(where));
            }
        }
    }

    // The same for the practice window: after each action it shows what its
    // round holds, and nothing moves or grows.
    void practiceRandomActions() {
        OpenPracticeWindow practice(20261218);
        QVERIFY(practice.open());
        // Taken before the first action; every later step is held to it.
        const QSize size = practice.window->size();
        QList<QAbstractButton*> buttons;
        for (const practice::Group group : practice::Groups) {
            for (QRadioButton* option : practice.options(group)) {
                buttons.append(option);
            }
        }
        for (const char* name :
             {"checkButton", "nextButton", "newRoundButton", "allRowsButton", "repeatButton"}) {
            buttons.append(practice.button(name));
        }
        static const QList<Qt::Key> keys{Qt::Key_Up,    Qt::Key_Down,   Qt::Key_Left,
                                         Qt::Key_Right, Qt::Key_Tab,    Qt::Key_Backtab,
                                         Qt::Key_Space, Qt::Key_Return, Qt::Key_Home};
        const quint32 seed = 20261219;
        QRandomGenerator random(seed);
        int checks = 0;
        int ends = 0;
        for (int step = 0; step < 10'000; ++step) {
            switch (random.bounded(4)) {
            case 0: {
                QAbstractButton* target = buttons.at(random.bounded(buttons.size()));
                // A hidden button gets no click, but the checks below still run for that step.
                // Only visibility is asked, so a visible button is clicked whether enabled or not.
                if (target->isVisible()) {
                    QTest::mouseClick(target, Qt::LeftButton);
                }
                break;
            }
            case 1:
                OpenPracticeWindow::press(keys.at(random.bounded(keys.size())));
                break;
            case 2: { // one option chosen with keys
                practice::Answer one;
                // The draw 0 to 2 picks a group, whose choice becomes option 0; the other groups
                // keep what a default Answer holds.
                one.choice(practice::Groups[random.bounded(3)]) = 0;
                OpenPracticeWindow::chooseWithKeys(one);
                break;
            }
            default: // the right answer, so that rounds come to their end
                // The round is asked for its current row only while it is unfinished.
                if (!practice.window->round().finished()) {
                    OpenPracticeWindow::chooseWithKeys(
                        practice::RightAnswer(practice.window->round().currentRow()));
                }
                break;
            }
            // Fetched after the action and not kept from step to step, since an action can begin
            // another round.
            const practice::Round& round = practice.window->round();
            const QString where = u"seed %1, step %2"_s.arg(seed).arg(step);
            const QString shown = practice.window->feedbackText();
            const auto text = [](const std::string& words) {
                return QString::fromStdString(words);
            };
            const practice::Screen& screen = practice.window->session().screen();
            QVERIFY2(shown == text(screen.body), qPrintable(where));
            const QString verdict = practice.control<QLabel>(u"verdict"_s)->text();
            // Each step falls into one of three states, finished, checked or still open, and
            // finished is asked first. The text in the box has already been compared with the
            // session's screen; the branches check what that text and the labels must be in each
            // state.
            if (round.finished()) {
                // Counts steps seen in this state, not rounds: a finished round left alone for
                // three steps adds three. The count of checks works the same way.
                ++ends;
                QVERIFY2(verdict.startsWith(u"Край на кръга."_s), qPrintable(where));
            } else if (round.checked()) {
                ++checks;
                // After a check the box holds the right report for the row, whether the answer was
                // right or wrong.
                QVERIFY2(shown == text(practice::RightReport(round.currentRow())),
                         qPrintable(where));
                QVERIFY2(verdict == u"✓ Вярно."_s || verdict == u"✗ Невярно."_s, qPrintable(where));
                // Locked: no key or click has moved the answer checked.
                QVERIFY2(practice.chosen() == screen.answer, qPrintable(where));
            } else {
                // Before a check the box is empty or asks for an answer to be chosen.
                QVERIFY2(shown.isEmpty() || shown.startsWith(u"Изберете отговор"_s),
                         qPrintable(where));
                QVERIFY2(practice.control<QLabel>(u"progress"_s)->text() ==
                             text(practice::ProgressText(round)),
                         qPrintable(where));
            }
            QVERIFY2(practice.window->size() == size, qPrintable(where));
        }
        // The actions reach checks and ends of rounds, not only choices.
        QVERIFY2(checks > 100, qPrintable(QString::number(checks)));
        QVERIFY(ends > 0);
    }
};

QTEST_MAIN(WindowStressTest)
#include "window_stress_test.moc"
