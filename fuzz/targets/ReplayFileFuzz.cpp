// Replay files (replays/race-N.json, --replay FILE). Their check sum is no secret, so a file is
// outside input whatever its sum says: the target signs every JSON object it is given, as anyone
// editing a replay can, and reads it as the game does (the unsigned text is read too). A record
// that reads writes back to the same text, answers the store's questions (level, place, length,
// race time), and plays back: its clock is restored into an engine and its input fed for a few
// frames, as --replay does.
#include <cinttypes>
#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "FuzzTargets.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "replay/RacePlayback.h"
#include "replay/RaceRecord.h"
#include "replay/ReplayStore.h"

namespace sprint::fuzz {

namespace {

// The check sum as the game computes it: FNV-1a 64 over the object's text without "check".
std::string Signed(nlohmann::json object) {
  object.erase("check");
  uint64_t hash = 0xcbf29ce484222325ULL;
  for (unsigned char c : object.dump()) {
    hash ^= c;
    hash *= 0x100000001b3ULL;
  }
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016" PRIx64, hash);
  object["check"] = hex;
  return object.dump();
}

void PlayBriefly(const RaceRecord& record) {
  EngineConfig config;
  config.usePrefsFile = false;
  config.echoLog = false;
  Engine engine(config);
  GameObject* player = GameObject::Create("Playback");
  player->AddComponent<RacePlayback>()->Begin(record);
  engine.time().time = record.time;
  engine.time().fixedTime = record.fixedTime;
  engine.time().fixedAccumulator = record.fixedAccumulator;
  engine.RunFrames(3);
}

void ReadAndUse(const std::string& text) {
  RaceRecord record;
  const std::string why = RaceRecord::FromText(text, record);
  if (!why.empty()) {
    Expect(why.size() < 200, "a refusal is a few words");
    return;
  }
  const std::string written = record.ToText();
  RaceRecord again;
  Expect(RaceRecord::FromText(written, again).empty() && again.ToText() == written,
         "a record reads back as it was written");
  (void)record.level(), (void)record.place(), (void)record.pointerFrames();
  Expect(record.raceSeconds() < 0 || record.finishFrame >= record.goFrame, "race times from go");
  Expect(!ReplayStore::Better(record, record), "a race is not better than itself");
  PlayBriefly(record);
}

}  // namespace

int FuzzReplayFile(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  ReadAndUse(text);
  nlohmann::json object = nlohmann::json::parse(text, nullptr, false);
  if (object.is_object()) ReadAndUse(Signed(std::move(object)));
  return 0;
}

}  // namespace sprint::fuzz
