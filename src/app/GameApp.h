#pragma once
// Builds the engine for the options, registers the game's content and runs the loop.
#include "app/CommandLine.h"

namespace sprint {

// Returns the process exit code.
int RunGame(const AppOptions& options);

}  // namespace sprint
