/*
 * Answers with POSIX calls what a path is, whether data reached the disk and why the last call
 * failed. KindOf and SameFile rest on stat, while LastReason only reads errno, which a later call
 * may overwrite, so it must be read straight after the failure.
 */
#include "system_file.h"

#include <QFile>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace saved_file {

namespace {

bool statOf(const QString& path, struct stat& status) {
    return ::stat(QFile::encodeName(path).constData(), &status) == 0;
}

} // namespace

PathKind KindOf(const QString& path) {
    struct stat status {};
    // Every failure of stat counts as missing, a dangling link or a folder that may not be
    // searched too; refused() lets such a path through and leaves the verdict to the open.
    if (!statOf(path, status)) {
        return PathKind::Missing;
    }
    return S_ISREG(status.st_mode)   ? PathKind::RegularFile
           : S_ISDIR(status.st_mode) ? PathKind::Folder
                                     : PathKind::Other;
}

bool SameFile(const QString& one, const QString& other) {
    struct stat first {};
    struct stat second {};
    return statOf(one, first) && statOf(other, second) && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

Reason LastReason() {
    switch (errno) {
    case ENOSPC:
        return Reason::NoSpace;
    case EDQUOT:
        return Reason::Quota;
    case EACCES:
    case EPERM:
        return Reason::NoRight;
    case EROFS:
        return Reason::ReadOnlyDisk;
    case ETXTBSY:
    case EBUSY:
        return Reason::InUse;
    case ELOOP:
        return Reason::LinkLoop;
    case EISDIR:
        return Reason::IsFolder;
    // An open that creates its file fails so when a folder on the way is missing, not the file.
    case ENOENT:
        return Reason::NoFolder;
    case ENOTDIR:
        return Reason::NotAFolder;
    case ENAMETOOLONG:
        return Reason::NameTooLong;
    case EFBIG:
        return Reason::TooLarge;
    case EIO:
        return Reason::DiskFault;
    default:
        return Reason::Unknown;
    }
}

void ClearLastReason() {
    errno = 0;
}

bool SyncToDisk(int handle) {
    return ::fsync(handle) == 0;
}

bool StandardOutputIsTerminal() {
    return ::isatty(STDOUT_FILENO) == 1;
}

void MakeStandardOutputBinary() {}

} // namespace saved_file
