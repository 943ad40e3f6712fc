#include "private_folder.h"
#include "shell/single_instance.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QGuiApplication>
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

namespace {

Q_LOGGING_CATEGORY(lcInstance, "bel-adverbs.instance", QtWarningMsg)

// How long a later start waits for a copy that took its connection to
// answer; a copy that hangs longer is left alone and a window opens anyway.
constexpr int AnswerTimeoutMs = 5000;
// How long it rests before asking a busy copy again.
constexpr int RetryMs = 50;
// A command line is a few words; anything longer is not a later start.
constexpr qsizetype MaxRequestBytes = 16 * 1024;
// Later starts come one at a time, by hand: a few connections at once that
// have not yet said everything are plenty, and together they hold at most
// MaxUnfinished * MaxRequestBytes. Any more are closed as they arrive.
constexpr int MaxUnfinished = 8;
// A later start sends its command line at once; one that has not within
// this time is dropped.
constexpr int UnfinishedTimeoutMs = 2000;
// Connections taken in one go, before the window gets its turn again.
constexpr int ArrivalsAtOnce = 64;
// When the process is out of descriptors, how long accepting rests, rather
// than being woken again at once by the connection it could not take.
constexpr int RestMs = 1000;
constexpr char Accepted = '\x01';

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
    int release() { return std::exchange(descriptor, -1); }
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

bool answered(int socket, const QDeadlineTimer& deadline) {
    pollfd ready{socket, POLLIN, 0};
    char answer = 0;
    return ::poll(&ready, 1, static_cast<int>(deadline.remainingTime())) == 1 &&
           ::read(socket, &answer, 1) == 1 && answer == Accepted;
}

// One later start's connection until its command line is complete. It is
// dropped when it says too much or takes too long: a connection that sends
// nothing must not hold a descriptor and memory for ever.
class Arrival final : public QObject {
public:
    Arrival(SingleInstance* instance, Descriptor connection, int& unfinished)
        : QObject(instance)
        , instance(instance)
        , connection(std::move(connection))
        , unfinished(unfinished)
        , notifier(this->connection.get(), QSocketNotifier::Read) {
        ++unfinished;
        connect(&notifier, &QSocketNotifier::activated, this, &Arrival::read);
        QTimer::singleShot(UnfinishedTimeoutMs, this, &Arrival::finish);
    }
    ~Arrival() override { --unfinished; }

private:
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
        // The later start has said all it will (count == 0), or gave up.
        const std::optional<LaterStart> later =
            tooLong || count != 0 ? std::nullopt : ReadHandOver(received);
        if (later) {
            ::send(connection.get(), &Accepted, 1, MSG_NOSIGNAL);
        }
        finish();
        if (later) {
            qCDebug(lcInstance).noquote()
                << "a later start asked for the window:" << later->arguments.join(u' ');
            emit instance->requested(*later);
        }
    }

    void finish() {
        notifier.setEnabled(false);
        connection = Descriptor();
        deleteLater();
    }

    SingleInstance* instance;
    Descriptor connection;
    int& unfinished;
    QByteArray received;
    QSocketNotifier notifier;
};

// The display this copy's window is on, as the window system names it.
QString displayOfThisCopy() {
    const QString platform = QGuiApplication::platformName();
    if (platform == u"xcb"_s) {
        return qEnvironmentVariable("DISPLAY");
    }
    if (platform.startsWith(u"wayland"_s)) {
        return qEnvironmentVariable("WAYLAND_DISPLAY", u"wayland-0"_s);
    }
    return platform;
}

} // namespace

QString channelFileName(const QString& display) {
    QString session = display;
    for (QChar& character : session) {
        if (!character.isLetterOrNumber() && character != u'.' && character != u'-') {
            character = u'_'; // ":0" and "wayland-0" become parts of a file name
        }
    }
    return QStringLiteral(BEL_ADVERBS_APP_ID) + u'.' + session + u".instance"_s;
}

// The lock beside the socket decides which copy owns the socket's name: the
// one holding it, for as long as it runs. Only the owner binds, and it first
// removes whatever a crashed copy left there, so no start ever removes a
// socket that is still another copy's, and two starts at the same instant
// cannot both bind. The kernel lets go of a crashed copy's lock.
struct SingleInstance::Channel {
    QByteArray path = [] {
        const QByteArray name = QFile::encodeName(channelFileName(displayOfThisCopy()));
        const QByteArray folder = privateFolder(name.size());
        return folder.isEmpty() ? QByteArray() : folder + '/' + name;
    }();
    std::optional<sockaddr_un> address = socketAddress(path);
    Descriptor lock;
    Descriptor server;
    int unfinished = 0; // later starts' connections being read

    ~Channel() {
        if (server) {
            ::unlink(path.constData());
        }
    }

    // Takes the name if no other copy owns it, and listens on it.
    bool claim() {
        Descriptor file(::open((path + ".lock").constData(),
                               O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR));
        if (!file || ::flock(file.get(), LOCK_EX | LOCK_NB) != 0) {
            return false;
        }
        lock = std::move(file);
        ::unlink(path.constData());
        Descriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
        if (!socket ||
            ::bind(socket.get(), reinterpret_cast<const sockaddr*>(&*address), sizeof *address) !=
                0 ||
            ::listen(socket.get(), SOMAXCONN) != 0) {
            qCWarning(lcInstance) << "later starts cannot reach this window:"
                                  << std::strerror(errno);
            return true;
        }
        server = std::move(socket);
        qCDebug(lcInstance) << "listening at" << path;
        return true;
    }

    enum class Delivery { Taken, NoCopy, Busy };

    Delivery deliver(const QByteArray& request, const QDeadlineTimer& deadline) const {
        const Descriptor later(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
        if (!later) {
            return Delivery::NoCopy;
        }
        // A copy too busy to take the connection is not waited for longer either.
        const qint64 remaining = deadline.remainingTime();
        const timeval timeout{static_cast<time_t>(remaining / 1000),
                              static_cast<suseconds_t>(remaining % 1000 * 1000)};
        setsockopt(later.get(), SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
        if (::connect(later.get(), reinterpret_cast<const sockaddr*>(&*address), sizeof *address) !=
            0) {
            return errno == EAGAIN ? Delivery::Busy : Delivery::NoCopy;
        }
        if (!peerIsThisUser(later.get())) {
            return Delivery::NoCopy;
        }
        return sendAll(later.get(), request) && ::shutdown(later.get(), SHUT_WR) == 0 &&
                       answered(later.get(), deadline)
                   ? Delivery::Taken
                   : Delivery::Busy;
    }
};

SingleInstance::SingleInstance()
    : channel(std::make_unique<Channel>()) {}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::handOver(const LaterStart& start) {
    if (!channel->address) {
        qCWarning(lcInstance) << "later starts cannot reach this window: no private folder";
        return false;
    }
    const QByteArray request = HandOverBytes(start);
    // A copy that is busy with other connections closes this one untaken, and
    // one that has just taken the name may not listen yet: it is asked again
    // until it answers or the time is up.
    const QDeadlineTimer deadline(AnswerTimeoutMs);
    while (true) {
        const Channel::Delivery delivery = channel->deliver(request, deadline);
        if (delivery == Channel::Delivery::Taken) {
            return true;
        }
        if (delivery == Channel::Delivery::NoCopy && channel->claim()) {
            return false;
        }
        if (deadline.hasExpired()) {
            qCWarning(lcInstance) << "the open window does not answer; opening another";
            return false;
        }
        ::poll(nullptr, 0, RetryMs);
    }
}

void SingleInstance::listen() {
    if (!channel->server) {
        return;
    }
    auto* arrivals = new QSocketNotifier(channel->server.get(), QSocketNotifier::Read, this);
    connect(arrivals, &QSocketNotifier::activated, this, [this, arrivals] {
        for (int taken = 0; taken < ArrivalsAtOnce; ++taken) {
            Descriptor later(
                ::accept4(channel->server.get(), nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK));
            if (!later) {
                if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
                    arrivals->setEnabled(false);
                    QTimer::singleShot(RestMs, arrivals,
                                       [arrivals] { arrivals->setEnabled(true); });
                }
                return;
            }
            // Beyond the limit, or another user's: closed at once.
            if (channel->unfinished < MaxUnfinished && peerIsThisUser(later.get())) {
                new Arrival(this, std::move(later), channel->unfinished);
            }
        }
    });
}
