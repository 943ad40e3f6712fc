#include "shell/later_start.h"

#include <QDataStream>
#include <QIODevice>

#include <algorithm>

namespace shell {

namespace {

// An empty token passes, as it stands for having none.
bool usableToken(const QString& token) {
    return token.size() <= MaxTokenLength &&
           std::none_of(token.begin(), token.end(), [](QChar character) {
               return character.category() == QChar::Other_Control;
           });
}

QString tokenFrom(const char* variable) {
    const QString token = qEnvironmentVariable(variable);
    return usableToken(token) ? token : QString();
}

} // namespace

LaterStart ThisStart() {
    return {{}, tokenFrom("DESKTOP_STARTUP_ID"), tokenFrom("XDG_ACTIVATION_TOKEN")};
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
    // Each string takes at least its four-byte length, so 40 bytes can hold no more than 10.
    if (reader.status() != QDataStream::Ok || strings > quint32(bytes.size() / 4)) {
        return std::nullopt;
    }
    // The list reads its own count again.
    reader.device()->seek(0);
    LaterStart start;
    reader >> start.arguments >> start.startupId >> start.activationToken;
    if (reader.status() != QDataStream::Ok || !reader.atEnd() || start.arguments.isEmpty() ||
        !usableToken(start.startupId) || !usableToken(start.activationToken)) {
        return std::nullopt;
    }
    return start;
}

} // namespace shell
