/*
 * Plays the game from callbacks the page makes, one Frame per call. RunInPage moves the run into a
 * PageLoop that the callback points to. Frame times Step, which takes the events, advances the
 * engine by the steps the pacer finds due and presents the result. When Step returns false, Frame
 * prints the totals if they were asked for and passes the false on to the page.
 */
#include "app/PageLoop.h"

#include <chrono>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "app/FramePacer.h"
#include "app/RequestedFramesDevice.h"
#include "platform/Application.h"
#include "platform/input/InputSystem.h"
#include "platform/render/RenderSystem.h"
#include "platform/sdl/web/WebPage.h"
#include "replay/ReplaySession.h"

namespace sprint {

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr int kMostStepsPerFrame = 4;  // as on the desktop

struct PageLoop {
  std::unique_ptr<GameRun> run;
  RequestedFramesDevice* device = nullptr;
  bool replaying = false;
  FramePacer pacer;
  FramePacer::Clock::time_point start = FramePacer::Clock::now();
  int frame = 0;
  long steps = 0;
  double busySeconds = 0;  // spent in the frames themselves (the rest is the page's)
  bool reported = false;

  // --frame-report: the desktop loop's line, and the time the frames took to make.
  void Report() const {
    using Seconds = std::chrono::duration<double>;
    nlohmann::json line = {{"displayedFrames", frame},
                           {"steps", steps},
                           {"gameSeconds", static_cast<double>(steps) * kFrameSeconds},
                           {"realSeconds", Seconds(FramePacer::Clock::now() - start).count()},
                           {"droppedSeconds", Seconds(pacer.dropped()).count()},
                           {"busyMsPerFrame", frame ? busySeconds * 1000 / frame : 0.0}};
    std::printf("%s\n", line.dump().c_str());
    std::fflush(stdout);
  }

  bool Frame() {
    const auto began = FramePacer::Clock::now();
    const bool goOn = Step();
    busySeconds += std::chrono::duration<double>(FramePacer::Clock::now() - began).count();
    if (!goOn && run->options.frameReport) Report();
    return goOn;
  }

  bool Step() {
    Engine& engine = *run->engine;
    const AppOptions& options = run->options;
    // Tested before any work, so a limit of 3 presents three frames and the fourth call ends the
    // run; a limit of 0 presents none.
    if (options.frames && frame >= *options.frames) return false;
    if (!run->platform.PumpEvents(replaying ? nullptr : engine.GetSystem<InputSystem>()))
      return false;
    engine.GetSystem<RenderSystem>()->SetScreenSize(run->platform.width(), run->platform.height());
    steps +=
        StepDrawingLast(engine, *device, pacer.StepsDue(FramePacer::Clock::now()), kFrameSeconds);
    // A frame that quits is neither presented nor counted in `frame`, though its steps are already
    // in `steps`.
    if (engine.application().quitRequested()) return false;
    if (const ReplaySession& session = ReplaySession::In(engine);
        replaying && !reported && session.raceFinished() && session.lastRace()) {
      reported = true;
      std::printf("%s\n", session.lastRace()->result.dump().c_str());
      std::fflush(stdout);
    }
    run->platform.Present();
    // True just after the first Present, so the start-up time includes showing that frame.
    if (frame++ == 0) {
      web::ReportFirstFrame();
      if (options.startupReport) {
        run->startup.Mark("firstFrameMs");
        std::printf("%s\n", run->startup.Line().c_str());
        std::fflush(stdout);
      }
    }
    return true;
  }
};

}  // namespace

void RunInPage(std::unique_ptr<GameRun> run, RequestedFramesDevice* frames, bool replaying) {
  const auto step = std::chrono::duration_cast<FramePacer::Clock::duration>(
      std::chrono::duration<double>(kFrameSeconds));
  // On the heap because the callback uses it after this stack is gone. The braces fill the first
  // four members in declaration order, so a member moved or added among them changes what each
  // value sets; `start` and the rest keep their defaults.
  auto* loop = new PageLoop{std::move(run), frames, replaying,
                            FramePacer(step, kMostStepsPerFrame, FramePacer::Clock::now())};
  web::RunFrames([loop] { return loop->Frame(); });
}

}  // namespace sprint
