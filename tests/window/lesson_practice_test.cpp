// The practice on a teacher's lesson: only its adverbs asked, its title on
// the window, a test that names the pupil and whose result is saved as a
// PDF; a lesson handed to an open practice asks before a round is left.

#include "lesson/lesson.h"
#include "lesson_dialog/lesson_start.h"
#include "practice_fixture.h"
#include "results/class_table.h"
#include "window_fixture.h"
#include "written_file.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// Drives the practice window through real key presses and mouse clicks, then checks the window,
// its session and what it saves or copies. A setup comes from the helper below or from a lesson
// file written into the shared temporary folder, and is handed to a practice window either
// standing alone or opened from the main window. The tests then loop on the session's phase: read
// the row being asked, choose an answer, press Return, until the phase is Finished. Later checks
// build on that run, as a result can be saved only after its end. Where a window, a question or
// the focus may come late, the tests poll with the QTRY macros before sending keys.
practice::Setup directionTest() {
    const lesson::Lesson direction{"Посока",
                                   {lesson::RowOfWord("насам"), lesson::RowOfWord("накъде")},
                                   practice::Mode::Test,
                                   2};
    return lesson::ToSetup(direction, "18.12.2026");
}

// QTest::keyClicks takes each character through a Latin-1 conversion, which would lose Cyrillic,
// so every letter is sent as its own event. The key code is the upper-case character's code and
// the text is the letter as given: "а" goes out with the code of "А" and the text "а".
void type(QWidget* control, const QString& text) {
    for (const QChar letter : text) {
        QTest::sendKeyEvent(QTest::Click, control, static_cast<Qt::Key>(letter.toUpper().unicode()),
                            QString(letter), Qt::NoModifier);
    }
}

// Gives an empty string when nothing has the focus or the focused widget is no push button, so a
// QTRY_COMPARE can poll it while a question is still opening.
QString focusedButton() {
    auto* button = qobject_cast<QPushButton*>(QApplication::focusWidget());
    return button ? button->text() : QString();
}

// Finds the list by its object name and gives null if there is none; the callers use the pointer
// unchecked, so the name must stay in step with the main window.
QListWidget* adverbList(const main_window::MainWindow& window) {
    return window.findChild<QListWidget*>(u"List1_0"_s);
}

// A real click on the adverb's row of the main window's list.
void clickAdverb(const main_window::MainWindow& window, const QString& word) {
    // The item's rectangle is in the viewport's coordinates, so the click goes to the viewport and
    // not to the list. A failed QCOMPARE leaves only this helper: the test is marked as failed,
    // but its next lines still run.
    QListWidget* list = adverbList(window);
    const QList<QListWidgetItem*> found = list->findItems(word, Qt::MatchExactly);
    QCOMPARE(found.size(), 1);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(found.first()).center());
}

// The "-" makes the tool write to its standard output. With -layout the text comes with runs of
// spaces and line breaks, which simplified() turns into single spaces, so a phrase is found
// however it was laid out. If the tool does not start, the text is empty and the search for a
// phrase fails.
QString pdfText(const QString& path) {
    QProcess process;
    process.start(QStringLiteral(PDFTOTEXT), {u"-layout"_s, path, u"-"_s});
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput()).simplified();
}

} // namespace

// Qt Test runs the private slots as tests, in the order declared, on one object; apart from the
// folder they share no state, as each makes its own windows.
class LessonPracticeTest : public QObject {
    Q_OBJECT

private slots:
    void testNamesThePupilAndSavesTheResult();
    void resultFileAndCodeHandedIn();
    void lessonHandedToAnOpenPracticeAsksFirst();
    void testClosesTheLookupUntilItsEnd();
    void exerciseKeepsTheLookupOpen();
    // Qt Test pairs this slot with the one of the same name without "_data": it runs first and
    // fills the table, then the test runs once per row.
    void lessonFileOpensItsPracticeOrSaysWhyNot_data();
    void lessonFileOpensItsPracticeOrSaysWhyNot();
    void sentenceLessonOpensOnASentence();

private:
    // Removed with the test object. The tests use different file names in it, so none reads what
    // another wrote.
    QTemporaryDir folder;
};

void LessonPracticeTest::testNamesThePupilAndSavesTheResult() {
    OpenPracticeWindow open(directionTest());
    QVERIFY(open.open());
    QCOMPARE(open.window->windowTitle(), u"Посока"_s);
    auto* save = open.button("saveResultButton");
    // isHidden() tells that the button itself is hidden, while isVisible() would also be false
    // because of a hidden parent.
    QVERIFY(save->isHidden());
    auto* name = open.control<QLineEdit>(u"pupilName"_s);
    QCOMPARE(QApplication::focusWidget(), name);
    type(name, u"Мария, 6 а"_s);
    OpenPracticeWindow::press(Qt::Key_Return);
    QStringList asked;
    // Every pass must bring the session forward by one answer, or the loop does not end. The row
    // is read before the answer is given, since Return may move on to another question.
    while (open.window->session().screen().phase != practice::Phase::Finished) {
        asked.append(QString::fromStdString(open.window->session().screen().adverb));
        QVERIFY(save->isHidden());
        // Each answered right but "насам", answered with the first options.
        const int row = open.window->round().currentRow();
        practice::Answer answer = practice::RightAnswer(row);
        if (row == lesson::RowOfWord("насам")) {
            answer = {0, 0, 0};
        }
        OpenPracticeWindow::chooseWithKeys(answer);
        OpenPracticeWindow::press(Qt::Key_Return);
    }
    // The order of the questions is not fixed here, so the adverbs are sorted before comparing;
    // the comparison then shows that each was asked exactly once.
    asked.sort();
    QCOMPARE(asked, (QStringList{u"накъде"_s, u"насам"_s}));
    QVERIFY(save->isVisible());

    // The spy must be there before the click, as it records only signals sent after its making.
    QSignalSpy written(open.window.get(), &practice_window::PracticeWindow::documentWritten);
    QString offered;
    const QString path = folder.filePath(u"резултат.pdf"_s);
    // The asker answers with a fixed path, so no dialog waits for a user, and keeps the suggested
    // name for the check below. It holds both strings by reference, so they must live as long as
    // it may be called.
    open.window->setSavePathAsker([&](const QString&, const QString& suggested, const QString&) {
        offered = suggested;
        return path;
    });
    QTest::mouseClick(save, Qt::LeftButton);
    // The pupil, the lesson and the minute: two pupils never share a name.
    const QRegularExpression handInName(
        u"/Мария, 6 а - Посока - 20\\d\\d-\\d\\d-\\d\\d \\d\\d-\\d\\d\\.pdf$"_s);
    QVERIFY2(handInName.match(offered).hasMatch(), qPrintable(offered));
    // Checked without waiting: the document must be written before the click returns.
    QCOMPARE(written.size(), 1);
    QCOMPARE(written.first().first().toString(), path);
    auto* box = open.control<QWidget>(u"feedback"_s);
    QCOMPARE(box->accessibleDescription(),
             u"Резултатът е записан в „%1“."_s.arg(QDir::toNativeSeparators(path)));
    const QString result = pdfText(path);
    // Two questions, with "насам" answered wrong and "накъде" right, give 1 of 2 and one mark of
    // each kind.
    for (const QString& part : {u"Край на проверката. Верни: 1 от 2."_s, u"Мария, 6 а"_s,
                                u"Урок: Посока"_s, u"18.12.2026"_s, u"✓ накъде"_s, u"✗ насам"_s}) {
        QVERIFY2(result.contains(part), qPrintable(part + u" in "_s + result));
    }
}

// The result's file and its code, both read back as the teacher's table
// reads them: the lesson's, the pupil's name, the answers as given.
void LessonPracticeTest::resultFileAndCodeHandedIn() {
    OpenPracticeWindow open(directionTest());
    QVERIFY(open.open());
    type(open.control<QLineEdit>(u"pupilName"_s), u"Ива, 6 б"_s);
    OpenPracticeWindow::press(Qt::Key_Return);
    while (open.window->session().screen().phase != practice::Phase::Finished) {
        const int row = open.window->round().currentRow();
        OpenPracticeWindow::chooseWithKeys(row == lesson::RowOfWord("насам")
                                               ? practice::Answer{0, 0, 0}
                                               : practice::RightAnswer(row));
        OpenPracticeWindow::press(Qt::Key_Return);
    }
    // The same values as in directionTest(), which gives out a setup while the table is made from
    // a lesson; change both together.
    const lesson::Lesson direction{"Посока",
                                   {lesson::RowOfWord("насам"), lesson::RowOfWord("накъде")},
                                   practice::Mode::Test,
                                   2};
    // Makes a class table from one handed-in text and gives the count of right answers, or -1 if
    // there is not exactly one row with the expected pupil. A score of 0 thus stays apart from a
    // failed reading. The text is handed in under "ива", so the name "Ива, 6 б" can come only from
    // the text itself.
    const auto scoreOf = [&](const std::string& text) {
        const results::HandedIn handed[]{{"ива", text}};
        const results::ClassTable table = results::MakeTable(direction, handed);
        return table.rows.size() == 1 && table.rows[0].pupil == "Ива, 6 б"
                   ? table.rows[0].score.right
                   : -1;
    };

    QString offered;
    const QString path = folder.filePath(u"ива.bel-result"_s);
    open.window->setSavePathAsker([&](const QString&, const QString& suggested, const QString&) {
        offered = suggested;
        return path;
    });
    QTest::mouseClick(open.button("saveResultFileButton"), Qt::LeftButton);
    QVERIFY2(offered.contains(u"/Ива, 6 б - Посока - 20"_s) && offered.endsWith(u".bel-result"_s),
             qPrintable(offered));
    QCOMPARE(open.control<QWidget>(u"feedback"_s)->accessibleDescription(),
             u"Резултатът е записан в „%1“."_s.arg(QDir::toNativeSeparators(path)));
    QVERIFY(open.window->session().handedIn());
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(scoreOf(saved.readAll().toStdString()), 1);

    // Emptied first, so that the text read afterwards can come only from the button.
    QApplication::clipboard()->clear();
    QTest::mouseClick(open.button("copyCodeButton"), Qt::LeftButton);
    const QString code = QApplication::clipboard()->text();
    QVERIFY2(code.startsWith(u"BELR"_s), qPrintable(code));
    // The code must carry the same score as the file: one right of two.
    QCOMPARE(scoreOf(code.toStdString()), 1);
    QCOMPARE(open.control<QWidget>(u"feedback"_s)->accessibleDescription(),
             u"Кодът на резултата е копиран: поставете го в съобщение до учителя."_s);
}

void LessonPracticeTest::lessonHandedToAnOpenPracticeAsksFirst() {
    OpenWindow main;
    QVERIFY(main.open());
    practice_window::PracticeWindow* first = practice_window::OpenPractice(*main.window, 100);
    // The window system activates a window in its own time, and the keys below are sent without
    // naming a window, so both the active window and a focused widget are waited for.
    QTRY_COMPARE(QApplication::activeWindow(), first);
    QTRY_VERIFY(QApplication::focusWidget());
    // One answer: a round is under way.
    OpenPracticeWindow::chooseWithKeys({0, 0, 0});
    OpenPracticeWindow::press(Qt::Key_Return);
    QVERIFY(first->session().leavingAsks());

    // Searched anew at each call: the question is found while it is a child of the window, and
    // null comes back once it is gone.
    const auto question = [&first] {
        return first->findChild<QMessageBox*>(u"leaveQuestion"_s);
    };
    practice_window::OpenPracticeOn(*main.window, 100, directionTest());
    QTRY_VERIFY(question());
    // "Не" has the focus at first, so a bare Space refuses and keeps the round.
    QTRY_COMPARE(focusedButton(), u"Не"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QTRY_VERIFY(!question());
    QVERIFY(first->isVisible());
    QCOMPARE(main.window->findChildren<practice_window::PracticeWindow*>().size(), 1);

    practice_window::OpenPracticeOn(*main.window, 100, directionTest());
    QTRY_VERIFY(question());
    QTRY_COMPARE(focusedButton(), u"Не"_s);
    // The arrow moves from "Не" to "Да", so accepting takes a deliberate step; a changed button
    // order would break this line.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    QCOMPARE(focusedButton(), u"Да"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    // The same window, on the lesson now.
    QTRY_COMPARE(first->windowTitle(), u"Посока"_s);
    QTRY_COMPARE(QApplication::activeWindow(), first);
    QVERIFY(first->isVisible());
    // A test starts by asking for the name, while the exercise further down goes straight to
    // Asking.
    QCOMPARE(first->session().screen().phase, practice::Phase::Naming);
    QCOMPARE(main.window->findChildren<practice_window::PracticeWindow*>().size(), 1);

    // Nothing answered yet: the next lesson takes its place without asking.
    practice::Setup place = directionTest();
    place.title = "Място";
    place.mode = practice::Mode::Exercise;
    practice_window::OpenPracticeOn(*main.window, 100, place);
    QTRY_COMPARE(first->windowTitle(), u"Място"_s);
    // Looked for after the title has changed, when the handover is already done.
    QVERIFY(!question());
    QCOMPARE(first->session().screen().phase, practice::Phase::Asking);

    // F5 after the lesson's window was closed: the program's own practice.
    first->close();
    // The same pointer comes back: closing hides the window and does not delete it, so it is used
    // again.
    QCOMPARE(practice_window::OpenPractice(*main.window, 100), first);
    QCOMPARE(first->windowTitle(), QString::fromUtf8(practice::WindowTitle.data()));
}

// From the pupil's name to the end, the list takes no click and the box
// says why in place of the report; the end gives both back.
void LessonPracticeTest::testClosesTheLookupUntilItsEnd() {
    OpenWindow main;
    QVERIFY(main.open());
    clickAdverb(*main.window, u"там"_s);
    // Kept to show later that the end of the test restores this very report.
    const QString report = main.window->outputText();
    QVERIFY(report.contains(u"там"_s));
    const QString closed = QString::fromUtf8(practice::LookupClosedText.data());

    practice_window::OpenPracticeOn(*main.window, 100, directionTest());
    // The variable has the name of the namespace. In "practice::" the compiler looks up only
    // namespaces and types, so both can be used side by side below.
    practice_window::PracticeWindow* practice = nullptr;
    QTRY_VERIFY((practice = main.window->findChild<practice_window::PracticeWindow*>()));
    QTRY_COMPARE(QApplication::activeWindow(), practice);
    // The phase is still Naming here: the lookup closes with the opening of the test, not with its
    // first question.
    QCOMPARE(main.window->outputText(), closed);
    QVERIFY(!adverbList(*main.window)->isEnabled());
    // The list is disabled, so this click must change nothing, now or later: the end brings back
    // the report on "там", not one on "насам".
    clickAdverb(*main.window, u"насам"_s);
    QCOMPARE(main.window->outputText(), closed);

    QTRY_VERIFY(QApplication::focusWidget());
    type(QApplication::focusWidget(), u"Мария"_s);
    OpenPracticeWindow::press(Qt::Key_Return);
    while (practice->session().screen().phase != practice::Phase::Finished) {
        QCOMPARE(main.window->outputText(), closed);
        OpenPracticeWindow::chooseWithKeys(practice::RightAnswer(practice->round().currentRow()));
        OpenPracticeWindow::press(Qt::Key_Return);
    }
    QCOMPARE(main.window->outputText(), report);
    QVERIFY(adverbList(*main.window)->isEnabled());
    clickAdverb(*main.window, u"насам"_s);
    QVERIFY(main.window->outputText().contains(u"посока"_s));

    // A test left half-way opens it too.
    practice->close();
    practice_window::OpenPracticeOn(*main.window, 100, directionTest());
    QTRY_COMPARE(main.window->outputText(), closed);
    QVERIFY(!adverbList(*main.window)->isEnabled());
    practice->close();
    QVERIFY(practice->isHidden());
    QVERIFY(adverbList(*main.window)->isEnabled());
    // The report given back is the one on "насам", from the last click before this second test.
    QVERIFY(main.window->outputText().contains(u"посока"_s));
}

void LessonPracticeTest::exerciseKeepsTheLookupOpen() {
    OpenWindow main;
    QVERIFY(main.open());
    practice::Setup exercise = directionTest();
    // The mode is the one difference from the setup that closes the list, so the mode alone
    // decides.
    exercise.mode = practice::Mode::Exercise;
    practice_window::OpenPracticeOn(*main.window, 100, exercise);
    practice_window::PracticeWindow* practice = nullptr;
    QTRY_VERIFY((practice = main.window->findChild<practice_window::PracticeWindow*>()));
    QTRY_COMPARE(QApplication::activeWindow(), practice);
    QVERIFY(adverbList(*main.window)->isEnabled());
    clickAdverb(*main.window, u"насам"_s);
    QVERIFY(main.window->outputText().contains(u"посока"_s));
}

void LessonPracticeTest::lessonFileOpensItsPracticeOrSaysWhyNot_data() {
    // An empty mistake marks a file that must open its practice; any other text is the exact
    // message expected.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("mistake");
    const lesson::Lesson here{"Място", {lesson::RowOfWord("тук(а)")}, practice::Mode::Exercise, 1};
    QTest::newRow("a lesson") << QByteArray::fromStdString(lesson::Write(here)) << QString();
    // The two spellings look alike, but the second has a Latin "a" in the brackets, so take care
    // when editing. Were the first not found in the written bytes, the lesson would stay valid and
    // the wait for the message would fail.
    QTest::newRow("a Latin letter")
        << QByteArray::fromStdString(lesson::Write(here)).replace("тук(а)", "тук(a)")
        << u"„урок.bel-lesson“: Непознато наречие „тук(a)“: буквата „a“ в него е латинска."_s;
}

void LessonPracticeTest::lessonFileOpensItsPracticeOrSaysWhyNot() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, mistake);
    // The file's name is part of the expected message, so both must change together.
    const QString path = folder.filePath(u"урок.bel-lesson"_s);
    QVERIFY(WriteWholeFile(path, bytes));
    OpenWindow main;
    QVERIFY(main.open());
    lesson_dialog::PractiseLessonFile(*main.window, 100, path);
    if (mistake.isEmpty()) {
        practice_window::PracticeWindow* practice = nullptr;
        QTRY_VERIFY((practice = main.window->findChild<practice_window::PracticeWindow*>()));
        QCOMPARE(practice->windowTitle(), u"Място"_s);
        // The lesson has one adverb and one question, so the first one asked is known.
        QCOMPARE(practice->session().screen().adverb, std::string("тук(а)"));
        return;
    }
    QMessageBox* message = nullptr;
    QTRY_VERIFY((message = main.window->findChild<QMessageBox*>(u"lessonMistake"_s)));
    QCOMPARE(message->text(), mistake);
    // Checked once the message is there, so the refusal has already been made.
    QVERIFY(!main.window->findChild<practice_window::PracticeWindow*>());
}

// A lesson file of the sentence task opens its practice on a sentence, as
// its words, the first of them focused; the lesson fixes its task, so no
// choice of it is shown.
void LessonPracticeTest::sentenceLessonOpensOnASentence() {
    lesson::Lesson here{"Място", {lesson::RowOfWord("тук(а)")}, practice::Mode::Exercise, 1};
    // Set before the lesson is written, so the task has to survive the way through the file.
    here.task = practice::Task::Sentences;
    const QString path = folder.filePath(u"изречения.bel-lesson"_s);
    QVERIFY(WriteWholeFile(path, QByteArray::fromStdString(lesson::Write(here))));
    OpenWindow main;
    QVERIFY(main.open());
    lesson_dialog::PractiseLessonFile(*main.window, 100, path);
    practice_window::PracticeWindow* practice = nullptr;
    QTRY_VERIFY((practice = main.window->findChild<practice_window::PracticeWindow*>()));
    QTRY_COMPARE(QApplication::activeWindow(), practice);
    const practice::Screen& screen = practice->session().screen();
    QCOMPARE(screen.phase, practice::Phase::Finding);
    QVERIFY(!screen.words.empty());
    auto* sentence = practice->findChild<QWidget*>(u"sentence"_s);
    QVERIFY(sentence->isVisible());
    QList<QAbstractButton*> words;
    // Hidden buttons are passed over, so that the count below is of the words a pupil sees.
    for (QAbstractButton* each : sentence->findChildren<QAbstractButton*>()) {
        if (each->isVisible()) {
            words.append(each);
        }
    }
    // The screen has at least one word, so equal sizes also make sure that first() below is not
    // called on an empty list. The cast gives both sides one type, as QCOMPARE needs.
    QCOMPARE(words.size(), qsizetype(screen.words.size()));
    QCOMPARE(QApplication::focusWidget(), words.first());
    // isHidden() is checked, as it is true only if the choice itself was hidden, whatever its
    // parents are.
    QVERIFY(practice->findChild<QWidget*>(u"taskChoice"_s)->isHidden());
    QVERIFY(practice->findChild<QWidget*>(u"kindGroup"_s)->isHidden());
}

// Makes the application object and runs the tests. The .moc include after it is needed because a
// class with Q_OBJECT is defined in a source file.
QTEST_MAIN(LessonPracticeTest)
#include "lesson_practice_test.moc"
