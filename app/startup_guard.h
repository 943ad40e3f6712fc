#pragma once

// Without a display Qt prints several lines and aborts. Between these two
// calls, which wrap the construction of the application object, Qt's
// messages are held back: a fatal one becomes a single line on stderr and
// exit status 1; otherwise the held messages are passed on when released.
void holdStartupMessages();
void releaseStartupMessages();
