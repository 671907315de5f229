/*
 * Captures the races the game scene builds and, when handed a record, starts the scene from that
 * race's facts and plays its input back. Begin runs before the scene is built and readies the
 * facts, Attach runs after it and creates the recorder and, for a replay, the playback, and
 * OnFrameEnd closes the race once the end screen is ready. The facts travel from Begin to Attach
 * in start_, so the two calls must come as a pair around the build.
 */
#include "replay/ReplaySession.h"

#include "platform/Log.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/input/InputSystem.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/services/PublisherSdk.h"
#include "progress/CourseDraw.h"
#include "progress/SavedKeys.h"
#include "race/GameManager.h"
#include "replay/PlayerRecord.h"
#include "replay/RacePlayback.h"

namespace sprint {

namespace {

// The saved keys a race reads as it starts (level, draw of the course, skin, settings, coins).
std::vector<SavedInt> RaceKeys() {
  // ReadStartFacts and RestoreStartFacts both go through this list, so a key added here is
  // recorded and restored alike. For a record made before the addition, the restore deletes the
  // key.
  std::vector<SavedInt> keys = {
      SavedKeys::Level,   SavedKeys::BonusLevel,   SavedKeys::ExistingLevel, SavedKeys::TutorialBis,
      SavedKeys::Model,   SavedKeys::LastSkinUsed, SavedKeys::Coins,         SavedKeys::ScreenShake,
      SavedKeys::Effects, SavedKeys::Music,        SavedKeys::MusicVolume};
  for (int slot = 0; slot < 4; ++slot) keys.push_back(SavedKeys::ExistingLevelSlot(slot));
  return keys;
}

RaceRecord ReadStartFacts(Engine& engine) {
  RaceRecord facts;
  facts.random = engine.random().state();
  facts.time = engine.time().time;
  facts.fixedTime = engine.time().fixedTime;
  facts.fixedAccumulator = engine.time().fixedAccumulator;
  for (const SavedInt& key : RaceKeys())
    facts.profile.emplace_back(key.key, key.Has() ? std::optional<int>(key.Get()) : std::nullopt);
  // Always written, so that a file without it is one from before the welcome bonus.
  facts.profile.emplace_back(SavedKeys::RacesPaid.key, SavedKeys::RacesPaid.Get());
  facts.name = SavedKeys::Name.Get();
  facts.cohort = Publisher::Get().playerCohort();
  if (auto* input = engine.GetSystem<InputSystem>()) {
    facts.screenWidth = input->width();
    facts.screenHeight = input->height();
  }
  return facts;
}

// Sounds started so far by the headless sound stand-in (none with real sound).
size_t SoundsStarted(Engine& engine) {
  auto* audio = engine.GetSystem<AudioSystem>();
  auto* recorder = audio ? audio->GetBackend<NullAudioBackend>() : nullptr;
  return recorder ? recorder->played().size() : 0;
}

void RestoreStartFacts(Engine& engine, const RaceRecord& race) {
  for (const SavedInt& key : RaceKeys()) {
    std::optional<int> value = race.ProfileValue(key.key);
    if (value)
      key.Set(*value);
    else
      key.Delete();
  }
  // A race recorded before the welcome bonus existed was paid as a veteran's.
  SavedKeys::RacesPaid.Set(
      race.ProfileValue(SavedKeys::RacesPaid.key).value_or(GameManager::kRacesPaidCap));
  // Begin captures a race only while this key is absent, and Attach returns early without a
  // capture. Left set, it would keep the replay's input from being fed.
  SavedKeys::Creative.Delete();
  SavedKeys::Name.Set(race.name);
  if (race.cohort != Publisher::Get().playerCohort())
    Log::Warning("replay: the race was run in test group \"" + race.cohort +
                 "\", this game is in \"" + Publisher::Get().playerCohort() + "\"");
  // A record made without an input system has width 0; the present size is then left alone.
  if (auto* input = engine.GetSystem<InputSystem>(); input && race.screenWidth > 0)
    input->SetScreenSize(race.screenWidth, race.screenHeight);
  engine.random().SetState(race.random);
  engine.time().time = race.time;
  engine.time().fixedTime = race.fixedTime;
  engine.time().fixedAccumulator = race.fixedAccumulator;
}

}  // namespace

ReplaySession& ReplaySession::In(Engine& engine) {
  return engine.GetOrAddSystem<ReplaySession>();
}

// Null without an engine or a session, in which case the two build hooks do nothing and the race
// goes unrecorded.
ReplaySession* ReplaySession::Current() {
  Engine* engine = Engine::Current();
  return engine ? engine->GetSystem<ReplaySession>() : nullptr;
}

// While the recorder exists this points into its live record, whose result stays an empty object
// until the end screen. After that it points to the copy in last_, and it is null before a first
// race.
const RaceRecord* ReplaySession::lastRace() const {
  if (RaceRecorder* recorder = recorder_.get()) return &recorder->record();
  return last_ ? &*last_ : nullptr;
}

void ReplaySession::BeforeGameSceneBuild() {
  if (ReplaySession* session = Current()) session->Begin();
}

void ReplaySession::AfterGameSceneBuild() {
  if (ReplaySession* session = Current()) session->Attach();
}

void ReplaySession::Begin() {
  Engine& engine = *Engine::Current();
  playingBack_ = playback_.has_value();
  // Restoring comes before ReadStartFacts below, so that the replay's own record starts from the
  // restored facts.
  if (playingBack_) RestoreStartFacts(engine, *playback_);
  // A race of an older game drew its course from the random source alone.
  engine.GetOrAddSystem<CourseDrawRule>().mixesLevel = !playingBack_ || playback_->version >= 5;
  capturing_ = !SavedKeys::Creative.Has();
  finished_ = false;
  if (!capturing_) return;
  start_ = ReadStartFacts(engine);
  start_.pilot = playingBack_ ? playback_->pilot : pilotFlies;
  // Attach counts from the frame after this one: with the build in frame 100, frame 101 is the
  // race's frame 0, and OnFrameEnd there would count 101 - 100 = 1 frame.
  buildFrame_ = engine.time().frameCount;
  soundsBeforeBuild_ = SoundsStarted(engine);
}

void ReplaySession::Attach() {
  if (!capturing_) return;
  capturing_ = false;
  GameObject* go = GameObject::Create("RaceRecorder");
  RaceRecorder* recorder = go->AddComponent<RaceRecorder>();
  recorder->Begin(std::move(start_), buildFrame_ + 1);
  recorder_ = recorder;
  if (playingBack_) {
    go->AddComponent<RacePlayback>()->Begin(*playback_);
    // Dropped so that the next game scene listens to the player again; playingBack_ stays true
    // until that scene's Begin.
    playback_.reset();
  }
}

void ReplaySession::OnFrameEnd() {
  RaceRecorder* recorder = recorder_.get();
  GameManager* gm = GameManager::Instance();
  if (!recorder || finished_ || !gm || !gm->endScreenIsReady) return;
  finished_ = true;
  // Stopped before the record is read, so touches on the end screen do not get into it.
  recorder->Stop();
  RaceRecord& race = recorder->record();
  Engine& engine = *Engine::Current();
  long frames = static_cast<long>(engine.time().frameCount - buildFrame_);
  // The coins are those recorded at the start, not the present ones. Without a reader the result
  // stays empty, and the race then has place 0 and no length.
  if (readResult)
    race.result =
        readResult(frames, race.ProfileValue(SavedKeys::Coins.key).value_or(0), soundsBeforeBuild_);
  last_ = race;
  // A replay stays available through lastRace, but is neither counted for the player nor stored a
  // second time.
  if (playingBack_) return;
  PlayerRecord::Count(race);
  if (store) store->Add(race);
}

}  // namespace sprint
