#include "platform/services/Services.h"

#include <stdexcept>

#include "platform/Application.h"
#include "platform/scene/Engine.h"
#include "platform/services/FileAnalytics.h"
#include "platform/services/LocalPublisherSdk.h"

namespace sprint {

Services::Services() = default;
Services::~Services() = default;

Services& Services::Current() {
  Engine* engine = Engine::Current();
  if (!engine) throw std::logic_error("services need an engine");
  return engine->GetOrAddSystem<Services>();
}

PublisherSdk& Services::publisher() {
  if (!publisher_) publisher_ = std::make_unique<LocalPublisherSdk>();
  return *publisher_;
}

AnalyticsService& Services::analytics() {
  if (!analytics_) {
    Engine* engine = Engine::Current();
    std::string folder = engine ? engine->application().persistentDataPath() : ".";
    // A run that keeps no progress, or keeps its preferences in memory only (tests, benchmarks,
    // the content check), writes nothing to the data folder: its events stay in memory.
    if (engine && (!engine->application().keepsProgress() || !engine->config().usePrefsFile))
      analytics_ = std::make_unique<RecordingAnalytics>();
    else
      analytics_ = std::make_unique<FileAnalytics>(folder + "/analytics.jsonl");
  }
  return *analytics_;
}

HapticsService& Services::haptics() {
  if (!haptics_) haptics_ = std::make_unique<NullHaptics>();
  return *haptics_;
}

PublisherSdk& Publisher::Get() {
  return Services::Current().publisher();
}

AnalyticsService& Analytics::Get() {
  return Services::Current().analytics();
}

HapticsService& Haptics::Get() {
  return Services::Current().haptics();
}

}  // namespace sprint
