#pragma once

// The program's resident size, from Linux's count of its resident pages.

#include <QFile>

#include <unistd.h>

// In bytes; 0 where /proc cannot tell.
inline long ResidentSize() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) {
        return 0;
    }
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLong() * sysconf(_SC_PAGESIZE) : 0;
}
