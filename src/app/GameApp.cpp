#include "app/GameApp.h"

#include <charconv>
#include <chrono>
#include <cstdio>

#include "content/GameContent.h"
#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/SceneManager.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlHaptics.h"

namespace sprint {

namespace {

bool LoadStartScene(Engine& engine, const std::string& scene) {
  if (scene.empty()) return engine.scenes().LoadNow(0);
  int index = 0;
  auto [end, ec] = std::from_chars(scene.data(), scene.data() + scene.size(), index);
  if (ec == std::errc() && end == scene.data() + scene.size())
    return engine.scenes().LoadNow(index);
  return engine.scenes().LoadNow(scene);
}

}  // namespace

int RunGame(const AppOptions& options) {
  EngineConfig config;
  config.headless = true;
  config.seed = options.seed.value_or(
      static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  config.dataDir = options.dataDir;
  config.language = options.language;
  config.cohort = options.cohort;
  Engine engine(config);
  RegisterGameContent(engine);
  // Windowed runs play sound and rumble; headless runs keep the silent, recording stand-ins.
  if (!options.headless) {
    InstallSdlAudio(engine);
    InstallSdlHaptics(engine);
  }
  if (!LoadStartScene(engine, options.scene)) {
    std::fprintf(stderr, "spotlight-sprint: no scene \"%s\" (scenes:", options.scene.c_str());
    for (int i = 0; i < engine.scenes().sceneCountInBuildSettings(); ++i)
      std::fprintf(stderr, " %d %s", i, engine.scenes().NameAt(i).c_str());
    std::fprintf(stderr, ")\n");
    return 2;
  }

  if (!options.headless) {
    std::printf("The game window comes with the renderer; running headless for a few seconds.\n");
  }
  int frames = options.frames.value_or(options.headless ? -1 : 300);
  for (int frame = 0; frames < 0 || frame < frames; ++frame) {
    engine.Step(1.0 / 60.0);
    if (engine.application().quitRequested()) break;
  }
  engine.Shutdown();
  return 0;
}

}  // namespace sprint
