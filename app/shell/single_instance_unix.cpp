#include "single_instance.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QSocketNotifier>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>
#include <poll.h>
#include <sys/socket.h>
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
constexpr int AnswerTimeoutMs = 3000;
// A command line is a few words; anything longer is not a later start.
constexpr qsizetype MaxRequestBytes = 64 * 1024;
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

// A name in the shared temporary folder may have been taken by another
// user, who may also try to reach this copy: both ends deal only with a copy
// of their own user's.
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

bool answered(int socket) {
    pollfd ready{socket, POLLIN, 0};
    char answer = 0;
    return ::poll(&ready, 1, AnswerTimeoutMs) == 1 && ::read(socket, &answer, 1) == 1 &&
           answer == Accepted;
}

// Reads a later start's command line from `later`, answers it, closes it
// and announces it as `instance`'s request.
void readRequest(SingleInstance* instance, int later) {
    auto* notifier = new QSocketNotifier(later, QSocketNotifier::Read, instance);
    auto received = std::make_shared<QByteArray>();
    QObject::connect(
        notifier, &QSocketNotifier::activated, instance, [instance, notifier, later, received] {
            char chunk[4096];
            ssize_t count = 0;
            while (received->size() <= MaxRequestBytes &&
                   (count = ::read(later, chunk, sizeof chunk)) > 0) {
                received->append(chunk, count);
            }
            const bool tooLong = received->size() > MaxRequestBytes;
            if (!tooLong && count < 0 && (errno == EAGAIN || errno == EINTR)) {
                return; // the rest is still on its way
            }
            // The later start has said all it will (count == 0), or gave up.
            QStringList arguments;
            QDataStream request(*received);
            request >> arguments;
            const bool complete = !tooLong && count == 0 && request.status() == QDataStream::Ok;
            if (complete) {
                ::send(later, &Accepted, 1, MSG_NOSIGNAL);
            }
            notifier->setEnabled(false);
            notifier->deleteLater();
            ::close(later);
            if (complete) {
                qCDebug(lcInstance) << "a later start asked for the window:" << arguments;
                emit instance->requested(arguments);
            }
        });
}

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

QString localServerName(const QString& runtimeDirectory, unsigned userId, const QString& display) {
    QString session = display;
    for (QChar& character : session) {
        if (!character.isLetterOrNumber() && character != u'.' && character != u'-') {
            character = u'_'; // ":0" and "wayland-0" become parts of a file name
        }
    }
    const QString program = QStringLiteral(BEL_ADVERBS_APP_ID);
    if (!runtimeDirectory.isEmpty()) {
        return runtimeDirectory + u'/' + program + u'.' + session + u".instance"_s;
    }
    return program + u'-' + QString::number(userId) + u'-' + session;
}

struct SingleInstance::Channel {
    QByteArray path = [] {
        const QString name =
            localServerName(qEnvironmentVariable("XDG_RUNTIME_DIR"), getuid(), displayOfThisCopy());
        return QFile::encodeName(name.startsWith(u'/') ? name : QDir::tempPath() + u'/' + name);
    }();
    std::optional<sockaddr_un> address = socketAddress(path);
    Descriptor server;
    bool nameIsStale = false; // left by a copy that crashed: nobody answers on it
    bool nameIsTaken = false; // a live copy holds it (in the shared folder, maybe another user's)

    ~Channel() {
        if (server) {
            ::unlink(path.constData());
        }
    }
};

SingleInstance::SingleInstance()
    : channel(std::make_unique<Channel>()) {}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::handOver(const QStringList& arguments) {
    const Descriptor later(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (!later || !channel->address) {
        return false;
    }
    // A copy too busy to take the connection is not waited for long either.
    const timeval timeout{AnswerTimeoutMs / 1000, 0};
    setsockopt(later.get(), SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    const sockaddr_un& address = *channel->address;
    if (::connect(later.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        channel->nameIsStale = errno == ECONNREFUSED;
        return false;
    }
    channel->nameIsTaken = true;
    if (!peerIsThisUser(later.get())) {
        qCWarning(lcInstance) << "another user holds" << channel->path;
        return false;
    }
    QByteArray request;
    QDataStream writer(&request, QIODevice::WriteOnly);
    writer << arguments;
    return sendAll(later.get(), request) && ::shutdown(later.get(), SHUT_WR) == 0 &&
           answered(later.get());
}

void SingleInstance::listen() {
    if (channel->nameIsTaken) {
        return;
    }
    if (!channel->address) {
        qCWarning(lcInstance) << "later starts cannot reach this window: name too long:"
                              << channel->path;
        return;
    }
    if (channel->nameIsStale) {
        ::unlink(channel->path.constData());
    }
    Descriptor server(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    const sockaddr_un& address = *channel->address;
    if (!server ||
        ::bind(server.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(server.get(), SOMAXCONN) != 0) {
        qCWarning(lcInstance) << "later starts cannot reach this window:" << std::strerror(errno);
        return;
    }
    channel->server = std::move(server);
    qCDebug(lcInstance) << "listening at" << channel->path;

    auto* arrivals = new QSocketNotifier(channel->server.get(), QSocketNotifier::Read, this);
    connect(arrivals, &QSocketNotifier::activated, this, [this] {
        while (true) {
            Descriptor later(
                ::accept4(channel->server.get(), nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK));
            if (!later) {
                return;
            }
            if (peerIsThisUser(later.get())) {
                readRequest(this, later.release());
            }
        }
    });
}
