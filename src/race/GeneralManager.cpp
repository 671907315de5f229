#include "race/GeneralManager.h"

#include "events/GameEvents.h"
#include "platform/events/EventManager.h"
#include "platform/save/DateTime.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/services/PublisherSdk.h"
#include "progress/RewardCooldown.h"
#include "progress/SavedKeys.h"

namespace sprint {

void GeneralManager::Awake() {
  if (Instance() && Instance() != this) {
    Destroy(&gameObject());
    return;
  }
  SetCurrentInstance(this);
  DontDestroyOnLoad(&gameObject());
}

void GeneralManager::Start() {
  if (Instance() != this) return;  // a copy on its way out
  Ref<GeneralManager> self(this);
  Publisher::Get().IsConsentApplicable([self](bool applies) {
    if (self) self->OnConsentAnswer(applies);
  });
}

void GeneralManager::OnConsentAnswer(bool applies) {
  gdprApplicable = applies;
  if (applies) Publisher::Get().ShowConsentBanner();
  // Only a scene with an event bus hears about it (the accessor would log its absence).
  if (FindObjectOfType<EventManager>())
    if (EventManager* bus = EventManager::Instance()) bus->QueueEvent(GDPRApplicableEvent(applies));
  gdprHasBeenVerified = true;
}

void GeneralManager::OnDestroy() {
  ReleaseCurrentInstance(this);
}

bool GeneralManager::CheckIfWheelIsReady() {
  // A spin bought with a video and left unfinished is ready whatever the wait.
  return SavedKeys::WheelSpinsOwed.Get() > 0 || Cooldowns::Wheel.IsReady(DateTimeNow::UtcNow());
}

}  // namespace sprint
