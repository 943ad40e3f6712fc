#pragma once

// What the system says of a path, of a write to the disk and of the call
// that just failed, in the same words on every system.

#include <QString>

namespace saved_file {

enum class Reason {
    Unknown,
    NoSpace,
    Quota,
    NoRight,
    ReadOnlyDisk,
    InUse,
    LinkLoop,
    IsFolder,
    NoFolder,
    NotAFolder,
    NameTooLong,
    TooLarge,
    DiskFault,
    ShortWrite,
    NotAFile,
    IsTheSource,
    Terminal,
};

enum class PathKind { Missing, RegularFile, Folder, Other };

// What is at `path`, links followed.
PathKind KindOf(const QString& path);

// Whether both paths name one file: one inode, or on Windows one file index
// on one volume, so that hard and symbolic links count.
bool SameFile(const QString& one, const QString& other);

// The reason of the system call that failed last (errno or GetLastError),
// Unknown when it left none; cleared before a call to read it after.
Reason LastReason();
void ClearLastReason();

// The file's data on the disk, not only in the system's cache.
bool SyncToDisk(int handle);

// Whether standard output is a terminal; made binary where the system would
// change line ends.
bool StandardOutputIsTerminal();
void MakeStandardOutputBinary();

} // namespace saved_file
