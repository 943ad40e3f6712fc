#pragma once

// Qt prints several lines and aborts when it cannot start its platform
// plugin. Between these two calls, which wrap the construction of the
// application object, Qt's messages are held back. A fatal one ends the
// program with exit status 1 and a line of its own on stderr: when no display
// could be reached, that line alone; otherwise the line is followed by what
// Qt said (which plugin it could not load, which ones it found). Without a
// fatal message, the held messages are passed on when released.
void holdStartupMessages();
void releaseStartupMessages();
