#include "lexicon/lexicon.h"
#include "practice_fixture.h"
#include "window_fixture.h"
#include "window_parts/window_definition.h"

#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTimer>

#include <set>

using namespace Qt::StringLiterals;
using practice::Answer;
using practice::Group;

namespace {

constexpr int RowCount = static_cast<int>(lexicon::RowCount);

QString text(std::string_view words) {
    return QString::fromUtf8(words.data(), std::ssize(words));
}

// The right answer with the kind moved on by one.
Answer wrongKind(int row) {
    Answer answer = practice::RightAnswer(row);
    answer.kind = (answer.kind + 1) % static_cast<int>(practice::OptionLabels(Group::Kind).size());
    return answer;
}

} // namespace

class PracticeWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<OpenPracticeWindow> open;

    int row() const { return open->window->round().currentRow(); }

    // Answers the current question with keys, checks it with Enter and
    // checks what the window then shows.
    void answerAndCheck(const Answer& answer) {
        const int asked = row();
        OpenPracticeWindow::chooseWithKeys(answer);
        OpenPracticeWindow::press(Qt::Key_Return);
        const bool right = answer == practice::RightAnswer(asked);
        QCOMPARE(open->window->feedbackText(), text(practice::FeedbackText(right, asked)));
        QCOMPARE(QApplication::focusWidget(), open->button("nextButton"));
        QVERIFY(open->button("checkButton")->isHidden());
        const auto checks = practice::CompareAnswer(answer, asked);
        for (const Group group : practice::Groups) {
            const auto options = open->options(group);
            const auto check = checks[static_cast<std::size_t>(group)];
            for (qsizetype index = 0; index < options.size(); ++index) {
                QRadioButton* option = options[index];
                QVERIFY(!option->isEnabled());
                const bool marked =
                    option->text().endsWith(u" ✓"_s) || option->text().endsWith(u" ✗"_s);
                if (index == check.right) {
                    QVERIFY(option->text().endsWith(u" ✓"_s));
                    QVERIFY(option->font().bold());
                } else if (index == check.chosen) {
                    QVERIFY(option->text().endsWith(u" ✗"_s));
                } else {
                    QVERIFY(!marked);
                }
            }
        }
    }

    void expectQuestionShown() {
        const int asked = row();
        QCOMPARE(open->control<QLabel>(u"progress"_s)->text(),
                 text(practice::ProgressText(open->window->round())));
        QCOMPARE(open->control<QLabel>(u"adverb"_s)->text(),
                 QString::fromStdString(lexicon::ColumnTexts(0)[static_cast<std::size_t>(asked)]));
        for (const Group group : practice::Groups) {
            for (QRadioButton* option : open->options(group)) {
                QVERIFY(!option->isChecked());
                QVERIFY(option->isEnabled());
            }
        }
        QCOMPARE(QApplication::focusWidget(), open->options(Group::Kind).first());
    }

private slots:
    void init() {
        open = std::make_unique<OpenPracticeWindow>();
        QVERIFY(open->open());
    }

    void looksLikeTheMainWindow() {
        QCOMPARE(open->window->windowTitle(), text(practice::WindowTitle));
        QCOMPARE(open->window->font().family(), definition::Font().family());
        QCOMPARE(open->window->palette().color(QPalette::Window),
                 definition::Palette().color(QPalette::Window));
        QCOMPARE(open->window->minimumSize(), open->window->maximumSize());
        // Everything has room at its fixed size.
        const QSize needed = open->window->layout()->minimumSize();
        QVERIFY(needed.width() <= open->window->width() &&
                needed.height() <= open->window->height());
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
        OpenPracticeWindow::press(Qt::Key_Return);
        for (int question = 2; question <= 10; ++question) {
            expectQuestionShown();
            QVERIFY(row() != missed);
            answerAndCheck(practice::RightAnswer(row()));
            OpenPracticeWindow::press(Qt::Key_Return);
        }
        expectQuestionShown();
        QCOMPARE(row(), missed);
        QCOMPARE(open->control<QLabel>(u"progress"_s)->text(), u"Въпрос 11 от 11"_s);
        answerAndCheck(practice::RightAnswer(missed));
        OpenPracticeWindow::press(Qt::Key_Return);

        QVERIFY(open->window->round().finished());
        QVERIFY(open->window->feedbackText().startsWith(
            u"Край на кръга. Верни от първия опит: 9 от 10.\r\n"_s));
        QCOMPARE(open->window->feedbackText(), text(practice::EndText(open->window->round())));
        QCOMPARE(QApplication::focusWidget(), open->button("newRoundButton"));
        QVERIFY(open->button("allRowsButton")->isVisible());
        QVERIFY(open->button("repeatButton")->isVisible());

        // "Повтори сгрешените" from the keyboard: only the missed adverb.
        OpenPracticeWindow::press(Qt::Key_Tab);
        OpenPracticeWindow::press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), open->button("repeatButton"));
        OpenPracticeWindow::press(Qt::Key_Return);
        QCOMPARE(open->window->round().questionCount(), 1);
        QCOMPARE(row(), missed);
        expectQuestionShown();
        answerAndCheck(practice::RightAnswer(missed));
        OpenPracticeWindow::press(Qt::Key_Return);
        QVERIFY(open->window->round().finished());
        QVERIFY(open->button("repeatButton")->isHidden());
    }

    // Tab goes from group to group and on to the check; arrows stay inside.
    void tabAndArrows() {
        const auto kinds = open->options(Group::Kind);
        OpenPracticeWindow::press(Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), kinds[1]);
        OpenPracticeWindow::press(Qt::Key_Space);
        QVERIFY(kinds[1]->isChecked());
        OpenPracticeWindow::press(Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), kinds[2]);
        QVERIFY(kinds[2]->isChecked());
        OpenPracticeWindow::press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), open->options(Group::Meaning).first());
        OpenPracticeWindow::press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), open->options(Group::Proximity).first());
        OpenPracticeWindow::press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), open->button("checkButton"));
        OpenPracticeWindow::press(Qt::Key_Backtab);
        OpenPracticeWindow::press(Qt::Key_Backtab);
        OpenPracticeWindow::press(Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), kinds[2]);
    }

    void emptyGroupRefused() {
        Answer partial;
        partial.kind = 0;
        OpenPracticeWindow::chooseWithKeys(partial);
        OpenPracticeWindow::press(Qt::Key_Return);
        QCOMPARE(open->window->feedbackText(), text(practice::MissingGroupsText(partial)));
        QVERIFY(!open->window->round().checked());
        QCOMPARE(QApplication::focusWidget(), open->options(Group::Meaning).first());
        QVERIFY(open->options(Group::Kind).first()->isChecked());
        for (const Group group : practice::Groups) {
            for (QRadioButton* option : open->options(group)) {
                QVERIFY(option->isEnabled());
                QVERIFY(!option->text().contains(u'✓'));
            }
        }
        QVERIFY(open->button("nextButton")->isHidden());
    }

    // After a round of ten, "Всички 37" asks each adverb once; each check
    // shows the report the main window's box shows for that adverb.
    void reportsAreTheMainBoxs() {
        for (int question = 0; question < practice::DefaultRoundSize; ++question) {
            answerAndCheck(practice::RightAnswer(row()));
            OpenPracticeWindow::press(Qt::Key_Return);
        }
        QTest::mouseClick(open->button("allRowsButton"), Qt::LeftButton);
        // Selected without a click, which would take the keyboard away from
        // the practice.
        MainWindow main;
        auto* mainList = main.findChild<QListWidget*>(u"List1_0"_s);
        std::set<int> asked;
        for (int question = 1; question <= RowCount; ++question) {
            const int current = row();
            asked.insert(current);
            answerAndCheck(practice::RightAnswer(current));
            mainList->setCurrentRow(current);
            QCOMPARE(open->window->feedbackText(), u"Вярно.\r\n"_s + main.outputText());
            QCOMPARE(open->control<QPlainTextEdit>(u"feedback"_s)->toPlainText(),
                     shownAs(open->window->feedbackText()));
            QTest::mouseClick(open->button("nextButton"), Qt::LeftButton);
        }
        QVERIFY(open->window->round().finished());
        QCOMPARE(int(asked.size()), RowCount);
    }

    void escapeCloses() {
        OpenPracticeWindow::press(Qt::Key_Escape);
        QVERIFY(!open->window->isVisible());
    }

    // F5 and the list's context menu open the practice at the main window's
    // zoom; Esc closes it and the main window has the keyboard again.
    void openedFromTheMainWindow() {
        open.reset();
        OpenWindow main;
        QObject::connect(main.window.get(), &MainWindow::practiceRequested, main.window.get(),
                         [&main] { OpenPractice(*main.window, main.window->zoom()); });
        main.window->setZoom(150);
        QVERIFY(main.open());
        QTest::keyClick(main.window.get(), Qt::Key_F5);
        auto* practice = main.window->findChild<PracticeWindow*>();
        QVERIFY(practice);
        QTRY_COMPARE(QApplication::activeWindow(), practice);
        QCOMPARE(practice->zoom(), 150);
        QVERIFY(practice->layout()->minimumSize().width() <= practice->width());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);

        QTRY_VERIFY(!main.window->findChild<PracticeWindow*>());
        QTRY_COMPARE(QApplication::activeWindow(), main.window.get());

        QListWidget* list = main.adverbList();
        QContextMenuEvent menuEvent(QContextMenuEvent::Keyboard, list->rect().center(),
                                    list->mapToGlobal(list->rect().center()));
        QApplication::sendEvent(list, &menuEvent);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        // The practice first, then the lesson's dialog.
        QCOMPARE(menu->actions().size(), 2);
        QCOMPARE(menu->actions().first()->text(), u"Упражнение"_s);
        QCOMPARE(menu->actions().first()->shortcut(), QKeySequence(Qt::Key_F5));
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
        QTRY_VERIFY(main.window->findChild<PracticeWindow*>());
    }
};

QTEST_MAIN(PracticeWindowTest)
#include "practice_window_test.moc"
