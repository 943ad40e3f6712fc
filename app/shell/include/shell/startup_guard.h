#pragma once

namespace shell {

// Qt prints several lines and aborts when it cannot start its platform
// plugin, and waits for ever on a display that takes the connection and
// never answers. Between these two calls, which wrap the construction of the
// application object, Qt's messages are held back. A fatal one, or a
// construction that takes longer than DisplayTimeoutMs, ends the program
// with exit status 1 and a line of its own on stderr: when no display could
// be reached, that line alone; otherwise the line is followed by what Qt said
// (which plugin it could not load, which ones it found). Without a fatal
// message, the held messages are passed on when released, but for Qt's
// warnings about the runtime folder: the program finds a folder of its own
// and says itself when it has none (private_folder.h).
void HoldStartupMessages();
void ReleaseStartupMessages();

// Generous for a remote display over a slow line.
constexpr int DisplayTimeoutMs = 10'000;

} // namespace shell
