#pragma once
// Says what hit the player's racer when an obstacle (not the watcher, whose catch has its replay)
// knocks it out: a card under the watcher's bubble with "Knocked out!" and the obstacle's name
// for a moment, and a short red flash over the whole screen at the hit. It hangs a
// KnockoutCauseRecorder on the player's racer when the race starts.
#include "events/GameEvents.h"
#include "platform/scene/Component.h"

namespace sprint {

class EventManager;
class Image;
class KnockoutCauseRecorder;
class Text;

class KnockoutCauseBanner : public Behaviour {
 public:
  static constexpr float kShownSeconds = 1.8f;
  static constexpr float kFlashSeconds = 0.35f;

  Ref<GameObject> card;
  Ref<Text> title;
  Ref<Text> causeText;
  Ref<Image> flash;

  void Start() override;
  void OnDestroy() override;
  void OnGameStarting(const GameStartedEvent& e);
  void OnPlayerLosing(const PlayerLostEvent& e);

 private:
  Routine ShowFor();
  Ref<EventManager> eventManager_;
  Ref<KnockoutCauseRecorder> recorder_;
};

// Builds the banner and the flash on the race's interface panel.
void BuildKnockoutCauseBanner(GameObject* panel);

}  // namespace sprint
