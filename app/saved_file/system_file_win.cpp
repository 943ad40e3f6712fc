/*
 * Answers questions about paths, the disk and standard output through the Win32 API. Paths are
 * judged on an open handle, closed again before the answer is returned. Failures are read from
 * GetLastError, one value per thread that a later call may replace, so LastReason belongs straight
 * after the call that failed.
 */
#include "system_file.h"

#include <QDir>

#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace saved_file {

namespace {

// NTFS's quota, as Windows names it; MinGW's headers lack the name.
constexpr DWORD DiskQuotaExceeded = 1295;

// The file itself, opened for no more than its attributes, so that any
// other program's use of it does not stand in the way.
HANDLE openForAttributes(const QString& path) {
    const QString native = QDir::toNativeSeparators(path);
    // Access 0 asks for no reading or writing, and sharing all three ways lets other programs keep
    // theirs. Without FILE_FLAG_BACKUP_SEMANTICS a folder could not be opened and would pass for
    // missing; as FILE_FLAG_OPEN_REPARSE_POINT is not given, a symbolic link is followed to its
    // target.
    return CreateFileW(reinterpret_cast<const wchar_t*>(native.utf16()), 0,
                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                       OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

bool informationOf(const QString& path, BY_HANDLE_FILE_INFORMATION& information) {
    const HANDLE file = openForAttributes(path);
    if (file == INVALID_HANDLE_VALUE) {
        return false;
    }
    const bool known = GetFileInformationByHandle(file, &information) != 0;
    CloseHandle(file);
    return known;
}

} // namespace

PathKind KindOf(const QString& path) {
    const HANDLE file = openForAttributes(path);
    // Whatever the reason, a path that does not open is taken for missing, and the save's own open
    // has the last word.
    if (file == INVALID_HANDLE_VALUE) {
        return PathKind::Missing;
    }
    // NUL, CON and pipes are no files on a disk.
    const DWORD type = GetFileType(file);
    BY_HANDLE_FILE_INFORMATION information{};
    const bool known = GetFileInformationByHandle(file, &information) != 0;
    CloseHandle(file);
    // A folder gets past this test, as its handle is a disk handle too; the attribute below tells
    // it from a file.
    if (type != FILE_TYPE_DISK || !known) {
        return PathKind::Other;
    }
    return (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? PathKind::Folder
                                                                          : PathKind::RegularFile;
}

bool SameFile(const QString& one, const QString& other) {
    BY_HANDLE_FILE_INFORMATION first{};
    BY_HANDLE_FILE_INFORMATION second{};
    // The index is one 64-bit number in two halves and counts only within its volume, so all three
    // must match. A path that cannot be opened matches nothing.
    return informationOf(one, first) && informationOf(other, second) &&
           first.dwVolumeSerialNumber == second.dwVolumeSerialNumber &&
           first.nFileIndexHigh == second.nFileIndexHigh &&
           first.nFileIndexLow == second.nFileIndexLow;
}

Reason LastReason() {
    switch (GetLastError()) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return Reason::NoSpace;
    case DiskQuotaExceeded:
    case ERROR_NOT_ENOUGH_QUOTA:
        return Reason::Quota;
    case ERROR_ACCESS_DENIED:
    case ERROR_PRIVILEGE_NOT_HELD:
        return Reason::NoRight;
    case ERROR_WRITE_PROTECT:
        return Reason::ReadOnlyDisk;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return Reason::InUse;
    case ERROR_CANT_RESOLVE_FILENAME:
        return Reason::LinkLoop;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        return Reason::NoFolder;
    case ERROR_DIRECTORY:
        return Reason::NotAFolder;
    case ERROR_FILENAME_EXCED_RANGE:
        return Reason::NameTooLong;
    case ERROR_FILE_TOO_LARGE:
        return Reason::TooLarge;
    case ERROR_CRC:
    case ERROR_WRITE_FAULT:
    case ERROR_IO_DEVICE:
        return Reason::DiskFault;
    default:
        return Reason::Unknown;
    }
}

void ClearLastReason() {
    SetLastError(ERROR_SUCCESS);
}

bool SyncToDisk(int handle) {
    // The handle is a C runtime descriptor, and FlushFileBuffers wants the Windows handle beneath
    // it.
    return FlushFileBuffers(reinterpret_cast<HANDLE>(_get_osfhandle(handle))) != 0;
}

// A console, not NUL, which is a character device too.
bool StandardOutputIsTerminal() {
    DWORD mode = 0;
    return GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &mode) != 0;
}

void MakeStandardOutputBinary() {
    // In text mode the runtime would write each byte 10 as 13 10 and so break binary data.
    _setmode(_fileno(stdout), _O_BINARY);
}

} // namespace saved_file
