/*
 * Checks that a second start by the same user hands its arguments to the running copy and exits,
 * while another user's start opens separately. The processes meet through a socket name derived
 * from the runtime directory and the user id, so temporary directories stand for sessions. The
 * tests follow each process through its debug log on stderr.
 */
#include "single_instance.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// One start of the real program on the offscreen platform, in a session
// whose runtime directory is `runtimeDirectory`, telling what its
// single-instance channel does on stderr.
struct Start {
    explicit Start(const QString& runtimeDirectory, const QStringList& arguments = {}) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        environment.insert(u"XDG_RUNTIME_DIR"_s, runtimeDirectory);
        environment.insert(u"QT_LOGGING_RULES"_s, u"bel-adverbs.instance.debug=true"_s);
        program.setProcessEnvironment(environment);
        // waitForReadyRead watches the current read channel, so without this it would wait for
        // stdout.
        program.setReadChannel(QProcess::StandardError);
        program.start(QString::fromUtf8(PROGRAM_PATH), arguments);
    }
    // Runs also when a failed check leaves the test early, so no child process outlives its test.
    ~Start() {
        program.kill();
        program.waitForFinished();
    }

    // Output is gathered in errors across calls, so a text that came earlier or in two pieces is
    // still found. The 30 seconds apply to each wait for output, not to the whole search.
    bool waitFor(const QString& text) {
        while (!errors.contains(text)) {
            if (!program.waitForReadyRead(30'000)) {
                return false;
            }
            errors += QString::fromLocal8Bit(program.readAllStandardError());
        }
        return true;
    }
    bool running() const { return program.state() == QProcess::Running; }

    QProcess program;
    QString errors;
};

const QString Listening = u"listening at"_s;
const QString Asked = u"a later start asked for the window:"_s;

} // namespace

class SingleInstanceTest : public QObject {
    Q_OBJECT

private slots:
    void namePrivateToTheUser() {
        // Cuts off the last path part, leaving the directory that holds the socket.
        QCOMPARE(localServerName(u"/run/user/1000"_s, 1000).section(u'/', 0, -2),
                 u"/run/user/1000"_s);
        QVERIFY(localServerName(u"/run/user/1000"_s, 1000) !=
                localServerName(u"/run/user/1001"_s, 1001));
        // Without a runtime directory the name goes to the shared temporary
        // folder: it must differ from user to user.
        QVERIFY(!localServerName({}, 1000).contains(u'/'));
        QVERIFY(localServerName({}, 1000) != localServerName({}, 1001));
    }

    void laterStart_data() {
        QTest::addColumn<bool>("firstCrashedBefore"); // a killed copy left its socket
        QTest::addColumn<bool>("sameUser");           // the same runtime directory
        QTest::newRow("second start") << false << true;
        QTest::newRow("after a crashed copy") << true << true;
        QTest::newRow("another user") << false << false;
    }

    void laterStart() {
        QFETCH(bool, firstCrashedBefore);
        QFETCH(bool, sameUser);
        const QTemporaryDir session;
        const QTemporaryDir otherSession;
        QVERIFY(session.isValid() && otherSession.isValid());

        if (firstCrashedBefore) {
            Start crashed(session.path());
            QVERIFY(crashed.waitFor(Listening));
            crashed.program.kill();
            QVERIFY(crashed.program.waitForFinished());
            // Proves that the killed copy left something behind, or the row would test a plain
            // start. Sockets are listed only with QDir::System.
            QCOMPARE(QDir(session.path()).isEmpty(QDir::System), false);
        }

        // It must be listening before the later start begins, or either of the two could become
        // the first.
        Start first(session.path());
        QVERIFY2(first.waitFor(Listening), qPrintable(first.errors));

        const QStringList arguments{u"--zoom"_s, u"150"_s};
        Start later(sameUser ? session.path() : otherSession.path(), arguments);
        if (sameUser) {
            QVERIFY(later.program.waitForFinished(30'000));
            QCOMPARE(later.program.exitStatus(), QProcess::NormalExit);
            QCOMPARE(later.program.exitCode(), 0);
            // The list begins with the program path, as argv does, so the whole command line has
            // to arrive.
            QVERIFY2(first.waitFor(Asked + uR"( QList("%1", "--zoom", "150"))"_s.arg(
                                               QString::fromUtf8(PROGRAM_PATH))),
                     qPrintable(first.errors));
        } else {
            // Its own window, which later starts of its own user reach.
            QVERIFY2(later.waitFor(Listening), qPrintable(later.errors));
            QVERIFY(later.running());
            QVERIFY(!first.errors.contains(Asked));
        }
        QVERIFY(first.running());
    }
};

QTEST_GUILESS_MAIN(SingleInstanceTest)
#include "single_instance_test.moc"
