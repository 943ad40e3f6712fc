/*
 * Writes and flushes in one call, so a failure that shows only when the buffer empties is reported
 * too.
 */
#include "shell/console_output.h"

namespace shell {

bool WriteOutput(std::FILE* stream, const QString& text) {
    const bool written = std::fputs(text.toLocal8Bit().constData(), stream) >= 0;
    // Flushing comes first, as && would skip it after a failed write.
    return std::fflush(stream) == 0 && written;
}

} // namespace shell
