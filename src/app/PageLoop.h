#pragma once
// The browser build's loop: the page calls one frame per display refresh, and each frame does
// what the desktop loop's does (events, the steps the clock asks for at 1/60 s each, only the
// last drawn), so races play and replay alike. Takes the run over for the page's lifetime.
#include <memory>

#include "app/GameRun.h"

namespace sprint {

class RequestedFramesDevice;

// replaying: the player's input is left out and the result line printed at the end screen.
[[noreturn]] void RunInPage(std::unique_ptr<GameRun> run, RequestedFramesDevice* frames,
                            bool replaying = false);

}  // namespace sprint
