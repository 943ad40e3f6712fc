#include "single_instance.h"

#include <QDataStream>
#include <QGuiApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLoggingCategory>

#include <sys/socket.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(lcInstance, "bel-adverbs.instance", QtWarningMsg)

// How long a later start waits for a copy that took its connection to
// answer; a copy that hangs longer is left alone and a window opens anyway.
constexpr int AnswerTimeoutMs = 3000;
// A command line is a few words; anything longer is not a later start.
constexpr qint64 MaxRequestBytes = 64 * 1024;
constexpr char Accepted = '\x01';

// A name in the shared temporary folder may have been taken by another user:
// hand over only to a copy of one's own.
bool listenerIsThisUser(const QLocalSocket& socket) {
    const int descriptor = static_cast<int>(socket.socketDescriptor());
#ifdef SO_PEERCRED
    ucred peer{};
    socklen_t size = sizeof peer;
    return getsockopt(descriptor, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 &&
           peer.uid == getuid();
#else
    uid_t uid = 0;
    gid_t gid = 0;
    return getpeereid(descriptor, &uid, &gid) == 0 && uid == getuid();
#endif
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
    QString name =
        localServerName(qEnvironmentVariable("XDG_RUNTIME_DIR"), getuid(), displayOfThisCopy());
    QLocalServer server;
    bool nameIsStale = false; // left by a copy that crashed: nobody answers on it
    bool nameIsTaken = false; // a live copy holds it (in the shared folder, maybe another user's)
};

SingleInstance::SingleInstance()
    : channel(std::make_unique<Channel>()) {}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::handOver(const QStringList& arguments) {
    QLocalSocket socket;
    socket.connectToServer(channel->name);
    if (!socket.waitForConnected(AnswerTimeoutMs)) {
        channel->nameIsStale = socket.error() == QLocalSocket::ConnectionRefusedError;
        return false;
    }
    channel->nameIsTaken = true;
    if (!listenerIsThisUser(socket)) {
        qCWarning(lcInstance) << "another user holds" << channel->name;
        return false;
    }
    QDataStream request(&socket);
    request << arguments;
    char answer = 0;
    return socket.waitForBytesWritten(AnswerTimeoutMs) &&
           socket.waitForReadyRead(AnswerTimeoutMs) && socket.getChar(&answer) &&
           answer == Accepted;
}

void SingleInstance::listen() {
    if (channel->nameIsTaken) {
        return;
    }
    QLocalServer& server = channel->server;
    server.setSocketOptions(QLocalServer::UserAccessOption);
    if (channel->nameIsStale) {
        QLocalServer::removeServer(channel->name);
    }
    if (!server.listen(channel->name)) {
        qCWarning(lcInstance) << "later starts cannot reach this window:" << server.errorString();
        return;
    }
    qCDebug(lcInstance) << "listening at" << server.fullServerName();
    connect(&server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* later = channel->server.nextPendingConnection()) {
            connect(later, &QLocalSocket::disconnected, later, &QObject::deleteLater);
            connect(later, &QLocalSocket::readyRead, this, [this, later] {
                if (later->bytesAvailable() > MaxRequestBytes) {
                    later->abort();
                    return;
                }
                QDataStream request(later);
                request.startTransaction();
                QStringList arguments;
                request >> arguments;
                if (!request.commitTransaction()) {
                    return; // the rest is still on its way
                }
                later->putChar(Accepted);
                later->disconnectFromServer();
                qCDebug(lcInstance) << "a later start asked for the window:" << arguments;
                emit requested(arguments);
            });
        }
    });
}
