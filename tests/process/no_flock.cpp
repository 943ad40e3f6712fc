// Preloaded into the program: flock() fails as on a network file system
// without locks.

#include <cerrno>
#include <sys/file.h>

extern "C" int flock(int descriptor, int operation) {
    (void)descriptor;
    (void)operation;
    errno = ENOLCK;
    return -1;
}
