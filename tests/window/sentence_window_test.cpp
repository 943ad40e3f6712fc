// The sentence task in the practice window, with real clicks and keys: the
// sentence shown as its words, each a control a screen reader names and
// reads as checked or not; a word picked by the mouse and by the keyboard;
// the finding checked, right and wrong, with its signs; a sentence of two
// adverbs; the switch between the tasks; the words at the window's zoom.

#include "contrast.h"
#include "lexicon/lexicon.h"
#include "practice_fixture.h"
#include "sentences/sentences.h"
#include "window_parts/qt_definition.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QStyle>

#include <set>

using namespace Qt::StringLiterals;
using practice::Group;

namespace {

QString text(std::string_view words) {
    return QString::fromUtf8(words.data(), std::ssize(words));
}

// A row's first sentence, the one its first question asks, and where its
// adverbs stand in it.
struct Asked {
    int row = -1;
    std::vector<sentences::Word> words;
    std::vector<int> adverbs;
};

Asked firstSentenceOf(int row) {
    Asked asked{row, {}, {}};
    const std::vector<int> numbers = sentences::SentencesOf(row);
    if (numbers.empty()) {
        return asked;
    }
    asked.words = sentences::Words(sentences::All()[std::size_t(numbers.front())]);
    for (std::size_t index = 0; index < asked.words.size(); ++index) {
        if (asked.words[index].row >= 0) {
            asked.adverbs.push_back(int(index));
        }
    }
    return asked;
}

// The first row whose first sentence holds `adverbs` adverbs, and at least
// `wordsAtLeast` words.
Asked sentenceWith(std::size_t adverbs, std::size_t wordsAtLeast = 2) {
    for (int row = 0; row < int(lexicon::RowCount); ++row) {
        Asked asked = firstSentenceOf(row);
        if (asked.adverbs.size() == adverbs && asked.words.size() >= wordsAtLeast) {
            return asked;
        }
    }
    return {};
}

// A word that is no adverb of the sentence.
int otherWord(const Asked& asked) {
    for (int index = 0; index < int(asked.words.size()); ++index) {
        if (asked.words[std::size_t(index)].row < 0) {
            return index;
        }
    }
    return -1;
}

practice::Setup sentenceSetup(int row) {
    practice::Setup setup;
    setup.rows = {row};
    setup.questionCount = 1;
    setup.task = practice::Task::Sentences;
    setup.taskChosen = false;
    return setup;
}

QAccessibleInterface* accessible(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget);
}

} // namespace

class SentenceWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<OpenPracticeWindow> open;

    // The words shown, in the order read.
    QList<QAbstractButton*> words() const {
        QList<QAbstractButton*> shown;
        for (QAbstractButton* each :
             open->control<QWidget>(u"sentence"_s)->findChildren<QAbstractButton*>()) {
            if (each->isVisible()) {
                shown.append(each);
            }
        }
        return shown;
    }

    QLabel* label(const QString& name) const { return open->control<QLabel>(name); }

    bool openOn(const practice::Setup& setup) {
        open = std::make_unique<OpenPracticeWindow>(setup);
        return open->open();
    }

    void click(int word) const { QTest::mouseClick(words().at(word), Qt::LeftButton); }

    std::vector<bool> picked() const { return open->window->session().screen().picked; }

    // The sentence shown, found among the program's by its words.
    std::vector<sentences::Word> shownSentence() const {
        const auto& shown = open->window->session().screen().words;
        for (const sentences::Sentence& each : sentences::All()) {
            const auto words = sentences::Words(each);
            if (std::equal(words.begin(), words.end(), shown.begin(), shown.end(),
                           [](const auto& word, const auto& text) { return word.text == text; })) {
                return words;
            }
        }
        return {};
    }

    // Answers the question shown right: its adverbs found, then each one's
    // groups.
    void answerRight() const {
        const auto words = shownSentence();
        for (std::size_t index = 0; index < words.size(); ++index) {
            if (words[index].row >= 0) {
                click(int(index));
            }
        }
        OpenPracticeWindow::press(Qt::Key_Return);
        const int asked = open->window->session().screen().askedWord;
        OpenPracticeWindow::chooseWithKeys(practice::RightAnswer(words.at(std::size_t(asked)).row));
        OpenPracticeWindow::press(Qt::Key_Return);
    }

    // Answers every question right to the round's end.
    void finishRound() const {
        while (!open->window->round().finished()) {
            if (open->window->session().screen().phase == practice::Phase::Finding) {
                answerRight();
            } else if (open->window->session().screen().phase == practice::Phase::Asking) {
                const int asked = open->window->session().screen().askedWord;
                OpenPracticeWindow::chooseWithKeys(
                    practice::RightAnswer(shownSentence().at(std::size_t(asked)).row));
                OpenPracticeWindow::press(Qt::Key_Return);
            }
            OpenPracticeWindow::press(Qt::Key_Return);
        }
    }

    // The window as checked under a sentence: the parts of the window one
    // under the other, none over another, each at its own height at least,
    // each word inside the sentence, the two verdicts beside the adverb.
    void expectFits(int row) const {
        QCOMPARE(open->window->session().screen().phase, practice::Phase::Checked);
        QApplication::processEvents();
        auto* words = open->control<QWidget>(u"sentence"_s);
        for (QAbstractButton* word : this->words()) {
            QVERIFY2(words->rect().contains(word->geometry()), qPrintable(word->text()));
        }
        int bottom = 0;
        const auto placeOf = [this](const QString& name) {
            const QWidget* part = open->control<QWidget>(name);
            return QRect(part->mapTo(open->window.get(), QPoint(0, 0)), part->size());
        };
        // The two verdicts beside the adverb, on its line.
        for (const QString& name : {u"findingVerdict"_s, u"verdict"_s}) {
            QVERIFY2(open->control<QWidget>(name)->isVisible(), qPrintable(name));
            QVERIFY2(!placeOf(name).intersects(placeOf(u"adverb"_s)), qPrintable(name));
            QVERIFY2(open->window->rect().contains(placeOf(name)), qPrintable(name));
            QVERIFY(placeOf(name).top() < placeOf(u"adverb"_s).bottom());
        }
        for (const QString& name :
             {u"sentence"_s, u"adverb"_s, u"kindGroup"_s, u"feedback"_s, u"nextButton"_s}) {
            const QWidget* part = open->control<QWidget>(name);
            QVERIFY2(part->isVisible(), qPrintable(name));
            const QRect place(part->mapTo(open->window.get(), QPoint(0, 0)), part->size());
            QVERIFY2(place.top() >= bottom,
                     qPrintable(name + u" in row "_s + QString::number(row)));
            QVERIFY2(place.height() >= part->minimumSizeHint().height() ||
                         qobject_cast<const QLabel*>(part),
                     qPrintable(name + u" in row "_s + QString::number(row) + u": "_s +
                                QString::number(place.height()) + u" of "_s +
                                QString::number(part->minimumSizeHint().height())));
            bottom = place.bottom() + 1;
        }
        QVERIFY(bottom <= open->window->height());
    }

    // Picks `chosen` by clicks and checks the finding with Enter.
    void find(const std::vector<int>& chosen) const {
        for (const int word : chosen) {
            click(word);
        }
        OpenPracticeWindow::press(Qt::Key_Return);
    }

private slots:
    // Each word a check box named by its word as shown, punctuation kept;
    // the focus on the first, which says the question; no groups yet.
    void wordsShown() {
        const Asked asked = sentenceWith(1, 3);
        QVERIFY(asked.row >= 0);
        QVERIFY(openOn(sentenceSetup(asked.row)));
        const auto shown = words();
        QCOMPARE(shown.size(), qsizetype(asked.words.size()));
        for (qsizetype index = 0; index < shown.size(); ++index) {
            QAccessibleInterface* word = accessible(shown[index]);
            QCOMPARE(word->role(), QAccessible::CheckBox);
            QCOMPARE(word->text(QAccessible::Name), text(asked.words[std::size_t(index)].text));
            QVERIFY(word->state().checkable);
            QVERIFY(!word->state().checked);
            QVERIFY(shown[index]->font().pointSizeF() > open->window->font().pointSizeF());
        }
        QCOMPARE(QApplication::focusWidget(), shown.first());
        QCOMPARE(shown.first()->accessibleDescription(),
                 text(open->window->session().screen().announcement));
        QVERIFY(!open->window->session().screen().announcement.empty());
        QVERIFY(open->control<QWidget>(u"kindGroup"_s)->isHidden());
        QVERIFY(label(u"findingVerdict"_s)->isHidden());
        QVERIFY(label(u"adverb"_s)->isHidden());
        QVERIFY(open->button("checkButton")->isVisible());
        // A lesson's sentence task offers no other task.
        QVERIFY(open->control<QWidget>(u"taskChoice"_s)->isHidden());
    }

    // A click picks a word and a second click takes it back; the focus
    // stays on the word clicked, and the screen reader reads the state.
    void pickByMouse() {
        const Asked asked = sentenceWith(1, 3);
        QVERIFY(openOn(sentenceSetup(asked.row)));
        const int adverb = asked.adverbs.front();
        const int other = otherWord(asked);
        click(adverb);
        QVERIFY(words()[adverb]->isChecked());
        QVERIFY(accessible(words()[adverb])->state().checked);
        QCOMPARE(QApplication::focusWidget(), words()[adverb]);
        click(other);
        std::vector<bool> both(asked.words.size(), false);
        both[std::size_t(adverb)] = true;
        both[std::size_t(other)] = true;
        QCOMPARE(picked(), both);
        QVERIFY(words()[other]->isChecked());
        click(adverb);
        QVERIFY(!words()[adverb]->isChecked());
        QVERIFY(!accessible(words()[adverb])->state().checked);
        QVERIFY(words()[other]->isChecked());
        QCOMPARE(QApplication::focusWidget(), words()[adverb]);
    }

    // The arrows, Home and End move between the words, Space picks; Tab
    // leaves the sentence, and Shift+Tab comes back to the word last on.
    void pickByKeyboard() {
        const Asked asked = sentenceWith(1, 3);
        QVERIFY(openOn(sentenceSetup(asked.row)));
        const auto shown = words();
        const int last = int(shown.size()) - 1;
        OpenPracticeWindow::press(Qt::Key_Left);
        QCOMPARE(QApplication::focusWidget(), shown[0]);
        QVERIFY(!shown[0]->accessibleDescription().isEmpty());
        OpenPracticeWindow::press(Qt::Key_End);
        QCOMPARE(QApplication::focusWidget(), shown[last]);
        OpenPracticeWindow::press(Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), shown[last]);
        OpenPracticeWindow::press(Qt::Key_Home);
        QCOMPARE(QApplication::focusWidget(), shown[0]);
        // The question is heard once, as the sentence opens, not again on
        // each visit to its first word.
        QCOMPARE(shown[0]->accessibleDescription(), QString());
        for (int step = 0; step < asked.adverbs.front(); ++step) {
            OpenPracticeWindow::press(Qt::Key_Right);
        }
        QCOMPARE(QApplication::focusWidget(), shown[asked.adverbs.front()]);
        OpenPracticeWindow::press(Qt::Key_Space);
        QVERIFY(shown[asked.adverbs.front()]->isChecked());
        QVERIFY(picked()[std::size_t(asked.adverbs.front())]);
        OpenPracticeWindow::press(Qt::Key_Right);
        OpenPracticeWindow::press(Qt::Key_Space);
        QVERIFY(shown[asked.adverbs.front() + 1]->isChecked());
        OpenPracticeWindow::press(Qt::Key_Space);
        QVERIFY(!shown[asked.adverbs.front() + 1]->isChecked());

        OpenPracticeWindow::press(Qt::Key_Tab);
        QVERIFY(!shown.contains(QApplication::focusWidget()));
        OpenPracticeWindow::press(Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), shown[asked.adverbs.front() + 1]);
        OpenPracticeWindow::press(Qt::Key_Backtab);
        QVERIFY(!shown.contains(QApplication::focusWidget()));

        // Enter checks what the keys picked.
        shown[asked.adverbs.front()]->setFocus();
        OpenPracticeWindow::press(Qt::Key_Return);
        QCOMPARE(label(u"findingVerdict"_s)->text(), u"✓ Вярно."_s);
    }

    // Enter with nothing picked is refused: the words stay open, no groups.
    void nothingPicked() {
        const Asked asked = sentenceWith(1);
        QVERIFY(openOn(sentenceSetup(asked.row)));
        OpenPracticeWindow::press(Qt::Key_Return);
        QCOMPARE(open->window->feedbackText(), text(practice::NothingPickedText));
        QVERIFY(label(u"findingVerdict"_s)->isHidden());
        QVERIFY(open->control<QWidget>(u"kindGroup"_s)->isHidden());
        click(asked.adverbs.front());
        QVERIFY(words()[asked.adverbs.front()]->isChecked());
    }

    // The finding checked: its verdict in its colour; a tick in green and
    // bold on the adverb, a cross in red on a word picked wrongly, nothing
    // on the rest; the words locked; the groups asked of the adverb.
    void finding_data() {
        QTest::addColumn<bool>("pickAdverb");
        QTest::addColumn<bool>("pickOther");
        QTest::newRow("the adverb") << true << false;
        QTest::newRow("another word") << false << true;
        QTest::newRow("the adverb and another word") << true << true;
    }
    void finding() {
        QFETCH(bool, pickAdverb);
        QFETCH(bool, pickOther);
        const Asked asked = sentenceWith(1, 3);
        QVERIFY(openOn(sentenceSetup(asked.row)));
        const int adverb = asked.adverbs.front();
        const int other = otherWord(asked);
        std::vector<int> chosen;
        if (pickAdverb) {
            chosen.push_back(adverb);
        }
        if (pickOther) {
            chosen.push_back(other);
        }
        find(chosen);
        const bool right = pickAdverb && !pickOther;
        QLabel* verdict = label(u"findingVerdict"_s);
        QVERIFY(verdict->isVisible());
        QCOMPARE(verdict->text(), right ? u"✓ Вярно."_s : u"✗ Невярно."_s);
        QCOMPARE(verdict->palette().color(QPalette::WindowText),
                 QColor::fromRgba(right ? window_definition::RightColour
                                        : window_definition::WrongColour));
        const auto shown = words();
        for (int index = 0; index < int(shown.size()); ++index) {
            const QString name = accessible(shown[index])->text(QAccessible::Name);
            const QString word = text(asked.words[std::size_t(index)].text);
            const QColor colour = shown[index]->palette().color(QPalette::WindowText);
            if (index == adverb) {
                QCOMPARE(name, word + u" ✓"_s);
                QVERIFY(shown[index]->font().bold());
                QCOMPARE(colour, QColor::fromRgba(window_definition::RightColour));
            } else if (index == other && pickOther) {
                QCOMPARE(name, word + u" ✗"_s);
                QVERIFY(!shown[index]->font().bold());
                QCOMPARE(colour, QColor::fromRgba(window_definition::WrongColour));
            } else {
                QCOMPARE(name, word);
                QVERIFY(!shown[index]->font().bold());
            }
            // The picks stay shown as they were checked.
            QCOMPARE(shown[index]->isChecked(),
                     std::find(chosen.begin(), chosen.end(), index) != chosen.end());
        }
        // The groups ask of the adverb, as the list names it.
        QVERIFY(open->control<QWidget>(u"kindGroup"_s)->isVisible());
        QCOMPARE(label(u"adverb"_s)->text(),
                 QString::fromStdString(lexicon::ColumnTexts(0)[std::size_t(asked.row)]));
        QCOMPARE(QApplication::focusWidget(), open->options(Group::Kind).first());
        QCOMPARE(QApplication::focusWidget()->accessibleDescription(),
                 text(open->window->session().screen().announcement));
        // Locked: neither a click nor Space changes a pick.
        const int free = pickOther ? adverb : other;
        const bool before = shown[free]->isChecked();
        click(free);
        QCOMPARE(shown[free]->isChecked(), before);
        OpenPracticeWindow::press(Qt::Key_Space);
        QCOMPARE(shown[free]->isChecked(), before);
        open->options(Group::Kind).first()->setFocus();
        // And are checked as for a word alone.
        OpenPracticeWindow::chooseWithKeys(practice::RightAnswer(asked.row));
        OpenPracticeWindow::press(Qt::Key_Return);
        QCOMPARE(label(u"verdict"_s)->text(), u"✓ Вярно."_s);
        QCOMPARE(open->window->feedbackText(), text(practice::RightReport(asked.row)));
        QCOMPARE(QApplication::focusWidget(), open->button("nextButton"));
        // The finding's verdict stays above the groups.
        QCOMPARE(verdict->text(), right ? u"✓ Вярно."_s : u"✗ Невярно."_s);
    }

    // Under a dark desktop theme, after a wrong finding: every word's text,
    // in its sign's colour or not, reads on the ground drawn under it, a
    // pick's too.
    void wordsReadOnTheirGround() {
        const auto restore = qScopeGuard(
            [original = QApplication::palette()] { QApplication::setPalette(original); });
        QPalette dark(QColor(30, 30, 30));
        for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
            dark.setColor(role, QColor(235, 235, 235));
        }
        dark.setColor(QPalette::Base, QColor(20, 20, 20));
        QApplication::setPalette(dark);
        const Asked asked = sentenceWith(1, 3);
        QVERIFY(openOn(sentenceSetup(asked.row)));
        const int other = otherWord(asked);
        click(other);
        const auto groundOf = [](QAbstractButton* word) {
            const int ring =
                word->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, word);
            return word->grab().toImage().pixelColor(ring + 1, ring + 1);
        };
        // Picked, not yet checked: the highlight's colours.
        QAbstractButton* picked = words()[other];
        QVERIFY(Contrast(picked->palette().color(QPalette::HighlightedText), groundOf(picked)) >=
                4.5);
        click(asked.adverbs.front());
        OpenPracticeWindow::press(Qt::Key_Return);
        QCOMPARE(label(u"findingVerdict"_s)->text(), u"✗ Невярно."_s);
        for (QAbstractButton* word : words()) {
            const QColor ground = groundOf(word);
            QVERIFY2(qGray(ground.rgb()) > 180, qPrintable(word->text()));
            QVERIFY2(Contrast(word->palette().color(QPalette::WindowText), ground) >= 4.5,
                     qPrintable(word->text()));
        }
        // A pick stands apart from a word not picked.
        int unpicked = 0;
        while (unpicked == other || unpicked == asked.adverbs.front()) {
            ++unpicked;
        }
        QVERIFY(groundOf(words()[other]) != groundOf(words()[unpicked]));
    }

    // Both adverbs are to be found; then the groups ask of each in turn,
    // the word asked marked in the sentence, the finding's verdict staying.
    void twoAdverbs() {
        const Asked asked = sentenceWith(2);
        QVERIFY2(asked.row >= 0, "no first sentence of a row holds two adverbs");
        practice::Setup setup = sentenceSetup(asked.row);
        open = std::make_unique<OpenPracticeWindow>(setup);
        QVERIFY(open->open());
        find({asked.adverbs[0], asked.adverbs[1]});
        QCOMPARE(label(u"findingVerdict"_s)->text(), u"✓ Вярно."_s);
        for (const int adverb : asked.adverbs) {
            QVERIFY(accessible(words()[adverb])->text(QAccessible::Name).endsWith(u" ✓"_s));
        }
        // Each adverb drawn as it was while the groups asked of it.
        std::vector<QImage> whileAsked;
        for (const int adverb : asked.adverbs) {
            const int row = asked.words[std::size_t(adverb)].row;
            whileAsked.push_back(words()[adverb]->grab().toImage());
            QCOMPARE(label(u"adverb"_s)->text(),
                     QString::fromStdString(lexicon::ColumnTexts(0)[std::size_t(row)]));
            QCOMPARE(QApplication::focusWidget(), open->options(Group::Kind).first());
            QVERIFY(open->options(Group::Kind).first()->isEnabled());
            for (QRadioButton* option : open->options(Group::Kind)) {
                QVERIFY(!option->isChecked());
            }
            OpenPracticeWindow::chooseWithKeys(practice::RightAnswer(row));
            OpenPracticeWindow::press(Qt::Key_Return);
            QCOMPARE(open->window->feedbackText(), text(practice::RightReport(row)));
            QCOMPARE(label(u"findingVerdict"_s)->text(), u"✓ Вярно."_s);
            QVERIFY(words().size() == qsizetype(asked.words.size()));
            if (whileAsked.size() == 2) {
                // The first, no longer asked, is drawn otherwise (no longer
                // underlined), its sign and pick the same.
                QVERIFY(words()[asked.adverbs[0]]->grab().toImage() != whileAsked[0]);
                QVERIFY(words()[asked.adverbs[1]]->grab().toImage() == whileAsked[1]);
            }
            OpenPracticeWindow::press(Qt::Key_Return);
        }
        QVERIFY(open->window->round().finished());
        QVERIFY(open->control<QWidget>(u"sentence"_s)->isHidden());
    }

    // The program's own practice offers both tasks. "Изречения" switches at
    // once before any answer; once a sentence is answered, "Думи" asks
    // first, and "Не" keeps the sentence and the choice as they were.
    void taskSwitch() {
        QVERIFY(openOn(practice::Setup()));
        auto* choice = open->control<QWidget>(u"taskChoice"_s);
        auto* wordsTask = open->control<QRadioButton>(u"wordsTask"_s);
        auto* sentencesTask = open->control<QRadioButton>(u"sentencesTask"_s);
        QVERIFY(choice->isVisible());
        QCOMPARE(wordsTask->text(), text(practice::TaskText(practice::Task::Words)));
        QCOMPARE(sentencesTask->text(), text(practice::TaskText(practice::Task::Sentences)));
        QVERIFY(wordsTask->isChecked());
        QVERIFY(open->control<QWidget>(u"sentence"_s)->isHidden());
        QVERIFY(label(u"adverb"_s)->isVisible());

        // From the keyboard: back from the options to the choice, then Right.
        QCOMPARE(QApplication::focusWidget(), open->options(Group::Kind).first());
        OpenPracticeWindow::press(Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), wordsTask);
        OpenPracticeWindow::press(Qt::Key_Right);
        QVERIFY(sentencesTask->isChecked());
        QTRY_COMPARE(open->window->session().screen().task, practice::Task::Sentences);
        QVERIFY(!words().isEmpty());
        QTRY_COMPARE(QApplication::focusWidget(), words().first());
        QVERIFY(label(u"adverb"_s)->isHidden());

        const int row = open->window->round().currentRow();
        const Asked asked = firstSentenceOf(row);
        find(asked.adverbs);
        QTest::mouseClick(wordsTask, Qt::LeftButton);
        QMessageBox* question = nullptr;
        QTRY_VERIFY((question = open->window->findChild<QMessageBox*>(u"leaveQuestion"_s)));
        QVERIFY(sentencesTask->isChecked());
        const auto answer = [&question](const QString& which) {
            for (QAbstractButton* each : question->buttons()) {
                if (each->text() == which) {
                    QTest::mouseClick(each, Qt::LeftButton);
                }
            }
        };
        answer(u"Не"_s);
        QTRY_VERIFY(!open->window->findChild<QMessageBox*>(u"leaveQuestion"_s));
        QVERIFY(sentencesTask->isChecked());
        QVERIFY(open->window->isVisible());
        QCOMPARE(label(u"findingVerdict"_s)->text(), u"✓ Вярно."_s);

        QTest::mouseClick(wordsTask, Qt::LeftButton);
        QTRY_VERIFY((question = open->window->findChild<QMessageBox*>(u"leaveQuestion"_s)));
        answer(u"Да"_s);
        QTRY_VERIFY(!open->window->findChild<QMessageBox*>(u"leaveQuestion"_s));
        QVERIFY(open->window->isVisible());
        QVERIFY(wordsTask->isChecked());
        QCOMPARE(open->window->session().screen().task, practice::Task::Words);
        QVERIFY(open->control<QWidget>(u"sentence"_s)->isHidden());
        QVERIFY(label(u"findingVerdict"_s)->isHidden());
        QVERIFY(label(u"adverb"_s)->isVisible());
        // The window manager gives the window the keyboard back; offscreen,
        // the test does.
        open->window->activateWindow();
        QTRY_VERIFY(open->window->isActiveWindow());
        QCOMPARE(QApplication::focusWidget(), open->options(Group::Kind).first());
    }

    // Every row's first sentence, its adverbs found and the first one's
    // groups checked, leaves room for the question and its verdict below it: the parts of the
    // window stand one under the other, none over another, each word inside the sentence, at 100 %
    // and at the largest step the projector's screen has room for.
    void everySentenceFits_data() {
        QTest::addColumn<int>("zoom");
        QTest::addColumn<bool>("secondRound");
        QTest::newRow("100 %") << 100 << false;
        QTest::newRow("150 %") << 150 << false;
        // Under the line of the rounds so far.
        QTest::newRow("150 %, the second round") << 150 << true;
    }
    void everySentenceFits() {
        QFETCH(int, zoom);
        QFETCH(bool, secondRound);
        int asked = 0;
        for (int row = 0; row < int(lexicon::RowCount); ++row) {
            const Asked sentence = firstSentenceOf(row);
            if (sentence.words.empty()) {
                continue;
            }
            ++asked;
            QVERIFY(openOn(sentenceSetup(row)));
            open->window->setZoom(zoom);
            QCOMPARE(open->window->zoom(), zoom);
            if (secondRound) {
                finishRound();
                // The score is shown whole, over as many lines as it takes.
                QLabel* score = label(u"verdict"_s);
                QApplication::processEvents();
                QVERIFY(!score->text().isEmpty());
                QVERIFY(score->height() >= score->heightForWidth(score->width()));
                QVERIFY(score->width() > open->window->width() / 2);
                QTest::mouseClick(open->button("newRoundButton"), Qt::LeftButton);
                QVERIFY(label(u"rounds"_s)->isVisible());
            }
            // The second time the row may be asked in its next sentence.
            QVERIFY(!shownSentence().empty());
            answerRight();
            expectFits(row);
            if (QTest::currentTestFailed()) {
                return;
            }
        }
        QVERIFY(asked > 0);
    }

    // Each sentence of a row, as a mistake brings the row back in its next
    // one, fits as its first does.
    void everySentenceOfARowFits_data() {
        QTest::addColumn<int>("zoom");
        QTest::newRow("100 %") << 100;
        QTest::newRow("150 %") << 150;
    }
    void everySentenceOfARowFits() {
        QFETCH(int, zoom);
        for (int row = 0; row < int(lexicon::RowCount); ++row) {
            const std::size_t count = sentences::SentencesOf(row).size();
            if (count == 0) {
                continue;
            }
            QVERIFY(openOn(sentenceSetup(row)));
            open->window->setZoom(zoom);
            std::set<std::vector<std::string>> measured;
            for (int step = 0; step < 60 && measured.size() < count; ++step) {
                const practice::Screen& screen = open->window->session().screen();
                if (screen.phase == practice::Phase::Finding) {
                    const auto words = shownSentence();
                    for (std::size_t index = 0; index < words.size(); ++index) {
                        if (words[index].row >= 0) {
                            click(int(index));
                        }
                    }
                } else if (screen.phase == practice::Phase::Asking) {
                    // The row's adverb missed, so that it comes back.
                    const int asked = shownSentence().at(std::size_t(screen.askedWord)).row;
                    practice::Answer answer = practice::RightAnswer(asked);
                    if (asked == row) {
                        answer.kind = (answer.kind + 1) % 6;
                    }
                    OpenPracticeWindow::chooseWithKeys(answer);
                    OpenPracticeWindow::press(Qt::Key_Return);
                    expectFits(row);
                    if (QTest::currentTestFailed()) {
                        return;
                    }
                    measured.insert(open->window->session().screen().words);
                    continue;
                }
                OpenPracticeWindow::press(Qt::Key_Return);
            }
            QVERIFY2(measured.size() == count, qPrintable(u"row "_s + QString::number(row)));
        }
    }

    // The words grow with the window's zoom (to 150 %, which the
    // projector's screen has room for) and still wrap inside it; back at
    // 100 % they are as large as at the start.
    void zoom() {
        const Asked asked = sentenceWith(1, 5);
        QVERIFY(openOn(sentenceSetup(asked.row)));
        const QSize before = words().first()->size();
        const double pointsBefore = words().first()->font().pointSizeF();
        open->window->setZoom(150);
        QCOMPARE(open->window->zoom(), 150);
        QApplication::processEvents();
        QCOMPARE(words().first()->font().pointSizeF(), 1.5 * pointsBefore);
        QVERIFY(words().first()->width() > 5 * before.width() / 4);
        QVERIFY(words().first()->height() > 5 * before.height() / 4);
        auto* sentence = open->control<QWidget>(u"sentence"_s);
        for (QAbstractButton* word : words()) {
            const QRect place(word->mapTo(open->window.get(), QPoint(0, 0)), word->size());
            QVERIFY(open->window->rect().contains(place));
            QVERIFY(sentence->rect().contains(word->geometry()));
        }
        // The words of one line do not overlap.
        const auto shown = words();
        for (qsizetype index = 1; index < shown.size(); ++index) {
            QVERIFY(!shown[index]->geometry().intersects(shown[index - 1]->geometry()));
        }
        QTest::keyClick(open->window.get(), Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(open->window->zoom(), 100);
        QApplication::processEvents();
        QCOMPARE(words().first()->font().pointSizeF(), pointsBefore);
        QCOMPARE(words().first()->size(), before);
    }
};

QTEST_MAIN(SentenceWindowTest)
#include "sentence_window_test.moc"
