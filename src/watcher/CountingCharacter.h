#pragma once
// The watcher at the far end of the course. It turns its back and counts "3", "2", "1" in its
// speech bubble, each number at a pace drawn at random, then turns round with a spotlight ("Red
// light!"), looks at the leader and the runner-up while its field of vision knocks out every
// racer it sees moving ("You moved!"), and turns back to count again ("Green light!").
//
// Several routines share the watcher's state: the count or a turn, the look, the light
// narrowing, the light-off fade and the spotlight follower. Each checks canMove at every step
// and ends quietly once the race is over. The cycle never runs two turns, or a turn and a look,
// at the same time.
//
// The state never reads by colour alone: the bubble carries words, an eye icon that is open from
// the red light until the watcher has turned back, and the body takes a looking pose.
#include <string>
#include <vector>

#include "events/GameEvents.h"
#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/scene/Component.h"
#include "watcher/WatcherBubble.h"

namespace sprint {

class Animator;
class BoxCollider;
class Character;
class EventManager;
class GameManager;
class Image;
class Text;

enum class CountingState { One = 0, Two = 1, Three = 2, Sun = 3 };
enum class CountingSpeed { Slow = 0, Normal = 1, Fast = 2 };

class CountingCharacter : public Behaviour {
 public:
  // String ids of the bubble's texts.
  static constexpr int kGreenLightText = 13;
  static constexpr int kRedLightText = 14;
  static constexpr int kYouMoveText = 15;

  bool canMove = false;
  CountingState currentCountingState = CountingState::One;
  CountingSpeed currentCountingSpeed = CountingSpeed::Slow;
  float slowCountingTime = 2.5f;
  float normalCountingTime = 1;
  float fastCountingTime = 0.75f;
  float timeToTurnToWall = 1.5f;
  float timeSpentOnEachPlayer = 0.5f;
  float currentTimeSpentOnPlayer = 0;

  Ref<Transform> wallTransform;
  Ref<Transform> frontBlockTransform;
  WatcherBubble bubble;
  Color greenLightColor{0, 1, 0, 1};
  Color redLightColor{1, 0, 0, 1};

  // From the template.
  Ref<GameObject> spotLight;
  float xScaleToApply = 60;
  float yScaleToApply = 50;
  Ref<BoxCollider> fieldOfVision;

  std::vector<Character*> currentlySeenCharacters;
  bool isCheckingPlayers = false;
  std::vector<Character*> charactersList;

  Animator* ownAnimator = nullptr;
  Ref<GameManager> gameManager;
  Ref<EventManager> eventManager;

  // Called by racer spawning once the watcher is made, turned and placed.
  void InitCountingCharacter(Transform* wall, Transform* frontBlock,
                             const WatcherBubble& speechBubble,
                             const std::vector<Character*>& characters);

  void Start() override;
  void Update() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  void OnFirstTimeCounting(const FirstStartCountingEvent& e);
  void OnGameStarting(const GameStartedEvent& e);
  void OnGameEnding(const GameFinishedEvent& e);

  // The pace of the next number from one draw in 0-9: 0-2 slow, 3-7 normal, 8-9 fast.
  static CountingSpeed PaceForDraw(int draw);
  void DrawPace();
  float CountingTime(CountingSpeed speed) const;
  // Whether the watcher faces the racers (red light until the turn back begins).
  bool isFacingRacers() const { return isFacingRacers_; }

  // Steps of the cycle (public so that tests can start one on its own).
  void GreenLight();
  Routine Count();
  Routine TurnToPlayers();
  Routine TurnToWall(bool shouldCount);
  Routine LookAtPlayers();
  Routine NarrowLight();
  Routine SpotlightFollower();
  Routine LightOff();

 private:
  void SetFieldWidth(float width);
  float FieldWidth() const;
  void SetBubbleText(const std::string& text);
  void SetBubbleFontSize(float size);
  void PlayBubble(const char* state);
  void ShowSpotlight(bool shown);
  void SetFacingRacers(bool facing);
  Quaternion FlatLookRotation(Vector3 target) const;
  Character* RacerOf(Collider& other) const;
  template <class T>
  void Queue(T record);

  bool isFacingRacers_ = false;
};

}  // namespace sprint
