#pragma once
// Recording and playing back races. With a session in the engine, every race the game scene
// builds is captured from its first frame: the facts that shape it are read before anything is
// built, the player's input as the racer hears it every frame, and the result once the end
// screen is ready, when the race goes to the store. A session given a race to play back first
// restores that race's facts (random state, profile, screen size), then feeds its input back.
// Creative-mode races are not recorded: they are staged, not played.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/scene/EngineSystem.h"
#include "platform/scene/Object.h"
#include "replay/RaceRecord.h"
#include "replay/RaceRecorder.h"
#include "replay/ReplayStore.h"

namespace sprint {

class Engine;

class ReplaySession : public EngineSystem {
 public:
  // The result line of the race on the screen: frames stepped since the scene was built, the
  // coins the player had at its start and the number of sounds started before it (headless).
  using ResultReader =
      std::function<nlohmann::json(long frames, int startingCoins, size_t firstSound)>;

  static ReplaySession& In(Engine& engine);
  static ReplaySession* Current();

  // Where finished races go; none: they are only kept in memory (lastRace).
  std::optional<ReplayStore> store;
  ResultReader readResult;
  // The races from now on are flown by the autoplay pilot.
  bool pilotFlies = false;
  // The game is seen (a window, or screenshots): a catch of the player is shown again.
  bool showsKnockouts = false;
  // Plays a stored race again for the player to watch (the record screen's "watch"); none: the
  // game cannot show one (headless).
  std::function<void(const std::filesystem::path& file)> watch;

  // When the race being played back was run ("2027-01-05 14:03 UTC"), for the replay's band.
  std::string recordedAt;
  // The next game scene plays this race back instead of listening to the player.
  void PlayBack(RaceRecord record) { playback_ = std::move(record); }
  bool playingBack() const { return playingBack_; }
  // The race being recorded or the last one recorded.
  const RaceRecord* lastRace() const;
  bool raceFinished() const { return finished_; }

  // The game scene's builder calls these first and last.
  static void BeforeGameSceneBuild();
  static void AfterGameSceneBuild();

  void OnFrameEnd() override;

 private:
  void Begin();
  void Attach();

  std::optional<RaceRecord> playback_;
  bool playingBack_ = false;
  bool capturing_ = false;  // the scene being built is a race to record
  bool finished_ = false;
  RaceRecord start_;  // the facts read before the scene was built
  uint64_t buildFrame_ = 0;
  size_t soundsBeforeBuild_ = 0;
  Ref<RaceRecorder> recorder_;
  std::optional<RaceRecord> last_;
};

}  // namespace sprint
