/*
 * Runs the program's start-up inside the test process with a made-up command line, reads the zoom
 * of the window it opens, and closes that window so that the run can end.
 */
#include "main_window.h"
#include "program.h"

#include <QTest>
#include <QTimer>

#include <vector>

using namespace Qt::StringLiterals;

// The whole start-up with --zoom, on the offscreen platform's 800 x 800
// screen, where 150 % is the largest step that fits.
class ProgramZoomTest : public QObject {
    Q_OBJECT

private slots:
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
        QList<QByteArray> texts{"bel-adverbs", "-platform", "offscreen"};
        for (const QString& argument : arguments) {
            texts.append(argument.toLocal8Bit());
        }
        // The pointers lead into the buffers of texts, which therefore has to stay alive and
        // unchanged until runProgram returns.
        std::vector<char*> argv;
        for (QByteArray& text : texts) {
            argv.push_back(text.data());
        }
        // The closing null is not counted in argc: "--zoom 125" gives 5 arguments and 6 pointers.
        argv.push_back(nullptr);
        int argc = static_cast<int>(texts.size());

        // No row expects 0, so a window that is never shown fails the comparison.
        int shownAt = 0;
        const int status = runProgram(argc, argv.data(), [&shownAt](MainWindow& window) {
            QTimer::singleShot(0, &window, [&shownAt, &window] {
                shownAt = window.zoom();
                window.close();
            });
        });
        QCOMPARE(status, 0);
        QCOMPARE(shownAt, zoom);
    }
};

// No application object is made here, since Qt allows one at a time and runProgram needs its own.
QTEST_APPLESS_MAIN(ProgramZoomTest)
#include "program_zoom_test.moc"
