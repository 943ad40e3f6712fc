#include "private_folder.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace shell {

namespace {

bool isPrivate(const QByteArray& path) {
    struct stat status {};
    return ::lstat(path.constData(), &status) == 0 && S_ISDIR(status.st_mode) &&
           status.st_uid == ::getuid() && (status.st_mode & (S_IRWXG | S_IRWXO)) == 0 &&
           ::access(path.constData(), R_OK | W_OK | X_OK) == 0;
}

// Whether only this user and root can take away what is in `parent`: in a
// folder others may write to, only the sticky bit keeps them from renaming
// the user's folder and putting one of their own in its place.
bool keepsOthersOut(const QByteArray& parent) {
    struct stat status {};
    return ::stat(parent.constData(), &status) == 0 &&
           (status.st_uid == 0 || status.st_uid == ::getuid()) &&
           ((status.st_mode & (S_IWGRP | S_IWOTH)) == 0 || (status.st_mode & S_ISVTX) != 0);
}

// The program's own folder `name` in `parent`, made if it is not there. What
// stands at the name already is used only if it is such a folder.
QByteArray ownFolder(const QByteArray& parent, const QByteArray& name) {
    if (!parent.startsWith('/') || !keepsOthersOut(parent)) {
        return {};
    }
    const QByteArray path = parent + '/' + name;
    ::mkdir(path.constData(), S_IRWXU);
    return isPrivate(path) ? path : QByteArray();
}

QByteArray hostName() {
    char name[256] = {};
    ::gethostname(name, sizeof name - 1);
    return QByteArray(name);
}

} // namespace

PrivateFolder MakePrivateFolder(qsizetype room) {
    const auto fits = [room](const QByteArray& folder) {
        return !folder.isEmpty() &&
               folder.size() + 1 + room < qsizetype(sizeof sockaddr_un::sun_path);
    };
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (runtime.startsWith('/') && fits(runtime) && isPrivate(runtime)) {
        return {runtime, {}};
    }
    const QByteArray program = BEL_ADVERBS_APP_ID "-";
    // The temporary folder is shared: its name carries the user's id, so that
    // users do not stand in each other's way by accident.
    const QByteArray temporary = QFile::encodeName(QDir::tempPath());
    const QByteArray shared = ownFolder(temporary, program + QByteArray::number(::getuid()));
    if (fits(shared)) {
        return {shared, {}};
    }
    // No one else can put anything in the user's cache folder. A home shared
    // by several computers has one folder for each.
    const QByteArray cache =
        QFile::encodeName(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation));
    ::mkdir(cache.constData(), S_IRWXU);
    const QByteArray own = ownFolder(cache, program + hostName());
    if (fits(own)) {
        return {own, {}};
    }
    return {{},
            u"нито XDG_RUNTIME_DIR, нито временната папка „%1“, нито папката за кеш „%2“ "
            u"не дава място само за този потребител"_s.arg(QFile::decodeName(temporary),
                                                           QFile::decodeName(cache))};
}

} // namespace shell
