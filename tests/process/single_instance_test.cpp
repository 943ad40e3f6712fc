#include "single_instance.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Where a session keeps its runtime files: its runtime directory, or, in a
// session without one, the temporary folder.
struct Session {
    QString folder;
    bool hasRuntimeDirectory;
};

// One start of the real program on the offscreen platform, telling what its
// single-instance channel does on stderr.
struct Start {
    explicit Start(const Session& session, const QStringList& arguments = {}) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        if (session.hasRuntimeDirectory) {
            environment.insert(u"XDG_RUNTIME_DIR"_s, session.folder);
        } else {
            environment.remove(u"XDG_RUNTIME_DIR"_s);
            environment.insert(u"TMPDIR"_s, session.folder);
        }
        environment.insert(u"QT_LOGGING_RULES"_s, u"bel-adverbs.instance.debug=true"_s);
        program.setProcessEnvironment(environment);
        program.setReadChannel(QProcess::StandardError);
        program.start(QString::fromUtf8(PROGRAM_PATH), arguments);
    }
    ~Start() {
        program.kill();
        program.waitForFinished();
    }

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
    void namePrivateToTheUserAndDisplay() {
        const QString name = localServerName(u"/run/user/1000"_s, 1000, u":0"_s);
        QCOMPARE(name.section(u'/', 0, -2), u"/run/user/1000"_s);
        QVERIFY(name != localServerName(u"/run/user/1001"_s, 1001, u":0"_s));
        QVERIFY(name != localServerName(u"/run/user/1000"_s, 1000, u":10"_s));
        // Without a runtime directory the name goes to the shared temporary
        // folder: it must differ from user to user.
        const QString shared = localServerName({}, 1000, u":0"_s);
        QVERIFY(!shared.contains(u'/'));
        QVERIFY(shared != localServerName({}, 1001, u":0"_s));
        QVERIFY(shared != localServerName({}, 1000, u":10"_s));
    }

    void laterStart_data() {
        QTest::addColumn<bool>("firstCrashedBefore"); // a killed copy left its socket
        QTest::addColumn<bool>("sameUser");           // the same runtime folder
        QTest::addColumn<bool>("runtimeDirectory");   // XDG_RUNTIME_DIR set
        QTest::newRow("second start") << false << true << true;
        QTest::newRow("second start, no runtime directory") << false << true << false;
        QTest::newRow("after a crashed copy") << true << true << true;
        QTest::newRow("after a crashed copy, no runtime directory") << true << true << false;
        QTest::newRow("another user") << false << false << true;
    }

    void laterStart() {
        QFETCH(bool, firstCrashedBefore);
        QFETCH(bool, sameUser);
        QFETCH(bool, runtimeDirectory);
        const QTemporaryDir folder;
        const QTemporaryDir otherFolder;
        QVERIFY(folder.isValid() && otherFolder.isValid());
        const Session session{folder.path(), runtimeDirectory};
        const Session otherSession{otherFolder.path(), runtimeDirectory};

        if (firstCrashedBefore) {
            Start crashed(session);
            QVERIFY(crashed.waitFor(Listening));
            crashed.program.kill();
            QVERIFY(crashed.program.waitForFinished());
            QCOMPARE(QDir(folder.path()).isEmpty(QDir::System), false);
        }

        Start first(session);
        QVERIFY2(first.waitFor(Listening), qPrintable(first.errors));

        const QStringList arguments{u"--zoom"_s, u"150"_s};
        Start later(sameUser ? session : otherSession, arguments);
        if (sameUser) {
            QVERIFY(later.program.waitForFinished(30'000));
            QCOMPARE(later.program.exitStatus(), QProcess::NormalExit);
            QCOMPARE(later.program.exitCode(), 0);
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
