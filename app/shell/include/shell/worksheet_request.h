#pragma once

// --worksheet LESSON --output FILE: the lesson's worksheet written to a file,
// with no window and no display. The exit status: 0 when it was written.

#include "shell/command_line.h"

int WriteWorksheetRequest(const CommandLine& command);
