#pragma once
// The human player's racer (id 0). Holding the screen runs, a sideways drag steers across the
// lane, letting go stops. It counts as moving for the watcher from the first frame the screen is
// held (unless launched) and stops counting the frame after release. Coins picked up while
// racing add up on a "sneaky bonus" number that floats above the racer.
#include <vector>

#include "racers/Character.h"

namespace sprint {

class CameraManager;
class RaceStatus;
class Text;

class PlayerController : public Character {
 public:
  // Lateral limit of steering: the racer's x stays in [-kLaneHalfWidth, kLaneHalfWidth].
  static constexpr float kLaneHalfWidth = 1.75f;
  // Pointer pixels per frame that steer as fast as the racer runs forward.
  static constexpr float kSteeringPixels = 25;

  bool screenIsTouched = false;
  Vector3 lastTouchPosition;  // (0,0,0): no steering reference yet
  int currentGoldCoinBonus = 0;
  Ref<Text> sneakyBonusText;
  Ref<GameObject> sneakyBonusTextGO;
  Ref<Animator> sneakyBonusAnimator;
  float timeBeforeGoldTextDisappear = 2;
  float currentTimeBeforeGoldTextDisappear = 0;
  float hapticCurrentInterval = 0;
  std::vector<Ref<ParticleSystem>> confettis;
  Ref<RaceStatus> gameManager;  // the race controller, for the screen-shake setting
  Ref<CameraManager> cameraManager;

  // Called by spawning right after the racer is made.
  void InitPlayerController(GameObject* nameTag, Text* bonusText, Animator* bonusAnimator);
  void AddCoinText(int value);
  void OnScreenTouched(const ScreenTouchedEvent& e);

  void Start() override;
  void Update() override;
  void MovementUpdate() override;
  void BePushed() override;
  void OnGameEnding(const GameFinishedEvent& e) override;
  void OnTriggerEnter(Collider& other) override;
  void Won() override;
  void Losing(bool fromDeath) override;
  void ActivateCharacter() override;
  void JumperJump(float distance) override;
  void OnDestroy() override;

 private:
  bool IsUsingScreenshakes() const;
  void UpdateMovingState();
  void HapticCadence();
  void HideBonusText();
};

}  // namespace sprint
