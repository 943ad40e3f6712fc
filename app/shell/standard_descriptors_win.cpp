#include "shell/standard_descriptors.h"

// A Windows program's standard handles are not numbers that a connection
// could take: nothing to do.
void openClosedStandardDescriptors() {}
