#pragma once
// A fresh headless engine per test: memory-only preferences, fixed seed, quiet stderr.
#include "content/GameFonts.h"
#include "platform/scene/Engine.h"

namespace sprint::test {

inline EngineConfig QuietConfig() {
  EngineConfig config;
  config.usePrefsFile = false;
  config.echoLog = false;
  config.seed = 12345;
  config.language = "English";
  config.fonts = GameFonts();
  return config;
}

}  // namespace sprint::test
