#include "private_folder.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

bool isPrivate(const QByteArray& path) {
    struct stat status {};
    return ::lstat(path.constData(), &status) == 0 && S_ISDIR(status.st_mode) &&
           status.st_uid == ::getuid() && (status.st_mode & (S_IRWXG | S_IRWXO)) == 0 &&
           ::access(path.constData(), R_OK | W_OK | X_OK) == 0;
}

// The program's own folder `name` in `parent`, made if it is not there. What
// stands at the name already is used only if it is such a folder.
QByteArray ownFolder(const QByteArray& parent, const QByteArray& name) {
    if (!parent.startsWith('/')) {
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

QByteArray privateFolder(qsizetype room) {
    const auto fits = [room](const QByteArray& folder) {
        return !folder.isEmpty() &&
               folder.size() + 1 + room < qsizetype(sizeof sockaddr_un::sun_path);
    };
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (runtime.startsWith('/') && fits(runtime) && isPrivate(runtime)) {
        return runtime;
    }
    const QByteArray program = BEL_ADVERBS_APP_ID "-";
    // The temporary folder is shared: its name carries the user's id, so that
    // users do not stand in each other's way by accident.
    const QByteArray shared =
        ownFolder(QFile::encodeName(QDir::tempPath()), program + QByteArray::number(::getuid()));
    if (fits(shared)) {
        return shared;
    }
    // No one else can put anything in the user's cache folder. A home shared
    // by several computers has one folder for each.
    const QByteArray cache =
        QFile::encodeName(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation));
    ::mkdir(cache.constData(), S_IRWXU);
    const QByteArray own = ownFolder(cache, program + hostName());
    return fits(own) ? own : QByteArray();
}
