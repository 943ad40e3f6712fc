// A test's result is not thrown away unasked: at its end, until it is
// saved, Esc, the close button, the main window closing and another lesson
// handed over ask first, "Не" being the default and Esc; after a save, and
// at an exercise's end, they leave at once. A save says on the window where
// the result went, and a failed one why not, in the verdict's red.

#include "lesson/lesson.h"
#include "lesson_dialog/lesson_start.h"
#include "practice_fixture.h"
#include "window_fixture.h"
#include "window_parts/qt_definition.h"
#include "written_file.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QWindow>

using namespace Qt::StringLiterals;

namespace {

// The routes out of the practice that the tests compare. leaveBy carries a route out and left
// tells when it has worked, so a new enumerator needs a case in both: without one leaveBy does
// nothing and left answers false.
enum class Way { Esc, CloseButton, MainWindow, Lesson };

// A lesson of two adverbs, turned into the setup the practice takes. Its name is what the window
// title is compared with later, and its two adverbs are why the verdict of a test answered right
// reads "2 от 2".
practice::Setup direction(practice::Mode mode) {
    const lesson::Lesson lesson{
        "Посока", {lesson::RowOfWord("насам"), lesson::RowOfWord("накъде")}, mode, 2};
    return lesson::ToSetup(lesson, "18.12.2026");
}

// Empty while the focus is nowhere or on something other than a push button, so a QTRY_COMPARE on
// it keeps waiting while a question box is still opening.
QString focusedButton() {
    auto* button = qobject_cast<QPushButton*>(QApplication::focusWidget());
    return button ? button->text() : QString();
}

// The event goes to the QWindow, the way a close from the platform arrives, because a plain
// QWidget::close() counts as the program's own close and is not asked about. The widget must have
// been shown before, since windowHandle() is null until the native window exists.
void closeFromTheWindowManager(QWidget* window) {
    QCloseEvent event;
    QApplication::sendEvent(window->windowHandle(), &event);
}

} // namespace

Q_DECLARE_METATYPE(Way)
Q_DECLARE_METATYPE(practice::Mode)

class PracticeResultTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder;
    // Owns the main window, and through it the practice, which is its child. The raw pointer below
    // is valid only as long as this object lives.
    std::unique_ptr<OpenWindow> main;
    practice_window::PracticeWindow* practice = nullptr;

    // The practice on `setup` from the main window, answered right to its
    // end by keys, the pupil named first in a test.
    void playToTheEnd(practice::Setup setup) {
        main = std::make_unique<OpenWindow>();
        QVERIFY(main->open());
        // Read before the setup is moved from below.
        const bool test = setup.mode == practice::Mode::Test;
        practice_window::OpenPracticeOn(*main->window, 100, std::move(setup));
        // The window is looked up again on each try until it exists; the inner parentheses hold
        // the assignment that keeps it for the other helpers.
        QTRY_VERIFY((practice = main->window->findChild<practice_window::PracticeWindow*>()));
        // A saved result is for the system's viewer, not for a test's.
        QObject::disconnect(practice, &practice_window::PracticeWindow::documentWritten, nullptr,
                            nullptr);
        // Keys go to whatever has the focus, so nothing may be typed before the practice is the
        // active window.
        QTRY_COMPARE(QApplication::activeWindow(), practice);
        if (test) {
            auto* name = practice->findChild<QLineEdit*>(u"pupilName"_s);
            QTRY_COMPARE(QApplication::focusWidget(), name);
            // Latin letters, because QTest::keyClicks takes no Cyrillic.
            QTest::keyClicks(name, u"Iva, 6 b"_s);
            OpenPracticeWindow::press(Qt::Key_Return);
        }
        while (practice->session().screen().phase != practice::Phase::Finished) {
            // Asked of the round on each pass, so the loop does not depend on the order in which
            // the adverbs come.
            OpenPracticeWindow::chooseWithKeys(
                practice::RightAnswer(practice->round().currentRow()));
            OpenPracticeWindow::press(Qt::Key_Return);
            // In an exercise the first Enter checks and a second moves on from the verdict. In a
            // test one Enter does both, and another would check the next question with nothing
            // chosen.
            if (!test) {
                OpenPracticeWindow::press(Qt::Key_Return);
            }
        }
    }

    void saveTo(const QString& path) {
        // Stands in for the dialog that asks for a file name. The path is captured by value
        // because the window keeps the asker after this function has returned.
        practice->setSavePathAsker(
            [path](const QString&, const QString&, const QString&) { return path; });
        QTest::mouseClick(practice->findChild<QPushButton*>(u"saveResultButton"_s), Qt::LeftButton);
    }

    // Esc goes to the focused widget, so the caller has to make the practice the active window
    // first.
    void leaveBy(Way way) {
        switch (way) {
        case Way::Esc:
            OpenPracticeWindow::press(Qt::Key_Escape);
            return;
        case Way::CloseButton:
            closeFromTheWindowManager(practice);
            return;
        case Way::MainWindow:
            closeFromTheWindowManager(main->window.get());
            return;
        case Way::Lesson:
            lesson_dialog::PractiseLessonFile(*main->window, 100, lessonFile());
            return;
        }
    }

    // What leaving this way does once it is done.
    bool left(Way way) const {
        // A lesson handed over is the one route that leaves the window open: there the title of
        // the new lesson shows that it has taken the old one's place. Closing the main window
        // counts only when both windows are hidden.
        switch (way) {
        case Way::Esc:
        case Way::CloseButton:
            return practice->isHidden();
        case Way::MainWindow:
            return practice->isHidden() && main->window->isHidden();
        case Way::Lesson:
            return practice->isVisible() && practice->windowTitle() == u"Място"_s;
        }
        return false;
    }

    // Null while no question is open. As the box is found for as long as it exists, waiting for
    // null also waits until an answered box is gone, so a later look cannot find the old one.
    QMessageBox* question() const { return practice->findChild<QMessageBox*>(u"leaveQuestion"_s); }

    // Another lesson, an exercise, to be handed to the open practice.
    QString lessonFile() {
        // Written anew at each call, over the same file; a row that asks calls this twice. An
        // empty path comes back if the write fails.
        const QString path = folder.filePath(u"място.bel-lesson"_s);
        const lesson::Lesson here{
            "Място", {lesson::RowOfWord("тук(а)")}, practice::Mode::Exercise, 1};
        return WriteWholeFile(path, QByteArray::fromStdString(lesson::Write(here))) ? path
                                                                                    : QString();
    }

private slots:
    // Runs after every data row, so each row starts with a main window of its own. The practice is
    // destroyed with its parent, hence the pointer is cleared too. The temporary folder stays, and
    // its files are there for the rows that follow.
    void cleanup() {
        main.reset();
        practice = nullptr;
    }

    void leavingTheEnd_data() {
        QTest::addColumn<practice::Mode>("mode");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<Way>("way");
        // True just where the mode is a test and nothing was saved. The same route out of a saved
        // test or of an exercise expects no question.
        QTest::addColumn<bool>("asks");
        const auto test = practice::Mode::Test;
        const auto exercise = practice::Mode::Exercise;
        QTest::newRow("unsaved test, Esc") << test << false << Way::Esc << true;
        QTest::newRow("unsaved test, close button") << test << false << Way::CloseButton << true;
        QTest::newRow("unsaved test, main window closed")
            << test << false << Way::MainWindow << true;
        QTest::newRow("unsaved test, lesson handed over") << test << false << Way::Lesson << true;
        QTest::newRow("saved test, Esc") << test << true << Way::Esc << false;
        QTest::newRow("saved test, close button") << test << true << Way::CloseButton << false;
        QTest::newRow("saved test, main window closed") << test << true << Way::MainWindow << false;
        QTest::newRow("saved test, lesson handed over") << test << true << Way::Lesson << false;
        QTest::newRow("exercise, Esc") << exercise << false << Way::Esc << false;
        QTest::newRow("exercise, main window closed")
            << exercise << false << Way::MainWindow << false;
        QTest::newRow("exercise, lesson handed over") << exercise << false << Way::Lesson << false;
    }
    void leavingTheEnd() {
        QFETCH(practice::Mode, mode);
        QFETCH(bool, saved);
        QFETCH(Way, way);
        QFETCH(bool, asks);
        playToTheEnd(direction(mode));
        // A failed QVERIFY inside a helper returns from the helper alone, so the test has to stop
        // itself before it uses a practice that may be null.
        if (QTest::currentTestFailed()) {
            return;
        }
        if (saved) {
            saveTo(folder.filePath(u"резултат.pdf"_s));
            QVERIFY(practice->session().handedIn());
        }
        practice->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), practice);
        leaveBy(way);
        if (!asks) {
            // The wait for the leaving comes first: looking for a question straight away could
            // pass merely because the box had not opened yet.
            QTRY_VERIFY(left(way));
            QVERIFY(!question());
            return;
        }
        QTRY_VERIFY(question());
        QCOMPARE(question()->text(), u"Резултатът не е запазен. Да се затвори ли?"_s);
        QCOMPARE(question()->textFormat(), Qt::PlainText);
        QTRY_COMPARE(focusedButton(), u"Не"_s);
        QCOMPARE(question()->defaultButton(), QApplication::focusWidget());
        // Esc is "Не": the end stays, with the main window.
        OpenPracticeWindow::press(Qt::Key_Escape);
        QTRY_VERIFY(!question());
        QVERIFY(practice->isVisible());
        QVERIFY(main->window->isVisible());
        QCOMPARE(practice->session().screen().phase, practice::Phase::Finished);
        // Matters for the lesson's route: had the new lesson been taken in spite of "Не", the
        // title would be "Място".
        QCOMPARE(practice->windowTitle(), u"Посока"_s);

        // The same route once more: a refusal must not use up the question, and this time it is
        // answered "Да".
        practice->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), practice);
        leaveBy(way);
        QTRY_VERIFY(question());
        QTRY_COMPARE(focusedButton(), u"Не"_s);
        OpenPracticeWindow::press(Qt::Key_Left);
        QCOMPARE(focusedButton(), u"Да"_s);
        OpenPracticeWindow::press(Qt::Key_Space);
        QTRY_VERIFY(left(way));
    }

    // A save that fails puts why on the window, in red, says it through the
    // box, and hands nothing in; a save that works says where it went.
    void failedSaveShown_data() {
        QTest::addColumn<QString>("path");
        // Nothing creates "няма", so the file cannot be opened for writing; in the other row a
        // directory already bears the file's name.
        QTest::newRow("a folder that does not exist") << u"няма/резултат.pdf"_s;
        QTest::newRow("a folder in the file's place") << u"папка.pdf"_s;
    }
    void failedSaveShown() {
        QFETCH(QString, path);
        // Made for both rows, though the second alone needs it. mkpath also succeeds when the
        // folder exists already, so the shared temporary folder does no harm here.
        QVERIFY(QDir(folder.path()).mkpath(u"папка.pdf"_s));
        playToTheEnd(direction(practice::Mode::Test));
        if (QTest::currentTestFailed()) {
            return;
        }
        auto* line = practice->findChild<QLabel*>(u"keptLine"_s);
        QVERIFY(line->isHidden());
        saveTo(folder.filePath(path));
        // Looked at without waiting: the click is handled before saveTo returns, so the save and
        // its message must be complete by then.
        QVERIFY(line->isVisible());
        QVERIFY(!line->text().isEmpty());
        QCOMPARE(line->palette().color(QPalette::WindowText),
                 QColor::fromRgba(window_definition::WrongColour));
        auto* box = practice->findChild<QWidget*>(u"feedback"_s);
        // The box takes the focus with the message as its description, which is how a screen
        // reader comes to say it.
        QCOMPARE(box->accessibleDescription(), line->text());
        QCOMPARE(QApplication::focusWidget(), box);
        QVERIFY(!practice->session().handedIn());
        // The result itself stays on the screen.
        QCOMPARE(practice->findChild<QLabel*>(u"verdict"_s)->text(),
                 u"Край на проверката. Верни: 2 от 2."_s);

        // Saved again in the same window: the failure must leave the result there to be saved, and
        // its red must not stay on the line that reports success.
        const QString good = folder.filePath(u"резултат.pdf"_s);
        saveTo(good);
        QCOMPARE(line->text(),
                 u"Резултатът е записан в „%1“."_s.arg(QDir::toNativeSeparators(good)));
        QVERIFY(line->palette().color(QPalette::WindowText) !=
                QColor::fromRgba(window_definition::WrongColour));
        QCOMPARE(box->accessibleDescription(), line->text());
        QVERIFY(practice->session().handedIn());
    }
};

QTEST_MAIN(PracticeResultTest)
#include "practice_result_test.moc"
