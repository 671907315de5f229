#pragma once
// One recorded race: everything that shapes it at the start (the random source's state, the
// profile keys the race reads, the player's test group, the screen size) and the player's input
// frame by frame, plus the result line the race ended with. Frame 0 is the first frame stepped
// with the game scene.
//
// The file is one JSON object (see the README, "Replays"):
//   {"format": "spotlight-sprint race", "version": 5,
//    "random": ["<16 hex digits>" x4], "clock": [time, fixed time, fixed step remainder],
//    "profile": {"Level": 3, "BonusLevel": null, ...},
//    "name": "Player", "cohort": "", "pilot": false, "screen": [540, 960],
//    "touches": [[frame, 1 | 0], ...],          the screen pressed / released, as the racer heard
//    it "pointer": [[frames, x, y], ...],          the pointer position, run-length encoded
//    "result": { the race's JSON result line },
//    "race": [go frame, finish frame],          when the racers set off and the player finished
//                                               (-1: not seen; older version-2 files lack it)
//    "pauses": [[first frame, frames], ...],    spans the game stood paused (version 3)
//    "check": "<16 hex digits>"}                FNV-1a 64 of the object without "check"
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/math/Random.h"

namespace sprint {

struct RaceRecord {
  // 2 added the clock; a version-1 race started it at zero (as a headless race does). 3 added
  // the pauses: an older game would play such a race on through them and diverge. 4: every race
  // runs in a physics world of its own; before, a race after another scene (the menu) ran in
  // the world that scene had used, and its physics went a little otherwise for it. 5: a course
  // drawn at random mixes the level and the bonus flag into its draw; before, it drew from the
  // random source alone (CourseDrawRule).
  static constexpr int kVersion = 5;
  // The most a race can hold: an hour of frames at 60 a second, pauses included (a race is a
  // few minutes), the game clock at its start (a year of play before it, in seconds), the step
  // remainder (one fixed step at most; a little slack) and the screen's side in pixels. A file
  // beyond them is refused: its check sum proves nothing, anyone can compute one.
  static constexpr long kMaxFrames = 60L * 60 * 60;
  static constexpr double kMaxClockSeconds = 366.0 * 24 * 60 * 60;
  static constexpr double kMaxStepRemainder = 0.1;
  static constexpr int64_t kMaxScreenSide = 1 << 16;

  struct Touch {
    long frame = 0;
    bool touched = false;
    bool operator==(const Touch&) const = default;
  };
  // Frames stepped with the game paused (time scale 0), counted like any other frame.
  struct Pause {
    long frame = 0;  // the first paused frame
    long frames = 0;
    bool operator==(const Pause&) const = default;
  };
  struct PointerRun {
    long frames = 0;
    float x = 0, y = 0;
    bool operator==(const PointerRun&) const = default;
  };

  int version = kVersion;  // of the file it was read from
  RandomSource::State random{};
  // The game clock when the scene was built: waits end on the same frame only from the same
  // start (a race from the menu starts later than one started straight away).
  double time = 0, fixedTime = 0, fixedAccumulator = 0;
  // Saved key -> value, or nothing when the key was absent (presence flags count that way).
  std::vector<std::pair<std::string, std::optional<int>>> profile;
  std::string name;
  std::string cohort;
  bool pilot = false;  // the autoplay pilot flew the player's racer
  int screenWidth = 0, screenHeight = 0;
  std::vector<Touch> touches;
  std::vector<PointerRun> pointer;
  nlohmann::json result = nlohmann::json::object();
  long goFrame = -1, finishFrame = -1;
  std::vector<Pause> pauses;  // in frame order, apart

  // Appends one frame's pointer position (runs of equal positions share one entry).
  void AddPointerFrame(float x, float y);
  long pointerFrames() const;
  // Marks frame `frame` paused (frames come in order; next to the last span it extends it).
  void AddPausedFrame(long frame);

  std::optional<int> ProfileValue(const std::string& key) const;
  // The level the race was played at, its place (0 when it did not finish) and its length.
  int level() const;
  int place() const;
  long frames() const;
  // Seconds from the start signal to the player's finish; negative when not both were seen.
  double raceSeconds() const;
  // Recorded by an older game after another scene had stepped the physics world (the clock had
  // passed a physics step): the race ran in that world, not in one of its own.
  bool ranInAWorldUsedBefore() const { return version < 4 && fixedTime > 0; }

  std::string ToText() const;
  // Empty when the text is a record this game reads; otherwise why not, in a few words.
  static std::string FromText(const std::string& text, RaceRecord& out);
};

}  // namespace sprint
