#pragma once
// The engine settings every benchmark runs with: preferences in memory, log kept quiet.
#include "platform/scene/Engine.h"

namespace sprint::bench {

inline EngineConfig BenchConfig() {
  EngineConfig c;
  c.usePrefsFile = false;
  c.echoLog = false;
  return c;
}

}  // namespace sprint::bench
