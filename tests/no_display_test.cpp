/*
 * Starts the real program on Qt's xcb platform with no X or Wayland display named, and checks that
 * it ends by itself with status 1, one line about the display on stderr and nothing on stdout.
 */
#include <QProcess>
#include <QTest>

using namespace Qt::StringLiterals;

class NoDisplayTest : public QObject {
    Q_OBJECT

private slots:
    void oneLineAndExitStatusOne() {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(u"DISPLAY"_s);
        environment.remove(u"WAYLAND_DISPLAY"_s);
        // Overrides a platform set by the caller: with offscreen, for one, no display would be
        // needed.
        environment.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QString::fromUtf8(PROGRAM_PATH), {});
        QVERIFY(program.waitForFinished(30'000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 1);
        const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
        QCOMPARE(errors.count(u'\n'), 1);
        QVERIFY2(errors.contains(u"display"_s), qPrintable(errors));
        QVERIFY(program.readAllStandardOutput().isEmpty());
    }
};

QTEST_GUILESS_MAIN(NoDisplayTest)
#include "no_display_test.moc"
