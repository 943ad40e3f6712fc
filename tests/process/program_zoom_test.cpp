/*
 * Runs the program's whole start-up inside the test process: each test builds an argv, calls
 * program::RunProgram and passes a callback that receives the main window. The callback schedules
 * its work on the event loop, where the state of the window is copied into locals before the
 * window is closed; the close lets RunProgram return, and the comparisons follow. Tests of a later
 * start also launch the program at PROGRAM_PATH as a child process. It finds the open window
 * because it inherits the XDG_RUNTIME_DIR that initTestCase sets before the first start.
 */
#include "lesson/lesson.h"
#include "main_window/main_window.h"
#include "practice_window/practice_window.h"
#include "program/program.h"
#include "written_file.h"

#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <vector>

using namespace Qt::StringLiterals;

// The whole start-up with --zoom, on the offscreen platform's 800 x 800
// screen, where 150 % is the largest step that fits.
class ProgramZoomTest : public QObject {
    Q_OBJECT

    // A session of its own: no window the user has open takes these starts.
    QTemporaryDir session;
    // Holds the lesson file written once by initTestCase. It also serves as the working folder of
    // the later start in laterStartHandsTheLesson, where a bare file name has to resolve.
    QTemporaryDir lessons;

    // The title of the practice shown over the window; empty for none.
    static QString practiceTitle(const main_window::MainWindow& window) {
        // The practice window is looked up among the main window's children. One that exists but
        // is hidden counts as no practice, so read the title before closing the main window.
        const auto* practice = window.findChild<practice_window::PracticeWindow*>();
        return practice && practice->isVisible() ? practice->windowTitle() : QString();
    }

    // Owns the bytes that argv points into, so it must outlive the RunProgram call. For {"--zoom",
    // "150"} it gives five texts, argc 5 and six argv entries, the last one null.
    struct Arguments {
        explicit Arguments(const QStringList& arguments, const QByteArray& platform = "offscreen") {
            texts = {"bel-adverbs", "-platform", platform};
            for (const QString& argument : arguments) {
                texts.append(argument.toLocal8Bit());
            }
            // The reference is non-const so that data() detaches: each pointer leads to writable
            // bytes that belong to this list alone. Adding or changing texts after this loop would
            // leave argv out of step.
            for (QByteArray& text : texts) {
                argv.push_back(text.data());
            }
            // The C convention ends argv with a null pointer that argc does not count.
            argv.push_back(nullptr);
            argc = static_cast<int>(texts.size());
        }
        QList<QByteArray> texts;
        std::vector<char*> argv;
        int argc = 0;
    };

private slots:
    void initTestCase() {
        QVERIFY(session.isValid());
        // Set before any start, since both the copy run in this process and the child processes
        // read it from the environment.
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(session.path()));
        const lesson::Lesson place{"Място",
                                   {lesson::RowOfWord("тук(а)"), lesson::RowOfWord("там")},
                                   practice::Mode::Test,
                                   2};
        QVERIFY(WriteWholeFile(lessons.filePath(u"място.bel-lesson"_s),
                               QByteArray::fromStdString(lesson::Write(place))));
    }

    // 160 is not a step and 300 is too large for the screen, yet both must end at 150; without the
    // option the window opens at 100.
    void opensAtTheZoomAsked_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("zoom");
        QTest::newRow("no --zoom") << QStringList() << 100;
        QTest::newRow("a step") << QStringList{u"--zoom"_s, u"125"_s} << 125;
        QTest::newRow("between steps") << QStringList{u"--zoom=160"_s} << 150;
        QTest::newRow("more than fits the screen") << QStringList{u"--zoom"_s, u"300"_s} << 150;
    }
    void opensAtTheZoomAsked() {
        QFETCH(QStringList, arguments);
        QFETCH(int, zoom);
        Arguments start(arguments);

        // No data row expects 0, so the comparison fails if the timer below never ran.
        int shownAt = 0;
        const int status = program::RunProgram(
            start.argc, start.argv.data(), [&shownAt](main_window::MainWindow& window) {
                // Delayed to the event loop, so that the callback has returned and start-up can
                // finish before the zoom is read and the window closed.
                QTimer::singleShot(0, &window, [&shownAt, &window] {
                    shownAt = window.zoom();
                    window.close();
                });
            });
        QCOMPARE(status, 0);
        QCOMPARE(shownAt, zoom);
    }

    // The real program started again, while this window is open, with
    // --zoom or without: the open window takes it, the later start ends.
    void laterStartZoomsTheOpenWindow_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("zoom");
        QTest::newRow("--zoom 125") << QStringList{u"--zoom"_s, u"125"_s} << 125;
        QTest::newRow("no --zoom") << QStringList() << 150;
    }
    void laterStartZoomsTheOpenWindow() {
        QFETCH(QStringList, arguments);
        QFETCH(int, zoom);
        // Opens at 150, not the default 100, so that a later start without --zoom which reset the
        // zoom would be noticed: 150 must stay 150.
        Arguments start({u"--zoom"_s, u"150"_s});
        // Declared outside the callback because the process has to live on while RunProgram runs
        // the event loop that reports its end.
        QProcess later;
        later.setProcessChannelMode(QProcess::ForwardedChannels);
        int laterStatus = -1;
        int zoomAfter = 0;
        const int status = program::RunProgram(
            start.argc, start.argv.data(), [&](main_window::MainWindow& window) {
                QTimer::singleShot(0, &window, [&] {
                    later.start(QString::fromUtf8(PROGRAM_PATH),
                                QStringList{u"-platform"_s, u"offscreen"_s} + arguments);
                });
                QObject::connect(&later, &QProcess::finished, &window, [&](int code) {
                    laterStatus = code;
                    zoomAfter = window.zoom();
                    window.close();
                });
                // A way out if the later copy never starts or never ends: the window closes after
                // 30 seconds, RunProgram returns, and laterStatus, still -1, fails the test
                // instead of hanging it.
                QTimer::singleShot(30'000, &window, &QWidget::close);
            });
        QCOMPARE(status, 0);
        QCOMPARE(laterStatus, 0);
        QCOMPARE(zoomAfter, zoom);
    }

    // --practice opens the practice over the window, shown at once;
    // given to a later start, it opens the practice in the open window.
    void practiceFromTheCommandLine() {
        Arguments start({u"--practice"_s});
        int practiceZoom = 0;
        const int status = program::RunProgram(
            start.argc, start.argv.data(), [&](main_window::MainWindow& window) {
                QTimer::singleShot(0, &window, [&] {
                    if (auto* practice = window.findChild<practice_window::PracticeWindow*>()) {
                        // Three outcomes can be told apart in a failure: 0 for no practice window,
                        // -1 for one that exists but is hidden, otherwise its zoom.
                        practiceZoom = practice->isVisible() ? practice->zoom() : -1;
                    }
                    window.close();
                });
            });
        QCOMPARE(status, 0);
        QCOMPARE(practiceZoom, 100);
    }
    // On an 800 x 600 screen the practice opens at the largest step at which
    // all of it, its frame too, is on the screen.
    void practiceFitsASmallScreen() {
        // Qt reads the platform's options as Latin-1: the file is named
        // relative to this folder.
        Arguments start({u"--zoom"_s, u"300"_s, u"--practice"_s},
                        "offscreen:configfile=../window/small_screen.json");
        QRect available;
        QRect practiceFrame;
        int practiceZoom = 0;
        const int status = program::RunProgram(
            start.argc, start.argv.data(), [&](main_window::MainWindow& window) {
                QTimer::singleShot(0, &window, [&] {
                    // Geometry and zoom are copied out here because the windows are not available
                    // once RunProgram has returned.
                    available = window.screen()->availableGeometry();
                    if (auto* practice = window.findChild<practice_window::PracticeWindow*>()) {
                        practiceFrame = practice->frameGeometry();
                        practiceZoom = practice->zoom();
                    }
                    window.close();
                });
            });
        QCOMPARE(status, 0);
        // Proves that the configuration file was found and applied; on the usual 800 x 800 screen
        // the checks below would say nothing about a small one.
        QCOMPARE(available, QRect(0, 0, 800, 600));
        // If no practice window was found, practiceFrame is still a null rectangle, which
        // QRect::contains rejects, so this check fails then too.
        QVERIFY2(available.contains(practiceFrame),
                 qPrintable(u"%1,%2 %3x%4"_s.arg(practiceFrame.x())
                                .arg(practiceFrame.y())
                                .arg(practiceFrame.width())
                                .arg(practiceFrame.height())));
        // 300 was asked for; the practice has to come down to 100.
        QCOMPARE(practiceZoom, 100);
    }

    // A lesson opens the practice on it, titled by it.
    void lessonFromTheCommandLine() {
        Arguments start({lessons.filePath(u"място.bel-lesson"_s)});
        QString shown;
        const int status = program::RunProgram(start.argc, start.argv.data(),
                                               [&](main_window::MainWindow& window) {
                                                   QTimer::singleShot(0, &window, [&] {
                                                       shown = practiceTitle(window);
                                                       window.close();
                                                   });
                                               });
        QCOMPARE(status, 0);
        // The file name begins with a small letter and the lesson's title with a capital, so this
        // match shows that the title comes from the lesson inside the file.
        QCOMPARE(shown, u"Място"_s);
    }

    // A later start in another folder, naming the lesson as that folder
    // sees it: the open window gets its whole path and practises it.
    void laterStartHandsTheLesson() {
        Arguments start({});
        QProcess later;
        later.setProcessChannelMode(QProcess::ForwardedChannels);
        // Set for the child process alone. The open window runs in the test's own folder, where
        // the bare name would not lead to the lesson, so the later copy has to resolve it.
        later.setWorkingDirectory(lessons.path());
        int laterStatus = -1;
        QString shown;
        const int status = program::RunProgram(
            start.argc, start.argv.data(), [&](main_window::MainWindow& window) {
                QTimer::singleShot(0, &window, [&] {
                    later.start(QString::fromUtf8(PROGRAM_PATH),
                                {u"-platform"_s, u"offscreen"_s, u"място.bel-lesson"_s});
                });
                QObject::connect(&later, &QProcess::finished, &window, [&](int code) {
                    laterStatus = code;
                    // The end of the later process does not mean that the open window has acted
                    // yet, so it gets half a second more before the title is read.
                    QTimer::singleShot(500, &window, [&] {
                        shown = practiceTitle(window);
                        window.close();
                    });
                });
                QTimer::singleShot(30'000, &window, &QWidget::close);
            });
        QCOMPARE(status, 0);
        QCOMPARE(laterStatus, 0);
        QCOMPARE(shown, u"Място"_s);
    }

    // The row without --practice makes sure that a later start does not open the practice merely
    // by arriving.
    void laterStartOpensThePractice_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("opened");
        QTest::newRow("--practice") << QStringList{u"--practice"_s} << true;
        QTest::newRow("without") << QStringList() << false;
    }
    void laterStartOpensThePractice() {
        QFETCH(QStringList, arguments);
        QFETCH(bool, opened);
        Arguments start({});
        QProcess later;
        later.setProcessChannelMode(QProcess::ForwardedChannels);
        int laterStatus = -1;
        bool practiceShown = false;
        // Starts as true so that the test fails if the first timer never ran and nothing was
        // looked at.
        bool openedAtStart = true;
        const int status = program::RunProgram(
            start.argc, start.argv.data(), [&](main_window::MainWindow& window) {
                QTimer::singleShot(0, &window, [&] {
                    // Here even a hidden practice window counts, which is stricter than the
                    // visibility asked for after the later start.
                    openedAtStart = window.findChild<practice_window::PracticeWindow*>() != nullptr;
                    later.start(QString::fromUtf8(PROGRAM_PATH),
                                QStringList{u"-platform"_s, u"offscreen"_s} + arguments);
                });
                QObject::connect(&later, &QProcess::finished, &window, [&](int code) {
                    laterStatus = code;
                    // The first copy reads the hand-over after the later one ends.
                    QTimer::singleShot(500, &window, [&] {
                        const auto* practice = window.findChild<practice_window::PracticeWindow*>();
                        practiceShown = practice && practice->isVisible();
                        window.close();
                    });
                });
                QTimer::singleShot(30'000, &window, &QWidget::close);
            });
        QCOMPARE(status, 0);
        QCOMPARE(laterStatus, 0);
        QVERIFY(!openedAtStart);
        QCOMPARE(practiceShown, opened);
    }
};

// No application object is made here: RunProgram gets argc and argv for each start, and Qt allows
// one application object at a time in a process.
QTEST_APPLESS_MAIN(ProgramZoomTest)
#include "program_zoom_test.moc"
