#pragma once

namespace shell {

// Descriptors 0, 1 and 2 closed at start are opened on /dev/null, before
// anything else opens a file or a connection that would take their place:
// the X connection as descriptor 2 would get every warning written into it.
// They are opened for reading only, so that output to one that was closed
// still fails, as it did, and the program can say so.
void OpenClosedStandardDescriptors();

} // namespace shell
