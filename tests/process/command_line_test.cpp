#include "command_line.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

using Request = CommandLine::Request;

// What the program printed. On Windows it writes in the ANSI code page, and
// its C runtime ends each line with CR LF.
QString printed(const QByteArray& bytes) {
#ifdef Q_OS_WIN
    return QString::fromLocal8Bit(bytes).remove(u'\r');
#else
    return QString::fromUtf8(bytes);
#endif
}

class CommandLineTest : public QObject {
    Q_OBJECT

    QTemporaryDir runtimeDir;

    // Offscreen, or with no display reachable at all.
    QProcessEnvironment environment(bool offscreen) const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(u"DISPLAY"_s);
        environment.remove(u"WAYLAND_DISPLAY"_s);
        environment.insert(u"QT_QPA_PLATFORM"_s, offscreen ? u"offscreen"_s : u"xcb"_s);
        environment.insert(u"XDG_RUNTIME_DIR"_s, runtimeDir.path());
        return environment;
    }

private slots:
    void parse_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Request>("request");
        QTest::addColumn<int>("zoom");
        QTest::addColumn<QString>("named"); // what the mistake names
        const auto open = Request::OpenWindow;
        const auto mistake = Request::Mistake;
        QTest::newRow("nothing") << QStringList() << open << 100 << QString();
        QTest::newRow("--zoom 150")
            << QStringList{u"--zoom"_s, u"150"_s} << open << 150 << QString();
        QTest::newRow("--zoom=200") << QStringList{u"--zoom=200"_s} << open << 200 << QString();
        QTest::newRow("-zoom 125") << QStringList{u"-zoom"_s, u"125"_s} << open << 125 << QString();
        QTest::newRow("with a per cent sign")
            << QStringList{u"--zoom"_s, u"175%"_s} << open << 175 << QString();
        QTest::newRow("between steps: down to one")
            << QStringList{u"--zoom"_s, u"160"_s} << open << 150 << QString();
        QTest::newRow("below the first step")
            << QStringList{u"--zoom"_s, u"50"_s} << open << 100 << QString();
        QTest::newRow("beyond the last step")
            << QStringList{u"--zoom"_s, u"4000000000"_s} << open << 300 << QString();
        QTest::newRow("--help") << QStringList{u"--help"_s} << Request::ShowHelp << 100
                                << QString();
        QTest::newRow("-h") << QStringList{u"-h"_s} << Request::ShowHelp << 100 << QString();
        QTest::newRow("--version")
            << QStringList{u"--version"_s} << Request::ShowVersion << 100 << QString();
        QTest::newRow("-v") << QStringList{u"-v"_s} << Request::ShowVersion << 100 << QString();
        QTest::newRow("help beside mistakes")
            << QStringList{u"--bogus"_s, u"notes.txt"_s, u"--help"_s} << Request::ShowHelp << 100
            << QString();
        QTest::newRow("version beside Qt's options")
            << QStringList{u"-platform"_s, u"offscreen"_s, u"-reverse"_s, u"--version"_s}
            << Request::ShowVersion << 100 << QString();
        QTest::newRow("unknown option")
            << QStringList{u"--bogus"_s} << mistake << 100 << u"--bogus"_s;
        QTest::newRow("unknown short option") << QStringList{u"-x"_s} << mistake << 100 << u"-x"_s;
        QTest::newRow("unknown option with a dash inside")
            << QStringList{u"--dark-mode"_s} << mistake << 100 << u"--dark-mode"_s;
        QTest::newRow("unknown option with a value")
            << QStringList{u"--colour=red"_s} << mistake << 100 << u"--colour"_s;
        QTest::newRow("a file name")
            << QStringList{u"notes.txt"_s} << mistake << 100 << u"notes.txt"_s;
        QTest::newRow("a file name after a good option")
            << QStringList{u"--zoom"_s, u"150"_s, u"notes.txt"_s} << mistake << 100
            << u"notes.txt"_s;
        QTest::newRow("--zoom without its value")
            << QStringList{u"--zoom"_s} << mistake << 100 << u"--zoom"_s;
        QTest::newRow("--zoom with a word")
            << QStringList{u"--zoom"_s, u"big"_s} << mistake << 100 << u"big"_s;
        QTest::newRow("--zoom with a fraction")
            << QStringList{u"--zoom"_s, u"1.5"_s} << mistake << 100 << u"1.5"_s;
        QTest::newRow("--zoom below nothing")
            << QStringList{u"--zoom=-150"_s} << mistake << 100 << u"-150"_s;
    }
    void parse() {
        QFETCH(QStringList, arguments);
        QFETCH(Request, request);
        QFETCH(int, zoom);
        QFETCH(QString, named);
        const CommandLine command = ParseCommandLine(QStringList{u"bel-adverbs"_s} + arguments);
        QCOMPARE(command.request, request);
        QCOMPARE(command.zoom, zoom);
        if (request == Request::Mistake) {
            QVERIFY2(command.mistake.startsWith(u"bel-adverbs: "_s), qPrintable(command.mistake));
            QVERIFY2(command.mistake.contains(u"„"_s + named + u"“"_s),
                     qPrintable(command.mistake));
            QVERIFY(!command.mistake.contains(u'\n'));
        } else {
            QVERIFY(command.mistake.isEmpty());
        }
    }

    void practiceOption_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Request>("request");
        QTest::addColumn<bool>("practice");
        QTest::addColumn<int>("zoom");
        const auto open = Request::OpenWindow;
        QTest::newRow("without") << QStringList{u"--zoom"_s, u"150"_s} << open << false << 150;
        QTest::newRow("--practice") << QStringList{u"--practice"_s} << open << true << 100;
        QTest::newRow("-practice") << QStringList{u"-practice"_s} << open << true << 100;
        QTest::newRow("beside --zoom")
            << QStringList{u"--zoom"_s, u"125"_s, u"--practice"_s} << open << true << 125;
        QTest::newRow("with a value")
            << QStringList{u"--practice=yes"_s} << Request::Mistake << false << 100;
        QTest::newRow("with a value, before --zoom without one")
            << QStringList{u"-practice=1"_s, u"--zoom"_s} << Request::Mistake << false << 100;
        QTest::newRow("help beside it")
            << QStringList{u"--practice"_s, u"--help"_s} << Request::ShowHelp << false << 100;
    }
    void practiceOption() {
        QFETCH(QStringList, arguments);
        QFETCH(Request, request);
        QFETCH(bool, practice);
        QFETCH(int, zoom);
        const CommandLine command = ParseCommandLine(QStringList{u"bel-adverbs"_s} + arguments);
        QCOMPARE(command.request, request);
        QCOMPARE(command.practice, practice);
        QCOMPARE(command.zoom, zoom);
        if (request == Request::Mistake) {
            QVERIFY2(command.mistake.contains(u"practice“ не приема стойност"_s),
                     qPrintable(command.mistake));
        }
    }

    void usageNamesTheOptionsAndTheSteps() {
        const QString usage = Usage();
        for (const QString& text :
             {u"Употреба: bel-adverbs"_s, u"--help"_s, u"--version"_s, u"--zoom PERCENT"_s,
              u"--practice"_s, u"100, 125, 150, 175, 200, 250 или 300"_s, u"-platform"_s}) {
            QVERIFY2(usage.contains(text), qPrintable(text));
        }
        QVERIFY(usage.endsWith(u'\n'));
    }

    // The real program: what it prints, where, and its exit status.
    void program_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("offscreen");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("mistake"); // the line before the usage on stderr
        QTest::newRow("version without a display")
            << QStringList{u"--version"_s} << false << 0 << u"bel-adverbs 1.00\n"_s << QString();
        QTest::newRow("help without a display")
            << QStringList{u"--help"_s} << false << 0 << Usage() << QString();
        QTest::newRow("unknown option") << QStringList{u"--bogus"_s} << true << 2 << QString()
                                        << u"bel-adverbs: непозната опция „--bogus“"_s;
        QTest::newRow("a file name")
            << QStringList{u"notes.txt"_s} << true << 2 << QString()
            << u"bel-adverbs: програмата не отваря файлове и не приема „notes.txt“"_s;
        // Qt takes -platform and -style; only what is left is judged.
        QTest::newRow("Qt's options pass")
            << QStringList{u"-platform"_s, u"offscreen"_s, u"-style"_s,
                           u"fusion"_s,    u"--zoom"_s,    u"big"_s}
            << false << 2 << QString()
            << u"bel-adverbs: --zoom иска цяло число, например 150, а не „big“"_s;
    }
    void program() {
        QFETCH(QStringList, arguments);
        QFETCH(bool, offscreen);
        QFETCH(int, status);
        QFETCH(QString, output);
        QFETCH(QString, mistake);
        QProcess program;
        program.setProcessEnvironment(environment(offscreen));
        program.start(QString::fromUtf8(PROGRAM_PATH), arguments);
        QVERIFY(program.waitForFinished(30'000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), status);
        QCOMPARE(printed(program.readAllStandardOutput()), output);
        const QString errors = printed(program.readAllStandardError());
        QCOMPARE(errors, mistake.isEmpty() ? QString() : mistake + u'\n' + Usage());
    }

    // With good options the window opens: the program gets as far as
    // waiting for later starts, says nothing else and keeps running.
    void goodOptionsOpenTheWindow() {
        QProcess program;
        QProcessEnvironment environment = this->environment(false);
        environment.insert(u"QT_LOGGING_RULES"_s, u"bel-adverbs.instance.debug=true"_s);
        program.setProcessEnvironment(environment);
        program.setReadChannel(QProcess::StandardError);
        program.start(QString::fromUtf8(PROGRAM_PATH), {u"-platform"_s, u"offscreen"_s, u"-style"_s,
                                                        u"fusion"_s, u"--zoom"_s, u"150"_s});
        QVERIFY(program.waitForStarted());
        QByteArray errors;
        while (!errors.contains("listening at") && program.waitForReadyRead(30'000)) {
            errors += program.readAllStandardError();
        }
        QVERIFY2(errors.contains("listening at") && errors.count('\n') == 1, errors.constData());
        QCOMPARE(program.state(), QProcess::Running);
        program.kill();
        QVERIFY(program.waitForFinished());
    }
};

QTEST_GUILESS_MAIN(CommandLineTest)
#include "command_line_test.moc"
