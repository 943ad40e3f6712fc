/*
 * Drives the practice window with keys and clicks and checks what the pupil sees and what a screen
 * reader is given. A fresh practice is opened before each test; tests that need another setup or a
 * main window replace or drop it first. A question is typically checked in two steps: one helper
 * looks at the unanswered screen, the other answers it, checks the marks and leaves the focus on
 * the next button, so that one more Enter moves on. The key helpers are not told a window, so the
 * practice must have the keyboard and the order of these calls matters. Expected reports and
 * labels are taken from the practice's own functions, while verdicts and end lines are written
 * out.
 */
#include "contrast.h"
#include "lexicon/lexicon.h"
#include "main_with_practice.h"
#include "practice_fixture.h"
#include "window_fixture.h"
#include "window_parts/qt_definition.h"

#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QStyleOptionButton>
#include <QTimer>
#include <QWindow>

#include <set>

using namespace Qt::StringLiterals;
using practice::Answer;
using practice::Group;

namespace {

// As an int, so that it can be compared with question counters and sizes without mixing signed and
// unsigned.
constexpr int RowCount = static_cast<int>(lexicon::RowCount);

// The length is passed along because a string_view need not end in a null character.
QString text(std::string_view words) {
    return QString::fromUtf8(words.data(), std::ssize(words));
}

// The right answer with the kind moved on by one.
Answer wrongKind(int row) {
    Answer answer = practice::RightAnswer(row);
    // The remainder wraps the last kind round to 0, so the result is an existing option and
    // differs from the right one. Meaning and proximity stay right, which leaves exactly one group
    // to be marked wrong.
    answer.kind = (answer.kind + 1) % static_cast<int>(practice::OptionLabels(Group::Kind).size());
    return answer;
}

} // namespace

// The tests share one member, the open practice; nothing else is carried from one test to the
// next.
class PracticeWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<OpenPracticeWindow> open;

    // Stays on the checked question until the next button is pressed in an exercise; zoomedBack
    // relies on that when it reads the row after the check.
    int row() const { return open->window->round().currentRow(); }

    // Answers the current question with keys, checks it with Enter and
    // checks what the window then shows.
    void answerAndCheck(const Answer& answer) {
        // Kept from before the check, so that everything below is compared with the adverb that
        // was answered.
        const int asked = row();
        OpenPracticeWindow::chooseWithKeys(answer);
        OpenPracticeWindow::press(Qt::Key_Return);
        // The whole answer has to match: one wrong group out of three already makes the verdict
        // "Невярно".
        const bool right = answer == practice::RightAnswer(asked);
        auto* verdict = open->control<QLabel>(u"verdict"_s);
        QCOMPARE(verdict->text(), right ? u"✓ Вярно."_s : u"✗ Невярно."_s);
        QCOMPARE(verdict->palette().color(QPalette::WindowText),
                 QColor::fromRgba(right ? window_definition::RightColour
                                        : window_definition::WrongColour));
        QVERIFY(verdict->font().bold());
        // Measured against the window's own font, so that it holds at any zoom: a 10 pt window
        // font needs a verdict of at least 15 pt.
        QVERIFY(verdict->font().pointSizeF() >= 1.5 * open->window->font().pointSizeF());
        QCOMPARE(open->window->feedbackText(), text(practice::RightReport(asked)));
        // This is what lets callers go on with a plain Enter after this helper.
        QCOMPARE(QApplication::focusWidget(), open->button("nextButton"));
        QVERIFY(open->button("checkButton")->isHidden());
        const auto checks = practice::CompareAnswer(answer, asked);
        for (const Group group : practice::Groups) {
            const auto options = open->options(group);
            // The check holds two option indices for the group, the right one and the chosen one;
            // they are equal when the group was answered right.
            const auto check = checks[static_cast<std::size_t>(group)];
            for (qsizetype index = 0; index < options.size(); ++index) {
                QRadioButton* option = options[index];
                const QColor colour = option->palette().color(QPalette::WindowText);
                const bool marked =
                    option->text().endsWith(u" ✓"_s) || option->text().endsWith(u" ✗"_s);
                // The right option is tested first because it may also be the chosen one, and then
                // it must carry the tick and no cross. With right 2 and chosen 3, option 2 is
                // ticked and bold, option 3 crossed and red, the others plain; with both 2, option
                // 2 alone is marked.
                if (index == check.right) {
                    QVERIFY(option->text().endsWith(u" ✓"_s));
                    QVERIFY(option->font().bold());
                    QCOMPARE(colour, QColor::fromRgba(window_definition::RightColour));
                } else if (index == check.chosen) {
                    QVERIFY(option->text().endsWith(u" ✗"_s));
                    QCOMPARE(colour, QColor::fromRgba(window_definition::WrongColour));
                } else {
                    QVERIFY(!marked);
                    QVERIFY(!option->font().bold());
                }
            }
        }
        // The answer is locked: neither a click nor a key changes it.
        int free = 0;
        // Finds the lowest kind that is neither right nor chosen. At most two are passed over, so
        // it stops at 2 at the latest: right 0 and chosen 1 give 2. An option already checked
        // would prove nothing when clicked.
        while (free == checks[0].right || free == checks[0].chosen) {
            ++free;
        }
        QRadioButton* other = open->options(Group::Kind)[free];
        QTest::mouseClick(other, Qt::LeftButton);
        QVERIFY(!other->isChecked());
        // The whole answer is compared, so a click that cleared the old choice without making a
        // new one would show as well.
        QCOMPARE(open->chosen(), answer);
        // The click took the focus; the pupil goes back to the button.
        open->button("nextButton")->setFocus();
    }

    // Holds for a question just put, before any key is pressed: nothing chosen, no marks left from
    // the last question, and the focus on the first kind.
    void expectQuestionShown() {
        const int asked = row();
        QCOMPARE(open->control<QLabel>(u"progress"_s)->text(),
                 text(practice::ProgressText(open->window->round())));
        // The adverb is expected as the lexicon's first column writes it for that row.
        QCOMPARE(open->control<QLabel>(u"adverb"_s)->text(),
                 QString::fromStdString(lexicon::ColumnTexts(0)[static_cast<std::size_t>(asked)]));
        for (const Group group : practice::Groups) {
            for (QRadioButton* option : open->options(group)) {
                QVERIFY(!option->isChecked());
                QVERIFY(option->isVisible());
                QVERIFY(!option->text().contains(u'✓') && !option->text().contains(u'✗'));
                QVERIFY(!option->font().bold());
            }
        }
        QVERIFY(open->control<QLabel>(u"verdict"_s)->isHidden());
        QCOMPARE(QApplication::focusWidget(), open->options(Group::Kind).first());
        // The question is spoken through the description of the option that gets the focus, so
        // moving the focus and setting the text belong together.
        QCOMPARE(QApplication::focusWidget()->accessibleDescription(),
                 text(open->window->session().screen().announcement));
    }

private slots:
    void init() {
        // The new window is built before the assignment destroys the last test's one, and it is
        // shown only afterwards by open(). If that fails here, Qt Test does not run the test
        // itself.
        open = std::make_unique<OpenPracticeWindow>();
        QVERIFY(open->open());
    }

    void looksLikeTheMainWindow() {
        QCOMPARE(open->window->windowTitle(), text(practice::WindowTitle));
        QCOMPARE(open->window->font().family(), window_parts::qt_definition::Font().family());
        QCOMPARE(open->window->palette().color(QPalette::Window),
                 window_parts::qt_definition::Palette().color(QPalette::Window));
        // Equal limits fix the size, so content that needed more room would be cut off instead of
        // widening the window. The layout's minimum is therefore compared with the actual size
        // below.
        QCOMPARE(open->window->minimumSize(), open->window->maximumSize());
        // Everything has room at its fixed size.
        const QSize needed = open->window->layout()->minimumSize();
        QVERIFY(needed.width() <= open->window->width() &&
                needed.height() <= open->window->height());
        // In the order of the Group values, which index this list. Each "&" marks the letter that
        // reaches the group with Alt.
        const QStringList titles{u"&Вид"_s, u"&Значение"_s, u"&Близост или отдалеченост"_s};
        for (const Group group : practice::Groups) {
            const auto options = open->options(group);
            const auto labels = practice::OptionLabels(group);
            QCOMPARE(options.size(), qsizetype(labels.size()));
            for (qsizetype index = 0; index < options.size(); ++index) {
                QCOMPARE(options[index]->text(), text(labels[std::size_t(index)]));
            }
            QCOMPARE(qobject_cast<QGroupBox*>(options.first()->parentWidget())->title(),
                     titles[int(group)]);
        }
    }

    // A whole round of ten with the keyboard alone: one mistake, asked again
    // at the end and then answered right.
    void keyboardRound() {
        expectQuestionShown();
        const int missed = row();
        answerAndCheck(wrongKind(missed));
        // The Enter inside answerAndCheck checked the answer; this one leaves the verdict for the
        // next question.
        OpenPracticeWindow::press(Qt::Key_Return);
        // Nine questions follow the missed one and none of them may be it: a missed adverb comes
        // back only after the ten of the round, as question 11.
        for (int question = 2; question <= 10; ++question) {
            expectQuestionShown();
            QVERIFY(row() != missed);
            answerAndCheck(practice::RightAnswer(row()));
            OpenPracticeWindow::press(Qt::Key_Return);
        }
        expectQuestionShown();
        QCOMPARE(row(), missed);
        // The repeated question raises the total as well, so the text does not stop at 10.
        QCOMPARE(open->control<QLabel>(u"progress"_s)->text(), u"Въпрос 11 от 11"_s);
        answerAndCheck(practice::RightAnswer(missed));
        OpenPracticeWindow::press(Qt::Key_Return);

        QVERIFY(open->window->round().finished());
        // The repeat was answered right and still does not count: nine of the ten were right at
        // the first try.
        QCOMPARE(open->control<QLabel>(u"verdict"_s)->text(),
                 u"Край на кръга. Верни от първия опит: 9 от 10."_s);
        // The report keeps \r\n as its line ends, so the expected start has them too.
        QVERIFY(open->window->feedbackText().startsWith(u"Сгрешени:\r\n"_s));
        QCOMPARE(open->window->feedbackText(), text(open->window->session().screen().body));
        // The end shows no question: no number, no adverb, no options.
        QVERIFY(open->control<QLabel>(u"progress"_s)->isHidden());
        QVERIFY(open->control<QLabel>(u"adverb"_s)->isHidden());
        QVERIFY(open->control<QWidget>(u"kindGroup"_s)->isHidden());
        QCOMPARE(open->control<QLabel>(u"rounds"_s)->text(), u"Кръг 1: 9 от 10."_s);
        QCOMPARE(QApplication::focusWidget(), open->button("newRoundButton"));
        QVERIFY(open->button("allRowsButton")->isVisible());
        QVERIFY(open->button("repeatButton")->isVisible());

        // "Повтори сгрешените" from the keyboard: only the missed adverb.
        OpenPracticeWindow::press(Qt::Key_Tab);
        // The focus starts on the new round's button, so two Tabs reach the repeat button with one
        // stop between them.
        OpenPracticeWindow::press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), open->button("repeatButton"));
        OpenPracticeWindow::press(Qt::Key_Return);
        // The repeat round holds the one missed adverb, not a full round padded with others.
        QCOMPARE(open->window->round().questionCount(), 1);
        QCOMPARE(row(), missed);
        expectQuestionShown();
        answerAndCheck(practice::RightAnswer(missed));
        OpenPracticeWindow::press(Qt::Key_Return);
        QVERIFY(open->window->round().finished());
        // Nothing was missed this time, so there is nothing to repeat. The line of results below
        // keeps the first round and adds the second.
        QVERIFY(open->button("repeatButton")->isHidden());
        QCOMPARE(open->control<QLabel>(u"rounds"_s)->text(), u"Кръг 1: 9 от 10. Кръг 2: 1 от 1."_s);
    }

    // Tab goes from group to group and on to the check; arrows stay inside.
    void tabAndArrows() {
        const auto kinds = open->options(Group::Kind);
        // With nothing checked yet, the arrow moves the focus alone, and Space has to check the
        // option. Once the focused option is checked, the next arrow takes the check along, which
        // is why kinds[2] is checked without a Space.
        OpenPracticeWindow::press(Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), kinds[1]);
        OpenPracticeWindow::press(Qt::Key_Space);
        QVERIFY(kinds[1]->isChecked());
        OpenPracticeWindow::press(Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), kinds[2]);
        QVERIFY(kinds[2]->isChecked());
        // One Tab leaves the group from its third option: a group is a single stop, not one for
        // each option.
        OpenPracticeWindow::press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), open->options(Group::Meaning).first());
        OpenPracticeWindow::press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), open->options(Group::Proximity).first());
        OpenPracticeWindow::press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), open->button("checkButton"));
        // Three steps back pass proximity and meaning and return to the kinds, at the checked
        // option and not at the first.
        OpenPracticeWindow::press(Qt::Key_Backtab);
        OpenPracticeWindow::press(Qt::Key_Backtab);
        OpenPracticeWindow::press(Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), kinds[2]);
    }

    void emptyGroupRefused() {
        // Only the kind is set; the other two groups keep their unchosen default, so the check has
        // two groups to name.
        Answer partial;
        partial.kind = 0;
        OpenPracticeWindow::chooseWithKeys(partial);
        OpenPracticeWindow::press(Qt::Key_Return);
        QCOMPARE(open->window->feedbackText(), text(practice::MissingGroupsText(partial)));
        QVERIFY(!open->window->round().checked());
        // The focus goes to the first group still empty, not back to the start, and the kind
        // already chosen is kept.
        QCOMPARE(QApplication::focusWidget(), open->options(Group::Meaning).first());
        QVERIFY(open->options(Group::Kind).first()->isChecked());
        for (const Group group : practice::Groups) {
            for (QRadioButton* option : open->options(group)) {
                QVERIFY(!option->text().contains(u'✓'));
            }
        }
        // A refused check is no check: no marks appear, the round stays unchecked and the check
        // button is still the one to use.
        QVERIFY(open->button("nextButton")->isHidden());
        // Still open to answers.
        OpenPracticeWindow::press(Qt::Key_Space);
        QVERIFY(open->options(Group::Meaning).first()->isChecked());
    }

    // After a round of ten, "Всички 37 наречия" asks each adverb once; each check
    // shows the report the main window's box shows for that adverb.
    void reportsAreTheMainBoxs() {
        // The button for all adverbs is there at a round's end, so a round is played first. It is
        // answered right throughout, because a missed adverb would be asked again and the round
        // would not end after DefaultRoundSize questions.
        for (int question = 0; question < practice::DefaultRoundSize; ++question) {
            answerAndCheck(practice::RightAnswer(row()));
            OpenPracticeWindow::press(Qt::Key_Return);
        }
        QTest::mouseClick(open->button("allRowsButton"), Qt::LeftButton);
        // Selected without a click, which would take the keyboard away from
        // the practice.
        main_window::MainWindow main;
        // The list is changed in code and the main window is never shown, so the practice keeps
        // the focus its keys need.
        auto* mainList = main.findChild<QListWidget*>(u"List1_0"_s);
        std::set<int> asked;
        // As many questions as there are adverbs, with the rows gathered in a set: if one came
        // twice, the set would end up smaller than RowCount.
        for (int question = 1; question <= RowCount; ++question) {
            const int current = row();
            asked.insert(current);
            answerAndCheck(practice::RightAnswer(current));
            mainList->setCurrentRow(current);
            QCOMPARE(open->window->feedbackText(), main.outputText());
            // The report parts its lines with \r\n while QPlainTextEdit gives its text back with
            // \n, so the two are compared through ShownAs.
            QCOMPARE(open->control<QPlainTextEdit>(u"feedback"_s)->toPlainText(),
                     ShownAs(open->window->feedbackText()));
            QTest::mouseClick(open->button("nextButton"), Qt::LeftButton);
        }
        QVERIFY(open->window->round().finished());
        QCOMPARE(int(asked.size()), RowCount);
    }

    // Esc, and the close button, leave at once before the first answer and
    // at the end; in between they ask, "Не" first.
    void leaving_data() {
        // How many questions are answered before leaving: 0 has nothing to lose, 1 is in the
        // middle of the round, and DefaultRoundSize is its end, with nothing missed and so nothing
        // asked again.
        QTest::addColumn<int>("answers");
        QTest::addColumn<bool>("closeButton");
        QTest::addColumn<bool>("asks");
        QTest::newRow("Esc before the first answer") << 0 << false << false;
        QTest::newRow("Esc after the first answer") << 1 << false << true;
        QTest::newRow("close button after the first answer") << 1 << true << true;
        QTest::newRow("Esc at the end") << practice::DefaultRoundSize << false << false;
    }
    void leaving() {
        QFETCH(int, answers);
        QFETCH(bool, closeButton);
        QFETCH(bool, asks);
        for (int question = 0; question < answers; ++question) {
            answerAndCheck(practice::RightAnswer(row()));
            OpenPracticeWindow::press(Qt::Key_Return);
        }
        // Used twice below, first to be answered "Не" and then "Да".
        const auto leave = [&] {
            if (closeButton) {
                // As the window manager's close button sends it.
                // As the window manager's close button: to the window, not
                // the widget.
                QCloseEvent event;
                QApplication::sendEvent(open->window->windowHandle(), &event);
            } else {
                QTest::keyClick(open->window.get(), Qt::Key_Escape);
            }
        };
        leave();
        if (!asks) {
            QTRY_VERIFY(!open->window->isVisible());
            return;
        }
        QMessageBox* question = nullptr;
        // The box is looked for again on each try, as it need not be open when leave() returns.
        QTRY_VERIFY((question = open->window->findChild<QMessageBox*>(u"leaveQuestion"_s)));
        QCOMPARE(question->text(), u"Да се прекъсне ли упражнението?"_s);
        const auto focusedButton = [] {
            auto* focused = qobject_cast<QPushButton*>(QApplication::focusWidget());
            return focused ? focused->text() : QString();
        };
        // The focus arrives only once the box is active, so it is waited for before Space is sent
        // to the focused widget.
        QTRY_COMPARE(focusedButton(), u"Не"_s);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        // Waits until the old box is gone. Otherwise the search after the second leave() could
        // find it again and click in a box already answered.
        QTRY_VERIFY(!open->window->findChild<QMessageBox*>(u"leaveQuestion"_s));
        QVERIFY(open->window->isVisible());
        open->window->activateWindow();
        QTRY_VERIFY(open->window->isActiveWindow());
        leave();
        QTRY_VERIFY((question = open->window->findChild<QMessageBox*>(u"leaveQuestion"_s)));
        // The button is picked by its text, so the test does not depend on where the box places
        // it.
        for (QAbstractButton* each : question->buttons()) {
            if (each->text() == u"Да"_s) {
                QTest::mouseClick(each, Qt::LeftButton);
            }
        }
        QTRY_VERIFY(!open->window->isVisible());
    }

    // A close that does not come from the pupil is never refused.
    void closedByTheProgram() {
        answerAndCheck(practice::RightAnswer(row()));
        // Makes sure the round is at a point where the pupil would be asked; without that, an
        // unrefused close would prove nothing.
        QVERIFY(open->window->session().leavingAsks());
        // close() returns whether the close was accepted, so a true here means that no question
        // held it back.
        QVERIFY(open->window->close());
        QVERIFY(!open->window->findChild<QMessageBox*>());
    }

    // Closing the main window takes the practice with it, unasked: no
    // window is left open to keep the program running.
    void closedWithTheMainWindow() {
        // The practice from init has to go first: it would still be visible at the end, where no
        // window may be, and could hold the keyboard.
        open.reset();
        OpenWindow main;
        QVERIFY(main.open());
        practice_window::PracticeWindow* practice =
            practice_window::OpenPractice(*main.window, main.window->zoom());
        QTRY_COMPARE(QApplication::activeWindow(), practice);
        OpenPracticeWindow::chooseWithKeys(practice::RightAnswer(practice->round().currentRow()));
        OpenPracticeWindow::press(Qt::Key_Return);
        // The round is in progress, so leaving by Esc would ask; the close of the main window must
        // not.
        QVERIFY(practice->session().leavingAsks());
        QCloseEvent event;
        QApplication::sendEvent(main.window->windowHandle(), &event);
        // An event starts out accepted and a window that refuses to close ignores it, so this
        // shows that the main window did not refuse.
        QVERIFY(event.isAccepted());
        QTRY_VERIFY(practice->isHidden());
        QVERIFY(!QApplication::activeModalWidget());
        const auto widgets = QApplication::topLevelWidgets();
        // The list also holds hidden widgets, so what counts is that none of them is visible.
        QVERIFY(std::none_of(widgets.begin(), widgets.end(),
                             [](const QWidget* each) { return each->isVisible(); }));
    }

    // The first option shows the focus frame at once, as after a Tab.
    void focusShownAtOpening() {
        QStyleOptionButton option;
        // Copies the widget's state into the option as a style gets it for drawing. Styles may
        // draw the focus frame only when the keyboard flag is set too, so focus alone would not be
        // enough.
        option.initFrom(open->options(Group::Kind).first());
        QVERIFY(option.state.testFlag(QStyle::State_HasFocus));
        QVERIFY(option.state.testFlag(QStyle::State_KeyboardFocusChange));
    }

    // Back to 100 % after 150 %: the options, the marked one too, follow.
    void zoomedBack() {
        // A wrong kind gives both a ticked, bold option and a crossed one. Options with a font of
        // their own could be left at the old size when the window's font changes.
        answerAndCheck(wrongKind(row()));
        open->window->setZoom(150);
        const auto fontOf = [this](Group group, int index) {
            return open->options(group)[index]->font().pointSizeF();
        };
        const double right = practice::RightAnswer(row()).kind;
        // At 150 % the bold option must have the size of the window's font, or the way back would
        // start from a size that never grew.
        QCOMPARE(fontOf(Group::Kind, int(right)), open->window->font().pointSizeF());
        QTest::keyClick(open->window.get(), Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(open->window->zoom(), 100);
        for (const Group group : practice::Groups) {
            for (int index = 0; index < open->options(group).size(); ++index) {
                // Compared with the unscaled font of the definition, not with the window's, so a
                // window that failed to shrink would be noticed as well.
                QCOMPARE(fontOf(group, index), window_parts::qt_definition::Font().pointSizeF());
            }
        }
    }

    // The verdict's colours read on the window's own background.
    void verdictColoursContrast() {
        const QColor background = QColor::fromRgba(window_definition::WindowBackground);
        for (const auto colour : {window_definition::RightColour, window_definition::WrongColour}) {
            QVERIFY(Contrast(QColor::fromRgba(colour), background) >= 4.5);
        }
    }

    // The test: the name first, no verdict on the way, every answer at the
    // end.
    void testMode() {
        practice::Setup setup;
        setup.title = "Посока";
        setup.rows = {20, 21};
        setup.questionCount = 2;
        setup.mode = practice::Mode::Test;
        // Replaces the standard practice from init with one in test mode, which opens on the name
        // and not on a question.
        open = std::make_unique<OpenPracticeWindow>(setup);
        QVERIFY(open->open());
        QCOMPARE(open->window->windowTitle(), u"Посока"_s);
        auto* name = open->control<QLineEdit>(u"pupilName"_s);
        QCOMPARE(QApplication::focusWidget(), name);
        // The options stay out of sight until the name has been given with Enter.
        QVERIFY(open->control<QWidget>(u"kindGroup"_s)->isHidden());
        // Typed as keys; QTest's keyClicks takes Latin-1 only.
        for (const QChar letter : u"Ива, 6 б"_s) {
            // Each letter is sent as the event's text, with no key code of its own, because the
            // line edit inserts the text.
            QTest::sendKeyEvent(QTest::Click, name, Qt::Key_unknown, QString(letter),
                                Qt::NoModifier);
        }
        QCOMPARE(name->text(), u"Ива, 6 б"_s);
        OpenPracticeWindow::press(Qt::Key_Return);
        QCOMPARE(row(), 20);
        QVERIFY(name->isHidden());
        OpenPracticeWindow::chooseWithKeys(wrongKind(20));
        OpenPracticeWindow::press(Qt::Key_Return);
        // One Enter has both taken the wrong answer and moved on: no verdict is shown and no
        // second Enter is needed.
        QCOMPARE(row(), 21);
        QVERIFY(open->control<QLabel>(u"verdict"_s)->isHidden());
        OpenPracticeWindow::chooseWithKeys(practice::RightAnswer(21));
        OpenPracticeWindow::press(Qt::Key_Return);
        QVERIFY(open->window->round().finished());
        // Row 20 was answered with a wrong kind and row 21 right, hence 1 of 2. The missed adverb
        // is not asked again in a test but listed with a cross in the report.
        QCOMPARE(open->control<QLabel>(u"verdict"_s)->text(),
                 u"Край на проверката. Верни: 1 от 2."_s);
        QVERIFY(open->window->feedbackText().startsWith(u"Име и клас: Ива, 6 б\r\n"_s));
        QVERIFY(open->window->feedbackText().contains(u"✗ насам"_s));
        QVERIFY(open->window->feedbackText().contains(u"✓ натам"_s));
    }

    // F5 and the list's context menu open the practice at the main window's
    // zoom; Esc closes it and the main window has the keyboard again.
    void openedFromTheMainWindow() {
        open.reset();
        MainWithPractice main(150);
        QVERIFY(main.open());
        practice_window::PracticeWindow* practice = main.pressF5();
        QVERIFY(practice);
        QCOMPARE(practice->zoom(), 150);
        // The window's width has to grow with the zoom; at 150 % a width meant for 100 % could cut
        // the options off.
        QVERIFY(practice->layout()->minimumSize().width() <= practice->width());
        // Nothing has been answered yet, so Esc closes without a question.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);

        QTRY_VERIFY(practice->isHidden());
        QTRY_COMPARE(QApplication::activeWindow(), main.window.get());

        // The practice was hidden and not destroyed, so the same pointer can be checked for being
        // visible again at the end.
        QMenu* menu = main.openListMenu();
        QVERIFY(menu);
        // The practice first, then the lesson's dialog.
        QCOMPARE(menu->actions().size(), 2);
        QCOMPARE(menu->actions().first()->text(), u"Упражнение"_s);
        QCOMPARE(menu->actions().first()->shortcut(), QKeySequence(Qt::Key_F5));
        // Down selects the first entry of the menu, and Return then triggers it.
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
        QTRY_VERIFY(practice->isVisible());
    }
};

// The class with Q_OBJECT is defined in this source file, so the code moc makes for it is included
// below.
QTEST_MAIN(PracticeWindowTest)
#include "practice_window_test.moc"
