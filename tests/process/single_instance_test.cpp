#include "channel_answers.h"
#include "program_run.h"
#include "shell/single_instance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Where a session keeps its runtime files: its runtime directory, or, in a
// session without one, the temporary folder.
struct Session {
    QString folder;
    bool hasRuntimeDirectory;
    QString cache = {};     // XDG_CACHE_HOME, if set
    QString temporary = {}; // TMPDIR beside a runtime directory, if set
};

// The variables that place a session's runtime files; empty: not set.
QList<std::pair<const char*, QString>> sessionVariables(const Session& session) {
    return {{"XDG_RUNTIME_DIR", session.hasRuntimeDirectory ? session.folder : QString()},
            {"TMPDIR", session.hasRuntimeDirectory ? session.temporary : session.folder},
            {"XDG_CACHE_HOME", session.cache}};
}

// One start of the real program on the offscreen platform, telling what its
// single-instance channel does on stderr.
struct Start : ProgramRun {
    explicit Start(const Session& session, const QStringList& arguments = {})
        : ProgramRun(environment(session), arguments) {}

    static QProcessEnvironment environment(const Session& session) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        for (const auto& [name, value] : sessionVariables(session)) {
            if (value.isEmpty()) {
                environment.remove(QString::fromLatin1(name));
            } else {
                environment.insert(QString::fromLatin1(name), value);
            }
        }
        environment.insert(u"QT_LOGGING_RULES"_s, u"bel-adverbs.instance.debug=true"_s);
        return environment;
    }
};

const QString Offscreen = u"offscreen"_s;
const QString Asked = u"a later start asked for the window:"_s;

// Runs `command` in a shell as another user (nobody); the test needs root.
QProcess* asAnotherUser(const QString& command, const QStringList& arguments = {}) {
    auto* process = new QProcess;
    process->start(u"setpriv"_s,
                   QStringList{u"--reuid=nobody"_s, u"--regid=nogroup"_s, u"--clear-groups"_s,
                               u"sh"_s, u"-c"_s, command, u"sh"_s} +
                       arguments);
    return process;
}

// The process's sockets: its connections and its channel.
int openSockets(qint64 processId) {
    const QDir descriptors(u"/proc/%1/fd"_s.arg(processId));
    const QStringList entries = descriptors.entryList(QDir::System);
    return int(
        std::count_if(entries.cbegin(), entries.cend(), [&descriptors](const QString& entry) {
            return QFile::symLinkTarget(descriptors.filePath(entry)).contains(u"socket:"_s);
        }));
}

// Connections that no later start makes, held open by the test.
struct Flood {
    // `finished`: each says it has sent everything.
    Flood(const QByteArray& path, int connections, const QByteArray& sent, bool finished) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
        for (int index = 0; index < connections; ++index) {
            const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
            ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address);
            if (!sent.isEmpty()) {
                ::send(socket, sent.constData(), size_t(sent.size()), MSG_NOSIGNAL);
            }
            if (finished) {
                ::shutdown(socket, SHUT_WR);
            }
            sockets.push_back(socket);
        }
    }
    ~Flood() {
        for (const int socket : sockets) {
            ::close(socket);
        }
    }
    // Whether the program has closed every one of them, having answered
    // at most that it refuses what was sent.
    bool allDropped() const {
        for (const int socket : sockets) {
            char answer[2] = {};
            ssize_t received = 0;
            for (ssize_t count = 1; count > 0 && received < 2; received += count) {
                pollfd ready{socket, POLLIN, 0};
                if (::poll(&ready, 1, 30'000) != 1) {
                    return false;
                }
                count = ::recv(socket, answer + received, size_t(2 - received), 0);
                // Closed before it read all that was sent, the connection is
                // reset rather than ended: dropped all the same.
                if (count < 0 && errno == ECONNRESET) {
                    count = 0;
                }
                if (count < 0) {
                    return false;
                }
            }
            if (received > 1 || (received == 1 && answer[0] != '\x02')) {
                return false;
            }
        }
        return true;
    }
    std::vector<int> sockets;
};

} // namespace

class SingleInstanceTest : public QObject {
    Q_OBJECT

private slots:
    void nameForEachDisplay() {
        QVERIFY(shell::ChannelFileName(u":0"_s) != shell::ChannelFileName(u":10"_s));
        // One local X display, however it is spelled; over TCP, another.
        QCOMPARE(shell::ChannelFileName(u":50.0"_s), shell::ChannelFileName(u":50"_s));
        QCOMPARE(shell::ChannelFileName(u"unix:50"_s), shell::ChannelFileName(u":50"_s));
        QCOMPARE(shell::ChannelFileName(u"unix:50.1"_s), shell::ChannelFileName(u":50"_s));
        QVERIFY(shell::ChannelFileName(u"school:50"_s) != shell::ChannelFileName(u":50"_s));
        QVERIFY(shell::ChannelFileName(u":5"_s) != shell::ChannelFileName(u":50"_s));
        QVERIFY(shell::ChannelFileName(u"wayland-0"_s) != shell::ChannelFileName(u"wayland-1"_s));
        QVERIFY(!shell::ChannelFileName(u"../:0/x"_s).contains(u'/'));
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
            QVERIFY(ChannelAnswers(crashed.program, Offscreen));
            crashed.program.kill();
            QVERIFY(crashed.program.waitForFinished());
            QVERIFY(
                QFileInfo::exists(QFile::decodeName(ChannelPathOf(crashed.program, Offscreen))));
        }

        Start first(session);
        QVERIFY2(ChannelAnswers(first.program, Offscreen), qPrintable(first.said()));

        const QStringList arguments{u"--zoom"_s, u"150"_s};
        Start later(sameUser ? session : otherSession, arguments);
        if (sameUser) {
            QVERIFY(later.program.waitForFinished(30'000));
            QCOMPARE(later.program.exitStatus(), QProcess::NormalExit);
            QCOMPARE(later.program.exitCode(), 0);
            QVERIFY2(
                first.waitFor(Asked + u" %1 --zoom 150\n"_s.arg(QString::fromUtf8(PROGRAM_PATH))),
                qPrintable(first.errors));
        } else {
            // Its own window, which later starts of its own user reach.
            QVERIFY2(ChannelAnswers(later.program, Offscreen), qPrintable(later.said()));
            QVERIFY(later.running());
            QVERIFY(!first.errors.contains(Asked));
        }
        QVERIFY(first.running());
    }

    // Starts in the same instant, with or without a runtime directory: one
    // window, which every other start and each start after them reaches.
    void simultaneousStarts_data() {
        QTest::addColumn<bool>("runtimeDirectory");
        QTest::newRow("runtime directory") << true;
        QTest::newRow("no runtime directory") << false;
    }

    void simultaneousStarts() {
        QFETCH(bool, runtimeDirectory);
        const QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const Session session{folder.path(), runtimeDirectory};
        std::vector<std::unique_ptr<Start>> starts;
        for (int index = 0; index < 12; ++index) {
            starts.push_back(std::make_unique<Start>(session));
        }
        for (const auto& start : starts) {
            QVERIFY(start->program.waitForStarted());
        }
        // All but one end, each having handed its command line over.
        const auto running = [&starts] {
            return std::count_if(starts.cbegin(), starts.cend(),
                                 [](const auto& start) { return start->running(); });
        };
        const QDeadlineTimer deadline(30'000);
        while (running() > 1 && !deadline.hasExpired()) {
            QTest::qWait(50);
        }
        QCOMPARE(running(), 1);
        Start* window = nullptr;
        for (const auto& start : starts) {
            if (start->running()) {
                window = start.get();
            } else {
                QCOMPARE(start->program.exitCode(), 0);
            }
        }
        QVERIFY(window && ChannelAnswers(window->program, Offscreen));
        Start later(session, {u"--zoom"_s, u"125"_s});
        QVERIFY(later.program.waitForFinished(30'000));
        QCOMPARE(later.program.exitCode(), 0);
        QVERIFY2(window->waitFor(u" --zoom 125\n"_s), qPrintable(window->errors));
    }

    // Something another user put at the name of the program's folder in the
    // shared temporary folder, or a runtime folder the program cannot trust:
    // the user's copies still find each other, and no one else reaches them.
    void hostileNames_data() {
        QTest::addColumn<QString>("runtime"); // XDG_RUNTIME_DIR in the shared folder, if any
        QTest::addColumn<QString>("planted"); // run as the other user; $1: the folder's name
        const QString listener = u"exec python3 -c 'import socket, sys\n"
                                 u"s = socket.socket(socket.AF_UNIX); s.bind(sys.argv[1]); "
                                 u"s.listen()\nprint(\"bound\", flush=True); s.accept()\n"
                                 u"print(\"reached\", flush=True)' \"$1\""_s;
        QTest::newRow("a file") << QString() << u"touch \"$1\""_s;
        QTest::newRow("a folder open to all") << QString() << u"mkdir -m 777 \"$1\""_s;
        QTest::newRow("a dangling symlink") << QString() << u"ln -s /nonexistent \"$1\""_s;
        QTest::newRow("a symlink to the user's folder")
            << QString() << u"ln -s \"$(dirname \"$1\")/own\" \"$1\""_s;
        QTest::newRow("a silent listening socket") << QString() << listener;
        QTest::newRow("runtime folder missing") << u"missing"_s << QString();
        QTest::newRow("runtime folder another user's") << u"theirs"_s << u"mkdir -m 700 theirs"_s;
        QTest::newRow("runtime folder open to others") << u"open"_s << QString();
        QTest::newRow("runtime folder name too long") << QString(100, u'r') << QString();
    }

    void hostileNames() {
        QFETCH(QString, runtime);
        QFETCH(QString, planted);
        if (getuid() != 0) {
            QSKIP("acting as another user needs root");
        }
        QTemporaryDir shared; // like /tmp: anyone may add, no one may remove others' files
        const QTemporaryDir cache;
        QVERIFY(shared.isValid() && cache.isValid());
        QVERIFY(::chmod(QFile::encodeName(shared.path()).constData(), 01777) == 0);
        for (const QString& folder : {u"own"_s, u"open"_s, QString(100, u'r')}) {
            QVERIFY(QDir(shared.path()).mkdir(folder));
            QVERIFY(::chmod(QFile::encodeName(shared.filePath(folder)).constData(),
                            folder == u"open"_s ? 0755 : 0700) == 0);
        }
        const QString name = shared.filePath(u"org.beladverbs.BelAdverbs-%1"_s.arg(getuid()));

        std::unique_ptr<QProcess> other;
        if (!planted.isEmpty()) {
            other.reset(asAnotherUser(u"cd \"$(dirname \"$1\")\" && "_s + planted, {name}));
            if (planted.contains(u"python3"_s)) {
                QVERIFY(other->waitForReadyRead(30'000));
            } else {
                QVERIFY(other->waitForFinished(30'000));
                QCOMPARE(other->exitCode(), 0);
            }
        }
        const Session session = runtime.isEmpty() ? Session{shared.path(), false, cache.path()}
                                                  : Session{shared.filePath(runtime), true,
                                                            cache.path(), shared.path()};
        Start first(session);
        QVERIFY2(ChannelAnswers(first.program, Offscreen), qPrintable(first.said()));
        const QByteArray path = ChannelPathOf(first.program, Offscreen);
        struct stat folder {};
        QVERIFY(::lstat(QFile::encodeName(QFileInfo(QFile::decodeName(path)).path()).constData(),
                        &folder) == 0);
        QVERIFY2(S_ISDIR(folder.st_mode) && folder.st_uid == getuid() &&
                     (folder.st_mode & 077) == 0,
                 path.constData());
        Start later(session, {u"--zoom"_s, u"125"_s});
        QVERIFY(later.program.waitForFinished(30'000));
        QCOMPARE(later.program.exitCode(), 0);
        QVERIFY2(first.waitFor(Asked), qPrintable(first.errors));

        const std::unique_ptr<QProcess> intruder(asAnotherUser(
            u"exec python3 -c 'import socket, sys; "
            u"socket.socket(socket.AF_UNIX).connect(sys.argv[1])' \"$1\" 2>/dev/null"_s,
            {QFile::decodeName(path)}));
        QVERIFY(intruder->waitForFinished(30'000));
        QVERIFY(intruder->exitCode() != 0);
        if (other) {
            QVERIFY(!other->readAll().contains("reached"));
            other->kill();
            other->waitForFinished();
        }
        QVERIFY(first.running());
    }

    // Connections that send nothing, part of a request or far too much, up to
    // and past what the channel takes at once: the window keeps answering later
    // starts, its descriptors stay bounded, and each connection is dropped.
    void floodIsBounded_data() {
        QTest::addColumn<int>("connections");
        QTest::addColumn<QByteArray>("sent");
        QTest::addColumn<bool>("finished");
        QTest::newRow("idle, up to the limit") << 8 << QByteArray() << false;
        QTest::newRow("idle, past the limit") << 900 << QByteArray() << false;
        QTest::newRow("slow: part of a request") << 300 << QByteArray("\0\0\0\x02", 4) << false;
        QTest::newRow("too much") << 300 << QByteArray(shell::MaxHandOverBytes + 1, 'x') << false;
        // Complete, but claiming 0x78787878 strings in its 40 bytes.
        QTest::newRow("a huge count") << 300 << QByteArray(40, 'x') << true;
    }

    void floodIsBounded() {
        QFETCH(int, connections);
        QFETCH(QByteArray, sent);
        QFETCH(bool, finished);
        const QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const Session session{folder.path(), true};
        Start first(session);
        QVERIFY2(ChannelAnswers(first.program, Offscreen), qPrintable(first.said()));
        const qint64 processId = first.program.processId();
        const int before = openSockets(processId);

        const Flood flood(ChannelPathOf(first.program, Offscreen), connections, sent, finished);
        Start later(session, {u"--zoom"_s, u"125"_s});
        QVERIFY(later.program.waitForFinished(30'000));
        QCOMPARE(later.program.exitCode(), 0);
        QVERIFY2(first.waitFor(Asked), qPrintable(first.errors));
        // A handful being read, and one just taken to be closed.
        QCOMPARE_LE(openSockets(processId), before + 8 + 1);
        QVERIFY(flood.allDropped());
        QVERIFY(first.running());
    }
};

QTEST_GUILESS_MAIN(SingleInstanceTest)
#include "single_instance_test.moc"
