#include "app/RaceReplays.h"

#include "app/Autoplay.h"
#include "platform/Application.h"
#include "platform/Engine.h"
#include "replay/ReplaySession.h"

namespace sprint {

void RecordRaces(Engine& engine, bool withStore) {
  ReplaySession& session = ReplaySession::In(engine);
  session.readResult = [&engine](long frames, int startingCoins, size_t firstSound) {
    return nlohmann::json::parse(
        AutoplayResultJson(ReadRaceResult(engine, frames, startingCoins, firstSound)));
  };
  if (withStore)
    session.store = ReplayStore::InDataFolder(engine.application().persistentDataPath());
}

std::string ReplayDivergence(const nlohmann::json& recorded, const nlohmann::json& replayed) {
  nlohmann::json a = recorded, b = replayed;
  if (a.value("sounds", nlohmann::json::object()).empty() ||
      b.value("sounds", nlohmann::json::object()).empty()) {
    a.erase("sounds");
    b.erase("sounds");
  }
  if (a == b) return {};
  std::string differs;
  for (const auto& [key, value] : a.items()) {
    auto other = b.find(key);
    if (other != b.end() && *other == value) continue;
    if (!differs.empty()) differs += ", ";
    differs += key + " " + value.dump() + " in the race, " +
               (other == b.end() ? std::string("missing") : other->dump()) + " in the replay";
  }
  return differs.empty() ? std::string("the replay's result has fields the race's lacks") : differs;
}

}  // namespace sprint
