#include "shell/worksheet_request.h"

#include "shell/console_output.h"

// Lessons cannot be read yet: the option is known, and says so.
int WriteWorksheetRequest(const CommandLine& command) {
    Q_UNUSED(command);
    writeOutput(stderr, QStringLiteral("bel-adverbs: работните листове още не могат да се "
                                       "записват\n"));
    return 1;
}
