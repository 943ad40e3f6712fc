#include "shell/standard_descriptors.h"

namespace shell {

// A Windows program's standard handles are not numbers that a connection
// could take: nothing to do.
void OpenClosedStandardDescriptors() {}

} // namespace shell
