#include "shell/later_start.h"

#include <QDataStream>
#include <QIODevice>

LaterStart ThisStart() {
    return {{},
            qEnvironmentVariable("DESKTOP_STARTUP_ID"),
            qEnvironmentVariable("XDG_ACTIVATION_TOKEN")};
}

QByteArray HandOverBytes(const LaterStart& start) {
    QByteArray bytes;
    QDataStream writer(&bytes, QIODevice::WriteOnly);
    writer << start.arguments << start.startupId << start.activationToken;
    return bytes;
}

// The stream would reserve room for as many strings as the first four bytes
// say, before reading any: a count the bytes cannot hold is refused first.
std::optional<LaterStart> ReadHandOver(const QByteArray& bytes) {
    QDataStream reader(bytes);
    quint32 strings = 0;
    reader >> strings;
    if (reader.status() != QDataStream::Ok || strings > quint32(bytes.size() / 4)) {
        return std::nullopt;
    }
    reader.device()->seek(0);
    LaterStart start;
    reader >> start.arguments >> start.startupId >> start.activationToken;
    if (reader.status() != QDataStream::Ok || !reader.atEnd() || start.arguments.isEmpty()) {
        return std::nullopt;
    }
    return start;
}
