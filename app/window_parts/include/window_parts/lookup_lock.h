#pragma once

// The window that holds the lookup (the main window's list and box), as the
// practice window beside it sees it: a test under way closes it, so that the
// answers are not a click away, and its end opens it again.

#include <QString>

namespace window_parts {

class LookupLock {
public:
    // Closed, with `why` in the box in place of its report; open again, the
    // report back, for an empty `why`.
    virtual void setLookupClosed(const QString& why) = 0;

protected:
    ~LookupLock() = default;
};

} // namespace window_parts
