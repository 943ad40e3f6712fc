// Starts that once waited, hung or opened a second window, each on an X
// server of the test's own: how many windows it leaves on the screen, its
// exit status (or that it keeps running with its window), the program's own
// line on stderr, and how long it took. A start ends in one window or in one
// line, in well under the five seconds a later start once waited; the
// stalling display within the display's timeout.

#include "channel_answers.h"
#include "program_on_x.h"
#include "program_run.h"
#include "shell/later_start.h"
#include "shell/single_instance.h"
#include "shell/startup_guard.h"

#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QIODevice>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <netinet/in.h>
#include <optional>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>
#include <xcb/xcb.h>

using namespace Qt::StringLiterals;

namespace {

// xcb hands out replies allocated with malloc that the caller has to release. The deleter type is
// a function pointer, so each construction has to pass &std::free along with the reply.
template <typename Reply> using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

// What comes before the start that is measured.
enum class Before {
    // The measured start meets no earlier copy, so the windows counted are its own.
    Nothing,
    FirstCopy,         // the user's window is open
    ReconnectingIdle,  // ... and idle connections crowd it, reconnecting when dropped
    StallingDisplay,   // a display that takes the connection and never answers
    OtherUserRenames,  // ... and another user renames what is in the temporary folder
    StoppedFirstCopy,  // the user's window is open, its process stopped
    StartingFirstCopy, // a first copy holds the name and does not listen yet
};

// The measured start: the program, or a hand-over that no program would
// send, whose "status" is the open window's answer as the program would
// end on it (0 taken, 1 refused).
enum class Measured { Program, ForgedHandOver };

// The defaults describe an empty screen. onScreen turns false as soon as one viewable window is
// too large or its size cannot be had.
struct Windows {
    int viewable = 0;
    bool onScreen = true; // none larger than the screen
};

// Counts only the direct children of the root window, which is where top-level windows are;
// widgets inside a window do not add to the number. Each request here waits for its reply, so the
// result is the server's state at the time of the call.
Windows windowsOn(xcb_connection_t* connection) {
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const Owned<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(connection, xcb_query_tree(connection, screen->root), nullptr),
        &std::free);
    Windows windows;
    // Without a reply the screen is reported as empty: zero windows, onScreen still true.
    if (!tree) {
        return windows;
    }
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    for (int index = 0; index < xcb_query_tree_children_length(tree.get()); ++index) {
        // A window can be destroyed between the tree query and this request. The reply is then
        // null and the window is passed over.
        const Owned<xcb_get_window_attributes_reply_t> attributes(
            xcb_get_window_attributes_reply(
                connection, xcb_get_window_attributes(connection, children[index]), nullptr),
            &std::free);
        // Windows that were created but not mapped are in the tree as well; only those that can be
        // seen count.
        if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE) {
            continue;
        }
        ++windows.viewable;
        const Owned<xcb_get_geometry_reply_t> geometry(
            xcb_get_geometry_reply(connection, xcb_get_geometry(connection, children[index]),
                                   nullptr),
            &std::free);
        // Only the size is compared, not the position. A window that vanished after it was counted
        // has no geometry and also clears onScreen.
        if (!geometry || geometry->width > screen->width_in_pixels ||
            geometry->height > screen->height_in_pixels) {
            windows.onScreen = false;
        }
    }
    return windows;
}

// Returns a connected descriptor that the caller must close, or -1. The socket is non-blocking, so
// a listener whose queue is full makes connect fail at once instead of holding up the caller.
int connectTo(const QByteArray& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The zeroed struct supplies the terminating NUL, which is why the path has to be shorter than
    // sun_path.
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
    if (::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(socket);
        return -1;
    }
    return socket;
}

// Connections that say nothing and come back as soon as they are dropped.
class ReconnectingIdle {
public:
    // The first round of connections is made on the calling thread, so the crowd has already tried
    // to connect when the constructor returns. An entry that failed stays -1 and is left to the
    // worker.
    ReconnectingIdle(const QByteArray& path, int connections)
        : path(path)
        , sockets(size_t(connections), -1) {
        for (int& socket : sockets) {
            socket = connectTo(path);
        }
        // Started last, because the worker reads path and rewrites sockets without a lock.
        worker = std::thread([this] { keepConnecting(); });
    }
    // The worker has to be joined before the sockets are closed, since until then it may still
    // replace entries. It looks at stop once per pass, and a pass waits at most 5 ms in poll.
    ~ReconnectingIdle() {
        stop = true;
        worker.join();
        for (const int socket : sockets) {
            ::close(socket);
        }
    }
    // May be called while the worker runs, as the counter is atomic.
    int reconnections() const { return reconnected; }

private:
    // Each pass waits up to 5 ms for something to happen on the connections, then replaces those
    // that were dropped or never made. The short timeout also bounds how long an entry of -1 waits
    // for its next attempt.
    void keepConnecting() {
        while (!stop) {
            std::vector<pollfd> ready;
            for (const int socket : sockets) {
                // An entry of -1 is added too: poll ignores negative descriptors and reports no
                // events for them, and the indices of ready and sockets stay the same.
                ready.push_back({socket, POLLIN, 0});
            }
            ::poll(ready.data(), nfds_t(ready.size()), 5);
            for (size_t index = 0; index < sockets.size(); ++index) {
                char byte = 0;
                // A recv of 0 means the other side closed, a negative one an error; both lead to a
                // new connection. If a byte did arrive, it is read and dropped and the connection
                // stays.
                if (sockets[index] < 0 || ((ready[index].revents & (POLLIN | POLLHUP)) != 0 &&
                                           ::recv(sockets[index], &byte, 1, MSG_DONTWAIT) <= 0)) {
                    ::close(sockets[index]);
                    // This may give -1 again, for instance while the listener's queue is full. The
                    // next pass then tries once more, and each attempt is counted whether or not
                    // it connected.
                    sockets[index] = connectTo(path);
                    ++reconnected;
                }
            }
        }
    }

    QByteArray path;
    // One slot per connection, -1 where there is none. After the constructor only the worker
    // touches it, until the join.
    std::vector<int> sockets;
    std::atomic<bool> stop{false};
    std::atomic<int> reconnected{0};
    std::thread worker;
};

// An X display on TCP that takes the connection and never answers.
class StallingDisplay {
public:
    // X display N on TCP is port 6000 + N, so number 150 tries port 6150. A port already in use
    // fails in bind and the next number is tried, up to 249. If none is free, display stays empty,
    // which start() checks.
    StallingDisplay() {
        for (int number = 150; number < 250 && display.isEmpty(); ++number) {
            socket = ::socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in address{};
            address.sin_family = AF_INET;
            address.sin_port = htons(std::uint16_t(6000 + number));
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            // Listening is enough: the kernel completes the connection by itself, and as nothing
            // here calls accept or writes, the client waits for a reply that does not come.
            if (::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
                ::listen(socket, 8) == 0) {
                // The host before the colon makes the X client use TCP rather than a local socket.
                // Setting display also ends the loop.
                display = u"127.0.0.1:%1"_s.arg(number);
            } else {
                ::close(socket);
            }
        }
    }
    ~StallingDisplay() { ::close(socket); }
    QString display;

private:
    int socket = -1;
};

// A hand-over as a later start's would be, but with a NUL in its startup
// id: the open window's answer, or none.
std::optional<char> forgedHandOver(const QByteArray& path) {
    QByteArray bytes;
    QDataStream writer(&bytes, QIODevice::WriteOnly);
    // The _s literal knows its length, so the NUL in the middle is kept, and QDataStream writes
    // strings with their length in front. The reader therefore gets all of "ab\0cd_TIME1", not
    // just "ab".
    writer << QStringList{u"bel-adverbs"_s} << u"ab\0cd_TIME1"_s << QString();
    const int socket = connectTo(path);
    if (socket < 0) {
        return std::nullopt;
    }
    ::fcntl(socket, F_SETFL, 0); // blocking, for the whole request at once
    ::send(socket, bytes.constData(), size_t(bytes.size()), MSG_NOSIGNAL);
    ::shutdown(socket, SHUT_WR);
    // Only the sending side was shut down, which marks the end of the request and leaves the
    // answer readable. If the other side closes without a byte, recv gives 0 and the result is
    // nullopt, as it is after 30 seconds of silence.
    pollfd ready{socket, POLLIN, 0};
    char answer = 0;
    const bool answered = ::poll(&ready, 1, 30'000) == 1 && ::recv(socket, &answer, 1, 0) == 1;
    ::close(socket);
    return answered ? std::optional<char>(answer) : std::nullopt;
}

// What a first copy holds while it starts: the lock and a socket bound to
// the name, not yet listening. Let go of after `holdMs`.
class StartingOwner {
public:
    // Connecting to a socket that is bound but not listening is refused, although its name exists.
    // O_CLOEXEC keeps the programs started later from inheriting the two descriptors, which would
    // hold the lock past its release.
    StartingOwner(const QByteArray& path, int holdMs)
        : lock(::open((path + ".lock").constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600))
        , socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
        // True only if both the lock and the name were free. LOCK_NB makes a lock held elsewhere a
        // failure at once rather than a wait.
        holding = ::flock(lock, LOCK_EX | LOCK_NB) == 0 &&
                  ::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        // The lock goes last, so whoever obtains it finds the name already removed. The path is
        // captured by value because the thread outlives the constructor's argument.
        release = std::thread([this, path, holdMs] {
            std::this_thread::sleep_for(std::chrono::milliseconds(holdMs));
            ::unlink(path.constData());
            ::close(socket);
            ::close(lock);
        });
    }
    // Can block for the rest of holdMs. Destroying a thread that was not joined would end the test
    // program.
    ~StartingOwner() { release.join(); }
    bool holding = false;

private:
    // A flock belongs to the open file, so closing this descriptor is what releases it.
    int lock;
    int socket;
    std::thread release;
};

// Runs `command` in a shell as another user (nobody); the test needs root.
bool asAnotherUser(const QString& command, const QStringList& arguments) {
    // The second "sh" becomes $0 of the inner shell, so that the first of the arguments is $1 in
    // the command. The result is false if setpriv cannot start, the command fails or 30 seconds
    // pass.
    QProcess process;
    process.start(u"setpriv"_s,
                  QStringList{u"--reuid=nobody"_s, u"--regid=nogroup"_s, u"--clear-groups"_s,
                              u"sh"_s, u"-c"_s, command, u"sh"_s} +
                      arguments);
    return process.waitForFinished(30'000) && process.exitCode() == 0;
}

} // namespace

// One X server and one observing connection serve all rows of start(), so the windows of one row
// must be gone before the next one counts.
class StartCasesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<XServer> server;
    QString display; // ":N"
    // The test's own connection, used to look at the screen; it opens no window itself.
    xcb_connection_t* x = nullptr;

    // What the desktop running the test may have set is taken out, so that a row gets a startup
    // id, a token or a scale factor only if it names one.
    QProcessEnvironment environment(const QString& runtime) const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const QString& name : {u"WAYLAND_DISPLAY"_s, u"DESKTOP_STARTUP_ID"_s,
                                    u"XDG_ACTIVATION_TOKEN"_s, u"QT_SCALE_FACTOR"_s}) {
            environment.remove(name);
        }
        environment.insert(u"DISPLAY"_s, display);
        environment.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
        environment.insert(u"XDG_RUNTIME_DIR"_s, runtime);
        // The first copy's debug line about a later start goes to stderr this way; start() waits
        // for that line after a hand-over.
        environment.insert(u"QT_LOGGING_RULES"_s, u"bel-adverbs.instance.debug=true"_s);
        AllowXKeyboardLibrary(environment);
        return environment;
    }

    // The socket the program listens at on this display, as it finds it
    // with this runtime folder.
    QByteArray channel(const QString& runtime) const {
        // ChannelPath takes only the display, so the runtime folder is swapped in the test's own
        // environment for the length of the call and then put back.
        const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
        const QByteArray path = shell::ChannelPath(display);
        qputenv("XDG_RUNTIME_DIR", saved);
        return path;
    }

    // Waits for exactly this number, not for at least so many, and returns at the first moment it
    // is seen. The screen is looked at before the deadline is, so it is read at least once.
    bool waitForWindows(int count, int timeoutMs = 30'000) const {
        for (QDeadlineTimer deadline(timeoutMs); windowsOn(x).viewable != count;) {
            if (deadline.hasExpired()) {
                return false;
            }
            QTest::qWait(5);
        }
        return true;
    }

private slots:
    void initTestCase() {
        server = std::make_unique<XServer>();
        display = server->display();
        QVERIFY2(!display.isEmpty(), "Xvfb (package xvfb) cannot be started");
        // xcb_connect does not return null on failure; the connection carries an error instead,
        // which the next line checks.
        x = xcb_connect(display.toLatin1().constData(), nullptr);
        QVERIFY(xcb_connection_has_error(x) == 0);
    }
    void cleanupTestCase() {
        // The connection is closed while its server still runs.
        xcb_disconnect(x);
        server.reset();
    }

    // The values of each row follow the order of the columns below. A row that hands over expects
    // one window and status 0: the window is the first copy's, and the measured start has ended.
    void start_data() {
        QTest::addColumn<Before>("before");
        QTest::addColumn<int>("connections"); // idle ones, for ReconnectingIdle
        QTest::addColumn<Measured>("measured");
        QTest::addColumn<QStringList>("arguments");   // "$D": the display's number
        QTest::addColumn<QStringList>("environment"); // NAME=value; no value: taken out
        QTest::addColumn<bool>("noFlock");
        // All viewable windows at the end, the first copy's included.
        QTest::addColumn<int>("windows");
        QTest::addColumn<int>("status");   // -1: keeps running with its window
        QTest::addColumn<QString>("line"); // the program's own line starts so; empty: none

        const auto program = Measured::Program;
        const QString noDisplay = u"bel-adverbs: прозорецът не може да се отвори: няма достъп до "
                                  u"дисплей (зададени ли са DISPLAY или WAYLAND_DISPLAY?)"_s;
        const QStringList none;
        const QString silent;

        QTest::newRow("a stalling display") << Before::StallingDisplay << 0 << program << none
                                            << none << false << 0 << 1 << noDisplay;
        QTest::newRow("a 9,000-digit --zoom handed over")
            << Before::FirstCopy << 0 << program << QStringList{u"--zoom"_s, QString(9000, u'7')}
            << none << false << 1 << 0 << silent;
        // With the row above, this brackets the permitted length: 9,000 digits are handed over,
        // 17,000 end in status 2 while the first window stays open.
        QTest::newRow("a --zoom longer than the command line may be")
            << Before::FirstCopy << 0 << program << QStringList{u"--zoom"_s, QString(17000, u'7')}
            << none << false << 1 << 2 << u"bel-adverbs: командният ред е твърде дълъг"_s;
        QTest::newRow("a long startup id handed over")
            << Before::FirstCopy << 0 << program << none
            << QStringList{u"DESKTOP_STARTUP_ID="_s + QString(8200, u'x') + u"_TIME5"_s} << false
            << 1 << 0 << silent;
        QTest::newRow("a long activation token handed over")
            << Before::FirstCopy << 0 << program << none
            << QStringList{u"XDG_ACTIVATION_TOKEN="_s + QString(8200, u'x')} << false << 1 << 0
            << silent;
        // Only the beginning of the line is given; the reason after the colon is left open.
        QTest::newRow("no flock") << Before::Nothing << 0 << program << none << none << true << 1
                                  << -1
                                  << u"bel-adverbs: всяко стартиране ще отваря свой прозорец: "_s;
        QTest::newRow("8 reconnecting idle connections")
            << Before::ReconnectingIdle << 8 << program << none << none << false << 1 << 0
            << silent;
        QTest::newRow("64 reconnecting idle connections")
            << Before::ReconnectingIdle << 64 << program << none << none << false << 1 << 0
            << silent;
        QTest::newRow("900 reconnecting idle connections")
            << Before::ReconnectingIdle << 900 << program << none << none << false << 1 << 0
            << silent;
        // With a server at :99 this becomes DISPLAY=:99.0. It is the same display in another
        // spelling, so the start has to reach the copy opened under :99.
        QTest::newRow("the display with its screen")
            << Before::FirstCopy << 0 << program << none << QStringList{u"DISPLAY=:$D.0"_s} << false
            << 1 << 0 << silent;
        QTest::newRow("the display as unix:N")
            << Before::FirstCopy << 0 << program << none << QStringList{u"DISPLAY=unix:$D"_s}
            << false << 1 << 0 << silent;
        // With a server at :99 the variable becomes :9999 and the option :99. The option has to
        // win, or the start would not find the open window.
        QTest::newRow("-display beside another DISPLAY")
            << Before::FirstCopy << 0 << program << QStringList{u"-display"_s, u":$D"_s}
            << QStringList{u"DISPLAY=:9$D9"_s} << false << 1 << 0 << silent;
        // Each of these is refused with a line naming the value as given, 10 included although it
        // is a plain number. The window must still open, and the check of onScreen holds it to the
        // screen's size.
        for (const QString& factor : {u"0"_s, u"-2"_s, u"nan"_s, u"1e9"_s, u"10"_s}) {
            QTest::addRow("QT_SCALE_FACTOR=%s", qPrintable(factor))
                << Before::Nothing << 0 << program << none
                << QStringList{u"QT_SCALE_FACTOR="_s + factor} << false << 1 << -1
                << u"bel-adverbs: QT_SCALE_FACTOR=%1 не може да се използва"_s.arg(factor);
        }
        QTest::newRow("a temporary folder open to all, not sticky, and another user")
            << Before::OtherUserRenames << 0 << program << none << none << false << 1 << 0
            << silent;
        // The first entry has no value and is taken out, TMPDIR becomes the folder "open" inside
        // the shared one, and /dev/null cannot serve as a cache folder. No place for the channel
        // is left, yet the window opens.
        QTest::newRow("a temporary folder open to all, and no cache folder")
            << Before::Nothing << 0 << program << none
            << QStringList{u"XDG_RUNTIME_DIR"_s, u"TMPDIR=open"_s, u"XDG_CACHE_HOME=/dev/null"_s}
            << false << 1 << -1
            << u"bel-adverbs: всяко стартиране ще отваря свой прозорец: нито XDG_RUNTIME_DIR"_s;
        // Two windows, because the X server goes on showing that of the stopped process.
        QTest::newRow("a first copy that does not answer")
            << Before::StoppedFirstCopy << 0 << program << none << none << false << 2 << -1
            << u"bel-adverbs: отвореният прозорец не отговаря; отваря се нов"_s;
        // The start has to outwait the 300 ms for which the name is held and then open the only
        // window, without a word.
        QTest::newRow("a first copy still starting") << Before::StartingFirstCopy << 0 << program
                                                     << none << none << false << 1 << -1 << silent;
        QTest::newRow("a NUL in a startup id") << Before::FirstCopy << 0 << Measured::ForgedHandOver
                                               << none << none << false << 1 << 1 << silent;
        // Status 2 rather than the 1 of a missing display: the mistake has to be noticed before a
        // display is needed.
        for (const QStringList& mistake : {QStringList{u"--zom"_s, u"2"_s},
                                           QStringList{u"--zoom"_s}, QStringList{u"notes.txt"_s}}) {
            QTest::addRow("a mistake without a display: %s", qPrintable(mistake.join(u' ')))
                << Before::Nothing << 0 << program << mistake << QStringList{u"DISPLAY"_s} << false
                << 0 << 2 << u"bel-adverbs: "_s;
        }
    }

    // Brings about the state the row asks for, then starts the clock, makes the measured start,
    // and reads time, output and screen before anything is checked. That way the summary line is
    // printed for a row that fails in the final checks too.
    void start() {
        QFETCH(Before, before);
        QFETCH(int, connections);
        QFETCH(Measured, measured);
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, environment);
        QFETCH(bool, noFlock);
        QFETCH(int, windows);
        QFETCH(int, status);
        QFETCH(QString, line);
        // Windows of the row before may still be closing.
        QVERIFY(waitForWindows(0));

        const QTemporaryDir runtime;
        QTemporaryDir shared; // a temporary folder anyone may write to
        const QTemporaryDir cache;
        QVERIFY(runtime.isValid() && shared.isValid() && cache.isValid());
        // QTemporaryDir makes a folder for its owner alone. Mode 0777 without the sticky bit lets
        // any user rename what others put there.
        QVERIFY(::chmod(QFile::encodeName(shared.path()).constData(), 0777) == 0);
        QVERIFY(QDir(shared.path()).mkdir(u"open"_s));
        // Set by chmod after mkdir, because the umask would cut the mode down.
        QVERIFY(::chmod(QFile::encodeName(shared.filePath(u"open"_s)).constData(), 0777) == 0);
        // The fetched column named environment hides the member function, hence this->.
        QProcessEnvironment base = this->environment(runtime.path());
        if (before == Before::OtherUserRenames) {
            if (getuid() != 0) {
                QSKIP("acting as another user needs root");
            }
            // With no runtime folder the copies have to find their channel by way of the temporary
            // or the cache folder. Both copies are given the same ones.
            base.remove(u"XDG_RUNTIME_DIR"_s);
            base.insert(u"TMPDIR"_s, shared.path());
            base.insert(u"XDG_CACHE_HOME"_s, cache.path());
        }

        // The holders below are declared after the temporary folders and so are destroyed before
        // them.
        std::optional<StallingDisplay> stalling;
        std::unique_ptr<ProgramRun> first;
        std::unique_ptr<ReconnectingIdle> idle;
        if (before == Before::StallingDisplay) {
            stalling.emplace();
            QVERIFY(!stalling->display.isEmpty());
            base.insert(u"DISPLAY"_s, stalling->display);
        }
        std::unique_ptr<StartingOwner> starting;
        if (before == Before::StartingFirstCopy) {
            starting = std::make_unique<StartingOwner>(channel(runtime.path()), 300);
            QVERIFY(starting->holding);
        } else if (before != Before::Nothing && before != Before::StallingDisplay) {
            first = std::make_unique<ProgramRun>(base);
            // The measured start must meet a copy that already listens and shows its window;
            // otherwise the row would test two starts at once.
            QVERIFY2(ChannelAnswers(first->program, base.value(u"DISPLAY"_s)),
                     qPrintable(first->said()));
            QVERIFY(waitForWindows(1));
        }
        if (before == Before::StoppedFirstCopy) {
            // The kernel still accepts connections into the listening socket's queue, so a later
            // start connects and then gets no answer.
            QVERIFY(::kill(pid_t(first->program.processId()), SIGSTOP) == 0);
        }
        if (before == Before::ReconnectingIdle) {
            idle = std::make_unique<ReconnectingIdle>(channel(runtime.path()), connections);
        }
        if (before == Before::OtherUserRenames) {
            // Whatever is in the temporary folder, the other user moves aside.
            QVERIFY(asAnotherUser(u"for f in \"$1\"/*; do [ -e \"$f\" ] || continue; mv \"$f\" "
                                  u"\"$f.moved\" || exit 1; "
                                  u"done"_s,
                                  {shared.path()}));
        }

        QProcessEnvironment startEnvironment = base;
        const QString number = display.mid(1);
        // "NAME=value" is split at the first equals sign, so the value may contain more of them.
        // An entry without one removes the variable.
        for (const QString& setting : std::as_const(environment)) {
            const QString name = setting.section(u'=', 0, 0);
            if (!setting.contains(u'=')) {
                startEnvironment.remove(name);
                continue;
            }
            QString value = setting.section(u'=', 1);
            value.replace(u"$D"_s, number);
            // TMPDIR is given relative to the shared folder, whose name is known only now.
            startEnvironment.insert(name, name == u"TMPDIR"_s ? shared.filePath(value) : value);
        }
        if (noFlock) {
            startEnvironment.insert(u"LD_PRELOAD"_s, QStringLiteral(NO_FLOCK_PATH));
            const QString options = startEnvironment.value(u"ASAN_OPTIONS"_s);
            // AddressSanitizer stops a program whose runtime is not the first library loaded, and
            // a preloaded library comes before it. Options already set are kept, with a colon
            // between.
            startEnvironment.insert(u"ASAN_OPTIONS"_s, options +
                                                           (options.isEmpty() ? u""_s : u":"_s) +
                                                           u"verify_asan_link_order=0"_s);
        }
        QStringList startArguments;
        for (QString argument : std::as_const(arguments)) {
            startArguments.append(argument.replace(u"$D"_s, number));
        }

        QElapsedTimer clock;
        clock.start();
        // Stays -1 for a start that keeps running, which is the status its row expects.
        int ended = -1;
        std::optional<ProgramRun> start; // kept running until its windows are counted
        if (measured == Measured::ForgedHandOver) {
            const std::optional<char> answer = forgedHandOver(channel(runtime.path()));
            QVERIFY(answer);
            // Any answer other than the byte 1 counts as refused.
            ended = *answer == '\x01' ? 0 : 1;
        } else {
            start.emplace(startEnvironment, startArguments);
            if (status >= 0) {
                // Waits far longer than the limit checked at the end, so a slow start is reported
                // with its time instead of as a failed wait.
                QVERIFY(start->program.waitForFinished(shell::DisplayTimeoutMs + 20'000));
                QCOMPARE(start->program.exitStatus(), QProcess::NormalExit);
                ended = start->program.exitCode();
            } else {
                // For a start that keeps running, the time measured lasts until the expected
                // number of windows is on the screen.
                QVERIFY2(waitForWindows(windows), qPrintable(start->said()));
                QVERIFY2(start->program.state() == QProcess::Running, qPrintable(start->said()));
            }
        }
        // Taken before the output is read and the windows are counted, so that neither adds to it.
        const qint64 took = clock.elapsed();
        const QStringList said = start ? start->ownLines() : QStringList();
        const Windows shown = windowsOn(x);
        qInfo("%s: %d window(s), status %s, %lld ms%s%s%s", QTest::currentDataTag(), shown.viewable,
              status < 0 ? "running" : qPrintable(QString::number(ended)), took,
              idle ? qPrintable(u", %1 reconnections"_s.arg(idle->reconnections())) : "",
              said.isEmpty() ? "" : ", says: ",
              said.isEmpty() ? "" : qPrintable(said.constFirst().left(120)));

        QCOMPARE(ended, status);
        QCOMPARE(shown.viewable, windows);
        QVERIFY(shown.onScreen);
        if (line.isEmpty()) {
            QVERIFY2(said.isEmpty(), qPrintable(said.join(u'\n')));
        } else {
            QCOMPARE(said.size(), 1);
            QVERIFY2(said.constFirst().startsWith(line), qPrintable(said.constFirst()));
        }
        // A bound against waiting, not a measure of speed: later starts once
        // waited five seconds.
        QVERIFY2(took < (before == Before::StallingDisplay ? shell::DisplayTimeoutMs + 4000 : 4000),
                 qPrintable(QString::number(took)));
        // A stopped copy cannot write anything, so it is left out.
        if (first && before != Before::StoppedFirstCopy) {
            QVERIFY(first->program.state() == QProcess::Running);
            if (status == 0) {
                // The two processes run independently, so this line can arrive after the later
                // start has ended.
                QVERIFY2(first->waitFor(u"a later start asked for the window:"_s),
                         qPrintable(first->said()));
            }
            // The first copy must stay silent whatever reached it, the refused hand-over included.
            QVERIFY2(first->ownLines().isEmpty(), qPrintable(first->said()));
        }
    }
};

// The test itself runs without a GUI platform, so it needs no display of its own and adds no
// window to the count.
QTEST_GUILESS_MAIN(StartCasesTest)
#include "start_cases_test.moc"
