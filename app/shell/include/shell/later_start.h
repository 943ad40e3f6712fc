#pragma once

// What a later start hands the first copy: its command line, and the tokens
// its launcher gave it for bringing a window to the front (the X startup id,
// DESKTOP_STARTUP_ID, and Wayland's XDG_ACTIVATION_TOKEN; empty when it had
// none), and the bytes that carry them between the two.

#include "shell/command_line.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace shell {

struct LaterStart {
    QStringList arguments;
    QString startupId;
    QString activationToken;
};

// Launchers' tokens are a few dozen characters. A longer one, or one with a
// control character, is none: it could not be sent on (a Wayland message
// holds at most 4096 bytes) and would match no launch.
constexpr qsizetype MaxTokenLength = 1024;

// The most a hand-over takes: a count, then each string as its length and
// its UTF-16 letters, for the longest command line and the longest tokens.
constexpr qsizetype MaxHandOverBytes =
    4 + 4 * MaxArguments + 2 * MaxArgumentCharacters + 2 * (4 + 2 * MaxTokenLength);

// This start's tokens, read before the application object exists: Qt takes
// DESKTOP_STARTUP_ID out of the environment once it has a display. Tokens
// that are none (see above) are left out. The arguments are the caller's to
// fill in.
LaterStart ThisStart();

QByteArray HandOverBytes(const LaterStart& start);

// Nothing for bytes that are not exactly one hand-over, however they came,
// or whose tokens are none.
std::optional<LaterStart> ReadHandOver(const QByteArray& bytes);

} // namespace shell
