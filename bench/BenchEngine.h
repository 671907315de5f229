#pragma once
// The engine settings every benchmark runs with: preferences in memory, log kept quiet.
#include "content/GameFonts.h"
#include "platform/scene/Engine.h"

namespace sprint::bench {

inline EngineConfig BenchConfig() {
  EngineConfig c;
  c.usePrefsFile = false;
  c.echoLog = false;
  c.fonts = GameFonts();
  return c;
}

}  // namespace sprint::bench
