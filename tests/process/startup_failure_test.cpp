/*
 * Starts the real program as a child process in an environment where its platform cannot start,
 * and checks how it reports that. Each data row sets the platform, the arguments and whether
 * DISPLAY survives, and names the expected stderr. The test then requires a normal exit with
 * status 1, an empty stdout, the program's own line first and Qt's lines, if any, after it.
 */
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// The real program, started where it cannot open its window.
class StartupFailureTest : public QObject {
    Q_OBJECT

private slots:
    void namesTheCause_data() {
        QTest::addColumn<QString>("platform"); // QT_QPA_PLATFORM, if any
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("withDisplay");     // DISPLAY kept from the test's own
        QTest::addColumn<QString>("cause");        // the program's own line
        QTest::addColumn<QStringList>("qtsLines"); // what must follow it

        const QString noDisplay = u"bel-adverbs: прозорецът не може да се отвори: няма достъп до "
                                  u"дисплей (зададени ли са DISPLAY или WAYLAND_DISPLAY?)"_s;
        // Qt's own lines follow in Qt's words.
        const QString noPlugin = u"bel-adverbs: прозорецът не може да се отвори: Qt не може да "
                                 u"зареди приставката си за платформата:"_s;
        // Looked for as substrings, so the list of available plugins may differ between machines
        // as long as offscreen is in it.
        const QStringList bogusLines{u"Could not find the Qt platform plugin \"bogus\""_s,
                                     u"Available platform plugins are: "_s, u"offscreen"_s};

        QTest::newRow("no display")
            << u"xcb"_s << QStringList() << false << noDisplay << QStringList();
        // The platform is empty here, so QT_QPA_PLATFORM stays unset and the argument alone
        // selects the plugin.
        QTest::newRow("-platform bogus") << QString() << QStringList{u"-platform"_s, u"bogus"_s}
                                         << true << noPlugin << bogusLines;
        QTest::newRow("QT_QPA_PLATFORM=bogus")
            << u"bogus"_s << QStringList() << true << noPlugin << bogusLines;
        QTest::newRow("wayland, no display")
            << u"wayland"_s << QStringList() << false << noDisplay << QStringList();
        // Both causes apply in this row; the unknown plugin is the one to be reported, not the
        // missing display.
        QTest::newRow("bogus, no display")
            << u"bogus"_s << QStringList() << false << noPlugin << bogusLines;
    }

    void namesTheCause() {
        QFETCH(QString, platform);
        QFETCH(QStringList, arguments);
        QFETCH(bool, withDisplay);
        QFETCH(QString, cause);
        QFETCH(QStringList, qtsLines);

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // A runtime folder without the session's Wayland socket in it.
        const QTemporaryDir runtime;
        environment.insert(u"XDG_RUNTIME_DIR"_s, runtime.path());
        // Removed even when the row names no platform, or a value set for the test run itself
        // would reach the program.
        environment.remove(u"QT_QPA_PLATFORM"_s);
        environment.remove(u"WAYLAND_DISPLAY"_s);
        if (!withDisplay) {
            environment.remove(u"DISPLAY"_s);
        }
        if (!platform.isEmpty()) {
            environment.insert(u"QT_QPA_PLATFORM"_s, platform);
        }
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QString::fromUtf8(PROGRAM_PATH), arguments);
        QVERIFY(program.waitForFinished(30'000));

        // Status 1 from exit(), not a signal such as SIGABRT.
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 1);
        QVERIFY(program.readAllStandardOutput().isEmpty());

        const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
        // Skipping empty parts drops the one after the final newline, so a single line of output
        // counts as 1.
        const QStringList lines = errors.split(u'\n', Qt::SkipEmptyParts);
        QVERIFY2(!lines.isEmpty(), "nothing on stderr");
        QCOMPARE(lines.first(), cause);
        if (qtsLines.isEmpty()) {
            QCOMPARE(lines.size(), 1);
        }
        // The first line is left out because it carries the "bel-adverbs:" prefix itself; the last
        // check needs that prefix to appear nowhere else.
        const QString rest = lines.mid(1).join(u'\n');
        for (const QString& line : std::as_const(qtsLines)) {
            QVERIFY2(rest.contains(line), qPrintable(errors));
        }
        QVERIFY2(!rest.contains(u"bel-adverbs:"_s), qPrintable(errors));
    }
};

QTEST_GUILESS_MAIN(StartupFailureTest)
#include "startup_failure_test.moc"
