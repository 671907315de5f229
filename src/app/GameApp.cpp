#include "app/GameApp.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <thread>

#include "app/Autoplay.h"
#include "app/DataFolder.h"
#include "app/FramePacer.h"
#include "app/GameRun.h"
#include "app/IconExport.h"
#include "app/LeakChecks.h"
#include "app/QuitSignals.h"
#include "app/RaceReplays.h"
#include "app/RequestedFramesDevice.h"
#include "app/ScriptedRun.h"
#include "app/StartupReport.h"
#include "content/GameContent.h"
#include "content/GameFonts.h"
#include "content/level/TrackPieces.h"
#include "content/sounds/SoundExport.h"
#include "content/ContentValidator.h"
#include "platform/Application.h"
#include "platform/data/JsonText.h"
#include "platform/data/Resources.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/DrawList2D.h"
#include "platform/render/RenderSystem.h"
#include "platform/save/FolderLock.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdl/PngFile.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlHaptics.h"
#include "platform/sdl/SdlPlatform.h"
#include "platform/services/Services.h"
#include "progress/SavedKeys.h"
#include "replay/ReplaySession.h"
#ifdef __EMSCRIPTEN__
#include "app/PageLoop.h"
#include "platform/Log.h"
#include "platform/save/PlayerPrefs.h"
#include "platform/sdl/web/WebPage.h"
#endif

namespace sprint {

namespace {

// The build index of the scene named (by name or index; empty: the menu), if there is one.
std::optional<int> StartSceneIndex(Engine& engine, const std::string& scene) {
  if (scene.empty()) return 0;
  int index = 0;
  auto [end, ec] = std::from_chars(scene.data(), scene.data() + scene.size(), index);
  if (ec == std::errc() && end == scene.data() + scene.size()) {
    if (index >= 0 && index < engine.scenes().sceneCountInBuildSettings()) return index;
    return std::nullopt;
  }
  return engine.scenes().BuildIndexOf(scene);
}

constexpr double kFrameSeconds = 1.0 / 60.0;
// Catching up, the desktop loop steps at most this many frames per displayed frame: 15 frames a
// second still play at full speed, and a slower machine runs the game slower, not in a spiral.
constexpr int kMostStepsPerFrame = 4;

// The last rendered frame as a PNG file.
bool WriteFrame(Engine& engine, const std::string& file) {
  int w = 0, h = 0;
  std::vector<uint8_t> pixels;
  return engine.GetSystem<RenderSystem>()->device().ReadPixels(w, h, pixels) &&
         WritePng(file, w, h, pixels);
}

// Steps at 1/60 s until the game clock reaches the requested time, then writes that frame. Only
// the frame that reaches it is drawn: the ones before are stepped as fast as a headless run.
int RunScreenshot(Engine& engine, SdlPlatform& platform, RequestedFramesDevice& device,
                  const AppOptions& options) {
  const double at = options.screenshotAt.value_or(0);
  const TimeState& time = engine.time();
  bool drawn = false;
  do {
    // The game clock after this frame, as the engine will advance it.
    double next = time.time + std::min(kFrameSeconds, static_cast<double>(time.maximumDeltaTime)) *
                                  static_cast<double>(time.timeScale);
    if (next + 1e-9 >= at) device.RequestFrame();
    drawn = device.WantsFrame();
    platform.PumpEvents(nullptr);
    engine.Step(kFrameSeconds);
  } while (time.time + 1e-9 < at && !engine.application().quitRequested());
  if (QuitSignalReceived()) {
    std::fprintf(stderr, "spotlight-sprint: stopped before the screenshot; nothing written\n");
    return 1;
  }
  if (!drawn) {  // the game changed its time scale in that frame: draw the next one
    device.RequestFrame();
    platform.PumpEvents(nullptr);
    engine.Step(kFrameSeconds);
  }
  if (!WriteFrame(engine, options.screenshotPath)) {
    std::fprintf(stderr, "spotlight-sprint: cannot write the screenshot \"%s\"\n",
                 options.screenshotPath.c_str());
    return 1;
  }
  return 0;
}

// Prints the replay's result line; 0 when it is the race's, else 3 with what differs.
int ReportReplay(const std::string& file, const RaceRecord& race, const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
  std::string differs = ReplayDivergence(race.result, nlohmann::json::parse(line));
  if (differs.empty()) return 0;
  std::fprintf(stderr, "spotlight-sprint: the replay of %s diverged from the race: %s\n",
               file.c_str(), differs.c_str());
  return 3;
}

// The desktop loop: events, the frame's steps, present, and a cap at 60 frames per second.
// Every step is 1/60 s of game time, so a race depends on its input alone and its recording
// plays back exactly; a machine too slow for 60 frames steps more than once a frame (drawing the
// last) to keep up with the clock (FramePacer). --frames counts displayed frames.
// Watching a replay, the player's own input is left out, and the result line is printed (and
// checked) when the end screen is ready; the window stays until it is closed.
int RunWindowed(Engine& engine, SdlPlatform& platform, RequestedFramesDevice& device,
                const AppOptions& options, StartupReport& startup,
                const RaceRecord* replay = nullptr) {
  int code = 0;
  bool reported = false;
  auto& input = *engine.GetSystem<InputSystem>();
  auto& render = *engine.GetSystem<RenderSystem>();
  using Clock = FramePacer::Clock;
  const auto start = Clock::now();
  FramePacer pacer(
      std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kFrameSeconds)),
      kMostStepsPerFrame, start);
  long steps = 0;
  int frame = 0;
  for (; !options.frames || frame < *options.frames; ++frame) {
    // A replay leaves the viewer's input out until its race has ended (Escape closes it); its
    // end screen then takes the press of its Close button.
    if (!platform.PumpEvents(replay && !reported ? nullptr : &input)) break;
    ReapClosedRaceWindows();
    render.SetScreenSize(platform.width(), platform.height());
    steps += StepDrawingLast(engine, device, pacer.StepsDue(Clock::now()), kFrameSeconds);
    if (engine.application().quitRequested()) break;
    if (const ReplaySession& session = ReplaySession::In(engine);
        replay && !reported && session.raceFinished() && session.lastRace()) {
      reported = true;
      code = ReportReplay(options.replayPath, *replay, JsonText(session.lastRace()->result));
    }
    platform.Present();
    if (frame == 0 && options.startupReport) {
      startup.Mark("firstFrameMs");
      std::printf("%s\n", startup.Line().c_str());
      std::fflush(stdout);
    }
    if (pacer.nextStep() > Clock::now()) std::this_thread::sleep_until(pacer.nextStep());
  }
  if (options.frameReport) {
    using Seconds = std::chrono::duration<double>;
    nlohmann::json line = {{"displayedFrames", frame},
                           {"steps", steps},
                           {"gameSeconds", static_cast<double>(steps) * kFrameSeconds},
                           {"realSeconds", Seconds(Clock::now() - start).count()},
                           {"droppedSeconds", Seconds(pacer.dropped()).count()}};
    std::printf("%s\n", JsonText(line).c_str());
    std::fflush(stdout);
  }
  return code;
}

// Checks the content with the game's own readers; prints one line per problem.
int RunContentValidation(const AppOptions& options) {
  EngineConfig config;
  config.headless = true;
  config.usePrefsFile = false;
  config.echoLog = false;
  config.seed = options.seed.value_or(1);
  Engine engine(config);
  ContentProblems problems = ValidateContent(engine.resources(), GameSectionKit());
  for (const ContentProblem& problem : problems) std::printf("%s\n", problem.Text().c_str());
  if (problems.empty())
    std::printf("content is clean: %s\n", engine.resources().root().c_str());
  else
    std::printf("%zu problem%s in %s\n", problems.size(), problems.size() == 1 ? "" : "s",
                engine.resources().root().c_str());
  engine.Shutdown();
  return problems.empty() ? 0 : 1;
}

// --level N: the profile continues at level N on a freshly drawn course.
void StartAtLevel(const AppOptions& options) {
  // A fresh profile gets its name too, or the menu's first start would put it back at level 1.
  if (!SavedKeys::Name.Has()) SavedKeys::Name.Set(SavedKeys::Name.defaultValue);
  SavedKeys::Level.Set(*options.level);
  SavedKeys::ExistingLevel.Delete();
  if (options.bonus)
    SavedKeys::BonusLevel.Set(1);
  else
    SavedKeys::BonusLevel.Delete();
  SavedKeys::Save();
}

// A script's frames: exactly 1/60 s each. In a window nobody sees, as fast as the machine goes;
// in a visible one, presented at 60 frames per second. The player's own mouse and keyboard are
// left out: the script is the player.
int RunScriptFrames(Engine& engine, SdlPlatform* platform, RequestedFramesDevice* device,
                    bool hidden, const AppOptions& options, const Script& script,
                    const ScriptContext& context) {
  const bool visible = platform && !hidden;
  using Clock = std::chrono::steady_clock;
  auto nextFrame = Clock::now();
  const auto period =
      std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kFrameSeconds));
  ScriptFrames frames;
  frames.step = [&] {
    if (platform && !platform->PumpEvents(nullptr)) engine.application().RequestQuit();
    if (visible) device->RequestFrame();
    engine.Step(kFrameSeconds);
    if (!visible) return;
    platform->Present();
    nextFrame += period;
    if (nextFrame > Clock::now())
      std::this_thread::sleep_until(nextFrame);
    else
      nextFrame = Clock::now();
  };
  if (platform)
    frames.screenshot = [&](const std::string& file) {
      device->RequestFrame();
      frames.step();  // a frame that shows what the last step did
      return WriteFrame(engine, file);
    };
  return RunScript(engine, options.scriptPath, script, context, frames);
}

// The recorded race, headless: its result line, and whether it ended as the race did.
int PlayBackRace(Engine& engine, const std::string& file, const RaceRecord& race) {
  // A little past the race's own end, so that a diverging replay still stops soon.
  AutoplayResult result = RunAutoplayRace(engine, race.frames() + 10L * 60);
  // The session's line counts only the race's own sounds (not a menu's ahead of it).
  const ReplaySession& session = ReplaySession::In(engine);
  if (session.raceFinished() && session.lastRace())
    return ReportReplay(file, race, session.lastRace()->result.dump());
  return ReportReplay(file, race, AutoplayResultJson(result));
}

// An older game ran a race after the menu in the physics world the menu had used, which plays
// a little otherwise than a new one; such a race is replayed after a moment of the menu, in the
// world it leaves (a physics step of it), as it was recorded.
void StepTheMenuAheadOfAnOlderRace(Engine& engine, const RaceRecord& race) {
  if (!race.ranInAWorldUsedBefore()) return;
  if (PhysicsWorld* physics = PhysicsWorld::Current()) physics->startsAfreshWhenEmpty = false;
  if (!engine.scenes().LoadNow("MenuScene")) return;
  for (int frame = 0; frame < 2; ++frame) engine.Step(kFrameSeconds);
}

}  // namespace

int RunGame(const AppOptions& givenOptions) {
  // On the heap: in the browser the page's frame loop goes on after this function's stack.
  auto run = std::make_unique<GameRun>();
  run->options = givenOptions;
#ifdef __EMSCRIPTEN__
  // The page's persistent folder, unless the address names another.
  if (run->options.dataDir.empty()) run->options.dataDir = web::kSaveFolder;
#endif
  const AppOptions& options = run->options;
  StartupReport& startup = run->startup;
  if (options.validateContent) return RunContentValidation(options);
  InstallQuitSignalHandlers();
  // A folder the player named must work: better to stop now than to play and lose the progress.
  if (!options.dataDir.empty()) {
    if (std::string problem = DataFolderProblem(options.dataDir); !problem.empty()) {
      std::fprintf(stderr, "spotlight-sprint: --data-dir \"%s\" cannot be used: %s\n",
                   options.dataDir.c_str(), problem.c_str());
      return 2;
    }
  }
  const bool replaying = !options.replayPath.empty();
  // The profile's folder is this run's alone while it runs; a replay plays on a profile of its
  // own and takes no lock.
  std::unique_ptr<FolderLock> folderLock;
  std::string progressNotKept;
  if (!replaying && options.exportSoundsDir.empty()) {
    ProfileFolder folder = TakeProfileFolder(options.dataDir);
    if (folder.exitCode) return *folder.exitCode;
    folderLock = std::move(folder.lock);
    progressNotKept = folder.progressNotKept;
  }
  if (!options.exportSoundsDir.empty()) {
    std::string error;
    if (ExportGameSounds(options.exportSoundsDir, error)) return 0;
    std::fprintf(stderr, "spotlight-sprint: %s\n", error.c_str());
    return 1;
  }
  // A recorded race that cannot be read is refused before anything starts.
  RaceRecord& replay = run->replay;
  if (replaying) {
    if (std::string why = ReplayStore::Load(options.replayPath, replay); !why.empty()) {
      std::fprintf(stderr, "spotlight-sprint: %s\n", why.c_str());
      return 2;
    }
  }
  EngineConfig config;
  const bool screenshot = !options.screenshotPath.empty();
  const bool scripted = !options.scriptPath.empty();
  // A headless script that takes screenshots renders in a window nobody sees.
  const bool exportingIcon = !options.exportIconDir.empty();
  bool hiddenWindow = screenshot || exportingIcon;
  bool windowed = !options.headless || screenshot;
  config.headless = !windowed;
  config.seed = options.seed.value_or(
      static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  config.dataDir = options.dataDir;
#ifdef __EMSCRIPTEN__
  // A script's frames are not paced in the page: nothing may wait there.
  if (scripted) hiddenWindow = true;
#endif
  config.prefsCopyFolder = options.saveCopies;
  config.language = options.language;
  config.languageChosen = !options.language.empty();
  config.cohort = options.cohort;
  config.captureRun = screenshot;
  config.fonts = GameFonts();
  config.progressNotKept = progressNotKept;
  // A replay plays on a profile of its own: the player's save and analytics stay untouched.
  ScratchFolder& replayFolder = run->replayFolder;
  if (replaying) {
    config.usePrefsFile = false;
    config.prefsCopyFolder.clear();
    config.cohort = replay.cohort;
    config.dataDir = replayFolder.Create();
  }
  run->engine = std::make_unique<Engine>(config);
  Engine& engine = *run->engine;
#ifdef __EMSCRIPTEN__
  if (!replaying) {
    engine.prefs().AfterEachSave([] { web::RequestSaveFlush(); });
    if (!web::SaveFolderReady())
      Log::Warning("this browser keeps no storage for the page: progress will not be kept");
  }
#endif
  // Input first, so every frame starts from this frame's events.
  auto& input = engine.AddSystem(std::make_unique<InputSystem>());
  engine.GetOrAddSystem<DrawList2DQueue>();
  engine.AddSystem(std::make_unique<QuitSignalWatch>());
  RegisterGameContent(engine);
  Services::Current().SetPublisher(
      std::make_unique<LocalPublisherSdk>(PublisherSettingsFor(options)));
  // A script that does not parse is refused before the game starts.
  Script script;
  ScriptContext scriptContext;
  if (scripted) {
    scriptContext = GameScriptContext(engine);
    std::string error;
    if (!LoadScript(options.scriptPath, scriptContext, script, error)) {
      std::fprintf(stderr, "spotlight-sprint: %s\n", error.c_str());
      return 2;
    }
    if (options.headless && ScriptTakesScreenshots(script)) hiddenWindow = windowed = true;
  }
  // The pilot races, and --level starts a race: without a scene named, they start in the game.
  const std::string startScene =
      replaying || (options.scene.empty() && (options.autoplay || options.level))
          ? std::string("GameScene")
          : options.scene;
  // A scene that is not there is refused before a window opens, in every kind of run.
  const std::optional<int> startSceneIndex = StartSceneIndex(engine, startScene);
  if (!startSceneIndex) {
    std::fprintf(stderr, "spotlight-sprint: no scene \"%s\" (scenes:", startScene.c_str());
    for (int i = 0; i < engine.scenes().sceneCountInBuildSettings(); ++i)
      std::fprintf(stderr, " %d %s", i, engine.scenes().NameAt(i).c_str());
    std::fprintf(stderr, ")\n");
    return 2;
  }
  auto& render = engine.GetOrAddSystem<RenderSystem>();
  render.SetScreenSize(options.windowWidth, options.windowHeight);
  input.SetScreenSize(options.windowWidth, options.windowHeight);

  SdlPlatform& platform = run->platform;
  // Every window draws only the frames asked for: the desktop loop the last of the steps it
  // catches up with; screenshots and a headless script's screenshots the frames they write.
  RequestedFramesDevice* windowFrames = nullptr;
  if (windowed) {
    SdlPlatform::Options window;
    window.width = options.windowWidth;
    window.height = options.windowHeight;
    window.fullscreen = options.fullscreen && !hiddenWindow;
    window.hidden = hiddenWindow;
    window.vsync = !hiddenWindow;
    std::string error;
    if (!platform.Open(window, error)) {
      std::fprintf(stderr, "spotlight-sprint: %s\n", error.c_str());
      return 1;
    }
    startup.Mark("windowMs");
    // Multisampling is the smoothest edge, but a CPU rasteriser cannot afford it at 60 fps;
    // a screenshot is a single frame, so it always gets it.
    int samples = hiddenWindow || !platform.softwareRenderer() ? 4 : 0;
    auto device = platform.CreateRenderDevice(error, samples);
    if (!device) {
      std::fprintf(stderr, "spotlight-sprint: the OpenGL renderer does not start: %s\n",
                   error.c_str());
      return 1;
    }
    startup.Mark("rendererMs");
    auto wrapped = std::make_unique<RequestedFramesDevice>(std::move(device));
    windowFrames = wrapped.get();
    render.SetDevice(std::move(wrapped));
    KeepGlDriverForLeakChecks();
    if (!hiddenWindow && platform.softwareRenderer())
      render.settings().UseSoftwareRasteriserQuality();
    if (!hiddenWindow) {
      render.SetScreenSize(platform.width(), platform.height());
      input.SetScreenSize(platform.width(), platform.height());
    }
  }
  // Windowed runs play sound and rumble; headless runs keep the silent, recording stand-ins.
  if (windowed && !hiddenWindow) {
    InstallSdlAudio(engine);
    InstallSdlHaptics(engine);
  }
  if (exportingIcon) {
    std::string error;
    int code = ExportGameIcons(options.exportIconDir, error) ? 0 : 1;
    if (code) std::fprintf(stderr, "spotlight-sprint: %s\n", error.c_str());
    engine.Shutdown();
    render.SetDevice(nullptr);
    return code;
  }
  RecordRaces(engine, !replaying);
  // A quit signal stops even a long run of catching-up steps (a replay's clock far ahead).
  engine.SetStepInterrupt([] { return QuitSignalReceived() != 0; });
  ReplaySession::In(engine).pilotFlies = options.autoplay;
  ReplaySession::In(engine).showsKnockouts = windowed;
  if (windowed && !hiddenWindow && !replaying)
    ReplaySession::In(engine).watch = [](const std::filesystem::path& file) {
      WatchRaceInNewWindow(file);
    };
  if (replaying) {
    ReplaySession::In(engine).recordedAt = RecordedAt(options.replayPath);
    ReplaySession::In(engine).PlayBack(replay);
  }
  if (options.level && !replaying) StartAtLevel(options);
  if (replaying) StepTheMenuAheadOfAnOlderRace(engine, replay);
  engine.scenes().LoadNow(*startSceneIndex);
  startup.Mark("sceneMs");

  int code = 0;
  PilotSettings pilot;
  if (!options.pilot.empty()) {
    pilot.style = PilotStyleNamed(options.pilot).value_or(PilotStyle::Careful);
    pilot.seed = config.seed;
    pilot.logsRace = true;
  }
  if (options.autoplay && !replaying) AttachAutoplayPilot(engine, pilot);
  if (replaying && windowed) {
#ifdef __EMSCRIPTEN__
    RunInPage(std::move(run), windowFrames, true);
#endif
    code = RunWindowed(engine, platform, *windowFrames, options, startup, &replay);
  } else if (replaying) {
    code = PlayBackRace(engine, options.replayPath, replay);
  } else if (scripted) {
    code = RunScriptFrames(engine, windowed ? &platform : nullptr, windowFrames, hiddenWindow,
                           options, script, scriptContext);
  } else if (options.autoplay && !windowed) {
    // --frames N stops the race after N frames: a race cut there as asked is no failure.
    const long limit = options.frames ? static_cast<long>(*options.frames) : kAutoplayFrameLimit;
    AutoplayResult result = RunAutoplayRace(engine, limit);
    std::string line = AutoplayResultJson(result);
    if (pilot.logsRace) line = RaceLineWithSections(engine, line, pilot);
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
    code = result.finished || (options.frames && result.frames >= limit) ? 0 : 1;
  } else if (screenshot) {
    code = RunScreenshot(engine, platform, *windowFrames, options);
  } else if (windowed) {
#ifdef __EMSCRIPTEN__
    RunInPage(std::move(run), windowFrames);
#else
    RunWindowed(engine, platform, *windowFrames, options, startup);
#endif
  } else {
    int frames = options.frames.value_or(-1);
    for (int frame = 0; frames < 0 || frame < frames; ++frame) {
      engine.Step(kFrameSeconds);
      if (engine.application().quitRequested()) break;
    }
  }
  engine.Shutdown();
  // The GL device must go while its context is still current.
  render.SetDevice(nullptr);
  if (int signal = QuitSignalReceived()) return 128 + signal;
  return code;
}

}  // namespace sprint
