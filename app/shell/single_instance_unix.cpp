#include "private_folder.h"
#include "shell/console_output.h"
#include "shell/single_instance.h"
#include "shell/startup_guard.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QGuiApplication>
#include <QList>
#include <QLoggingCategory>
#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <utility>

using namespace Qt::StringLiterals;

// Plain Unix-domain sockets rather than Qt's local sockets: Qt's network
// library and the Kerberos and proxy libraries it pulls in would add about
// 5 % to every start-up for one connection attempt.

namespace shell {

namespace {

Q_LOGGING_CATEGORY(lcInstance, "bel-adverbs.instance", QtWarningMsg)

// How long a later start waits for a running copy to take its connection
// and answer; one that does not is left alone and a window opens anyway.
constexpr int AnswerTimeoutMs = 1000;
// How long it rests before asking a busy or starting copy again.
constexpr int RetryMs = 20;
// A later start's connection that holds more than this is not one.
constexpr qsizetype MaxRequestBytes = MaxHandOverBytes;
// Later starts come one at a time, by hand, and send everything at once: a
// few connections that have not yet said everything are plenty. When one
// more comes, the oldest of them is dropped, so that connections which never
// finish cannot keep a real start out.
constexpr int MaxUnfinished = 8;
// A connection that has not said everything within this time is dropped.
constexpr int UnfinishedTimeoutMs = 2000;
// Connections taken in one go, before the window gets its turn again.
constexpr int ArrivalsAtOnce = 64;
// When the process is out of descriptors, how long accepting rests, rather
// than being woken again at once by the connection it could not take.
constexpr int RestMs = 1000;
// The first copy's answer to a complete hand-over.
constexpr char Accepted = '\x01';
constexpr char Refused = '\x02';

void say(const QString& line) {
    WriteOutput(stderr, u"bel-adverbs: "_s + line + u'\n');
}

QString lastError() {
    return QString::fromLocal8Bit(std::strerror(errno));
}

class Descriptor {
public:
    explicit Descriptor(int descriptor = -1)
        : descriptor(descriptor) {}
    Descriptor(Descriptor&& other) noexcept
        : descriptor(std::exchange(other.descriptor, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(descriptor, other.descriptor);
        return *this;
    }
    ~Descriptor() {
        if (descriptor >= 0) {
            ::close(descriptor);
        }
    }
    int get() const { return descriptor; }
    explicit operator bool() const { return descriptor >= 0; }

private:
    int descriptor;
};

std::optional<sockaddr_un> socketAddress(const QByteArray& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.isEmpty() || path.size() >= qsizetype(sizeof address.sun_path)) {
        return std::nullopt;
    }
    std::memcpy(address.sun_path, path.constData(), path.size());
    return address;
}

// Only this user can reach the folder; should that ever fail, both ends
// still deal only with a copy of their own user's.
bool peerIsThisUser(int socket) {
#ifdef SO_PEERCRED
    ucred peer{};
    socklen_t size = sizeof peer;
    return getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == getuid();
#else
    uid_t uid = 0;
    gid_t gid = 0;
    return getpeereid(socket, &uid, &gid) == 0 && uid == getuid();
#endif
}

bool sendAll(int socket, QByteArrayView bytes) {
    while (!bytes.isEmpty()) {
        const ssize_t sent = ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent < 0 && errno != EINTR) {
            return false;
        }
        bytes = bytes.sliced(std::max<ssize_t>(sent, 0));
    }
    return true;
}

// The first copy's answer: the byte, or nothing when it closed the
// connection or the time ran out (`timedOut` tells which).
std::optional<char> answer(int socket, const QDeadlineTimer& deadline, bool& timedOut) {
    pollfd ready{socket, POLLIN, 0};
    char answer = 0;
    timedOut = ::poll(&ready, 1, static_cast<int>(deadline.remainingTime())) != 1;
    if (timedOut || ::read(socket, &answer, 1) != 1) {
        return std::nullopt;
    }
    return answer;
}

// One later start's connection until its command line is complete. It is
// dropped when it says too much or takes too long: a connection that sends
// nothing must not hold a descriptor and memory for ever.
class Arrival final : public QObject {
public:
    Arrival(SingleInstance* instance, Descriptor connection, QList<Arrival*>& unfinished)
        : QObject(instance)
        , instance(instance)
        , connection(std::move(connection))
        , unfinished(unfinished)
        , notifier(this->connection.get(), QSocketNotifier::Read) {
        unfinished.append(this);
        connect(&notifier, &QSocketNotifier::activated, this, &Arrival::read);
        QTimer::singleShot(UnfinishedTimeoutMs, this, &Arrival::finish);
    }

    // A real later start has sent everything before it is taken: what is
    // already there is read at once.
    void read() {
        char chunk[4096];
        ssize_t count = 0;
        while (received.size() <= MaxRequestBytes &&
               (count = ::read(connection.get(), chunk, sizeof chunk)) > 0) {
            received.append(chunk, count);
        }
        const bool tooLong = received.size() > MaxRequestBytes;
        if (!tooLong && count < 0 && (errno == EAGAIN || errno == EINTR)) {
            return; // the rest is still on its way
        }
        if (!tooLong && count < 0) {
            finish(); // the later start gave up
            return;
        }
        // The later start has said all it will, or more than any would.
        const std::optional<LaterStart> later = tooLong ? std::nullopt : ReadHandOver(received);
        ::send(connection.get(), later ? &Accepted : &Refused, 1, MSG_NOSIGNAL);
        finish();
        if (later) {
            qCDebug(lcInstance).noquote()
                << "a later start asked for the window:" << later->arguments.join(u' ');
            emit instance->requested(*later);
        } else {
            qCDebug(lcInstance) << "a connection was refused";
        }
    }

    void finish() {
        if (!connection) {
            return;
        }
        unfinished.removeOne(this);
        notifier.setEnabled(false);
        connection = Descriptor();
        deleteLater();
    }

private:
    SingleInstance* instance;
    Descriptor connection;
    QList<Arrival*>& unfinished;
    QByteArray received;
    QSocketNotifier notifier;
};

bool allDigits(QStringView text) {
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar character) {
        return character >= u'0' && character <= u'9';
    });
}

// An X display's number, as ":N": the local spellings of one display, with
// or without a screen or "unix", are one. A TCP display, "host:N", is its
// own; so is anything else. Read by hand: a regular expression would be
// compiled on every start.
QString oneSpelling(const QString& display) {
    QStringView rest(display);
    if (rest.startsWith(u"unix:")) {
        rest = rest.sliced(4);
    }
    if (!rest.startsWith(u':')) {
        return display;
    }
    rest = rest.sliced(1);
    const qsizetype dot = rest.indexOf(u'.');
    const QStringView number = dot < 0 ? rest : rest.first(dot);
    if (!allDigits(number) || (dot >= 0 && !allDigits(rest.sliced(dot + 1)))) {
        return display;
    }
    return u':' + number.toString();
}

// The display this copy's window is on, as the window system names it: for
// X, the display Qt connects to, -display's or DISPLAY.
QString displayOfThisCopy(const QString& displayArgument) {
    const QString platform = QGuiApplication::platformName();
    if (platform == u"xcb"_s) {
        return displayArgument.isEmpty() ? qEnvironmentVariable("DISPLAY") : displayArgument;
    }
    if (platform.startsWith(u"wayland"_s)) {
        return qEnvironmentVariable("WAYLAND_DISPLAY", u"wayland-0"_s);
    }
    return platform;
}

} // namespace

QString ChannelFileName(const QString& display) {
    QString session = oneSpelling(display);
    for (QChar& character : session) {
        if (!character.isLetterOrNumber() && character != u'.' && character != u'-') {
            character = u'_'; // ":0" and "wayland-0" become parts of a file name
        }
    }
    return QStringLiteral(BEL_ADVERBS_APP_ID) + u'.' + session + u".instance"_s;
}

namespace {

// The socket's path for `display`, or, when there is none, why.
PrivateFolder channelPlace(const QString& display) {
    const QByteArray name = QFile::encodeName(ChannelFileName(display));
    PrivateFolder place = MakePrivateFolder(name.size());
    if (!place.path.isEmpty()) {
        place.path += '/' + name;
    }
    return place;
}

} // namespace

QByteArray ChannelPath(const QString& display) {
    return channelPlace(display).path;
}

// The lock beside the socket decides which copy owns the socket's name: the
// one holding it, for as long as it runs. Only the owner binds, and it first
// removes whatever a crashed copy left there, so no start ever removes a
// socket that is still another copy's, and two starts at the same instant
// cannot both bind. The kernel lets go of a crashed copy's lock. The owner
// listens only once its event loop runs: until then a later start finds
// the socket refusing connections and the lock held, and waits.
struct SingleInstance::Channel {
    explicit Channel(const QString& displayArgument)
        : place(channelPlace(displayOfThisCopy(displayArgument))) {}
    ~Channel() {
        if (server) {
            ::unlink(path.constData());
        }
    }

    PrivateFolder place;
    const QByteArray& path = place.path;
    std::optional<sockaddr_un> address = socketAddress(path);
    Descriptor lock;
    Descriptor server;
    QList<Arrival*> unfinished; // later starts' connections being read, oldest first

    enum class Claim { Owned, Held, Failed };

    // Takes the name if no other copy owns it, and binds to it.
    Claim claim() {
        const QByteArray lockPath = path + ".lock";
        Descriptor file(::open(lockPath.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC,
                               S_IRUSR | S_IWUSR));
        if (file && ::flock(file.get(), LOCK_EX | LOCK_NB) == 0) {
            lock = std::move(file);
        } else if (file && errno == EWOULDBLOCK) {
            return Claim::Held;
        } else {
            // A file system without locks, or a disk without room for the file.
            say(u"всяко стартиране ще отваря свой прозорец: „%1“ не може да се заключи (%2)"_s.arg(
                QFile::decodeName(lockPath), lastError()));
            return Claim::Failed;
        }
        ::unlink(path.constData());
        Descriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
        if (!socket || ::bind(socket.get(), reinterpret_cast<const sockaddr*>(&*address),
                              sizeof *address) != 0) {
            say(u"по-късните стартирания няма да намират този прозорец: %1"_s.arg(lastError()));
            return Claim::Owned;
        }
        server = std::move(socket);
        return Claim::Owned;
    }

    // Whether the owner has bound its socket: then it is still starting.
    bool bound() const {
        struct stat status {};
        return ::lstat(path.constData(), &status) == 0 && S_ISSOCK(status.st_mode);
    }

    enum class Delivery { Taken, Refused, NotAnswering, Busy, NoListener };

    Delivery deliver(const QByteArray& request) const {
        const Descriptor later(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
        if (!later) {
            return Delivery::NoListener;
        }
        // The copy reads everything as soon as it takes the connection.
        const QDeadlineTimer deadline(AnswerTimeoutMs);
        const timeval timeout{AnswerTimeoutMs / 1000, AnswerTimeoutMs % 1000 * 1000};
        setsockopt(later.get(), SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
        if (::connect(later.get(), reinterpret_cast<const sockaddr*>(&*address), sizeof *address) !=
            0) {
            return errno == EAGAIN ? Delivery::Busy : Delivery::NoListener;
        }
        if (!peerIsThisUser(later.get())) {
            return Delivery::NoListener;
        }
        // A copy that refuses may close before it has read everything: its
        // answer is still there to read.
        sendAll(later.get(), request);
        ::shutdown(later.get(), SHUT_WR);
        bool timedOut = false;
        const std::optional<char> answered = answer(later.get(), deadline, timedOut);
        if (answered) {
            return *answered == Accepted ? Delivery::Taken : Delivery::Refused;
        }
        // Closed untaken: the copy was busy with other connections.
        return timedOut ? Delivery::NotAnswering : Delivery::Busy;
    }
};

SingleInstance::SingleInstance(const QString& displayArgument)
    : channel(std::make_unique<Channel>(displayArgument)) {}

SingleInstance::~SingleInstance() = default;

SingleInstance::Outcome SingleInstance::handOver(const LaterStart& start) {
    // The private folder fits the socket's address whenever there is one.
    if (!channel->address) {
        say(u"всяко стартиране ще отваря свой прозорец: "_s + channel->place.whyNone);
        return Outcome::OwnWindow;
    }
    const QByteArray request = HandOverBytes(start);
    // A copy busy with other connections may close this one untaken, and one
    // that is starting does not listen yet: each is asked again, a busy one
    // for a second, a starting one as long as a display may take.
    const QDeadlineTimer busy(AnswerTimeoutMs);
    const QDeadlineTimer starting(DisplayTimeoutMs);
    while (true) {
        switch (channel->deliver(request)) {
        case Channel::Delivery::Taken:
            return Outcome::Taken;
        case Channel::Delivery::Refused:
            say(u"отвореният прозорец отказа това стартиране"_s);
            return Outcome::Refused;
        case Channel::Delivery::NotAnswering:
            say(u"отвореният прозорец не отговаря; отваря се нов"_s);
            return Outcome::OwnWindow;
        case Channel::Delivery::Busy:
            if (busy.hasExpired()) {
                say(u"отвореният прозорец е зает с други връзки; отваря се нов"_s);
                return Outcome::OwnWindow;
            }
            break;
        case Channel::Delivery::NoListener:
            switch (channel->claim()) {
            case Channel::Claim::Owned:
            case Channel::Claim::Failed:
                return Outcome::OwnWindow;
            case Channel::Claim::Held: {
                // Held, but with no socket yet: it is binding this instant.
                const bool bound = channel->bound();
                if (bound ? starting.hasExpired() : busy.hasExpired()) {
                    say(u"прозорецът, който се отваря, не отговори за %1 с; отваря се нов"_s.arg(
                        (bound ? DisplayTimeoutMs : AnswerTimeoutMs) / 1000));
                    return Outcome::OwnWindow;
                }
                break;
            }
            }
            break;
        }
        ::poll(nullptr, 0, RetryMs);
    }
}

void SingleInstance::listen() {
    if (!channel->server) {
        return;
    }
    QTimer::singleShot(0, this, [this] {
        if (::listen(channel->server.get(), SOMAXCONN) != 0) {
            say(u"по-късните стартирания няма да намират този прозорец: %1"_s.arg(lastError()));
            return;
        }
        qCDebug(lcInstance) << "listening at" << channel->path;
        auto* arrivals = new QSocketNotifier(channel->server.get(), QSocketNotifier::Read, this);
        connect(arrivals, &QSocketNotifier::activated, this, [this, arrivals] {
            for (int taken = 0; taken < ArrivalsAtOnce; ++taken) {
                Descriptor later(::accept4(channel->server.get(), nullptr, nullptr,
                                           SOCK_CLOEXEC | SOCK_NONBLOCK));
                if (!later) {
                    if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
                        arrivals->setEnabled(false);
                        QTimer::singleShot(RestMs, arrivals,
                                           [arrivals] { arrivals->setEnabled(true); });
                    }
                    return;
                }
                if (!peerIsThisUser(later.get())) {
                    continue; // another user's: closed at once
                }
                (new Arrival(this, std::move(later), channel->unfinished))->read();
                if (channel->unfinished.size() > MaxUnfinished) {
                    channel->unfinished.constFirst()->finish();
                }
            }
        });
    });
}

} // namespace shell
