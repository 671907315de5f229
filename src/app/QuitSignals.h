#pragma once
// SIGINT and SIGTERM end any run the orderly way: the frame in progress finishes, the game quits
// and saves, and the process exits with 128 + the signal's number. A second signal ends the
// process at once.
#include "platform/scene/EngineSystem.h"

namespace sprint {

void InstallQuitSignalHandlers();
// The number of the signal that asked the game to quit, 0 while none has.
int QuitSignalReceived();

// Turns a received signal into the application's quit request at the end of each frame, so every
// loop (windowed, screenshot, headless, autoplay) stops the way it stops for a quit.
class QuitSignalWatch : public EngineSystem {
 public:
  void OnFrameEnd() override;
};

}  // namespace sprint
