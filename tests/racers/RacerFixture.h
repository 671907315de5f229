/*
 * Puts up a small world in the constructor, so a derived test only adds racers with MakeRacer and
 * calls StartRace. What racers raise goes through the bus to the recorder, which keeps copies for
 * the test to check after stepping the engine. The order matters: the engine must exist before the
 * objects, and the recorder hears nothing until its Start has run.
 */
#pragma once
// A small race for racer tests: an event bus, flat ground at y = 0, racers with a body capsule,
// a rigid body and an animator, and a recorder of the events they raise.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestEngine.h"
#include "platform/animation/Animator.h"
#include "platform/events/EventManager.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "racers/AIController.h"
#include "racers/PlayerController.h"

namespace sprint::test {

// Hears what racers raise.
class RaceRecorder : public Behaviour {
 public:
  std::vector<MovingPlayerEvent> moving;
  std::vector<PlayerLostEvent> lost;
  std::vector<PlayerHasWonEvent> won;
  std::vector<SidePlayerPushEvent> sidePushes;
  std::vector<BackPlayerPushEvent> backPushes;
  int gameStarted = 0;

  // Each handler's parameter type decides which event it is subscribed to, so a new event needs
  // both a handler and a line here.
  void Start() override {
    auto* bus = EventManager::Instance();
    bus->AddListener(this, &RaceRecorder::OnMoving);
    bus->AddListener(this, &RaceRecorder::OnLost);
    bus->AddListener(this, &RaceRecorder::OnWon);
    bus->AddListener(this, &RaceRecorder::OnSide);
    bus->AddListener(this, &RaceRecorder::OnBack);
    bus->AddListener(this, &RaceRecorder::OnStarted);
  }
  void OnMoving(const MovingPlayerEvent& e) { moving.push_back(e); }
  void OnLost(const PlayerLostEvent& e) { lost.push_back(e); }
  void OnWon(const PlayerHasWonEvent& e) { won.push_back(e); }
  void OnSide(const SidePlayerPushEvent& e) { sidePushes.push_back(e); }
  void OnBack(const BackPlayerPushEvent& e) { backPushes.push_back(e); }
  void OnStarted(const GameStartedEvent&) { ++gameStarted; }
};

class RacerTest : public ::testing::Test {
 protected:
  explicit RacerTest(std::string cohort = {}) : engine(ConfigWith(std::move(cohort))) {
    bus = GameObject::Create("EventManager")->AddComponent<EventManager>();
    recorder = GameObject::Create("Recorder")->AddComponent<RaceRecorder>();
    GameObject* ground = GameObject::Create("Ground");
    // The box is 1 high, so a centre at y = -0.5 puts its top at 0; along z it runs from -10 to
    // 110.
    ground->transform().SetPosition({0, -0.5f, 50});
    ground->AddComponent<BoxCollider>()->SetSize({20, 1, 120});
  }

  static EngineConfig ConfigWith(std::string cohort) {
    EngineConfig config = QuietConfig();
    config.cohort = std::move(cohort);
    return config;
  }

  template <class T>
  T* MakeRacer(int id, Vector3 start) {
    GameObject* root = GameObject::Create("Racer" + std::to_string(id));
    root->transform().SetPosition(start);
    auto* body = root->AddComponent<Rigidbody>();
    body->SetMass(1);
    body->SetDrag(0.5f);
    auto* capsule = root->AddComponent<CapsuleCollider>();
    capsule->SetRadius(0.35f);
    capsule->SetHeight(1.8f);
    // Half the height of 1.8: the capsule's bottom is at the root, so a racer started at y = 0
    // stands on the ground.
    capsule->SetCenter({0, 0.9f, 0});
    root->AddComponent<Animator>();
    // Added after the body, capsule and animator, so they are already there for it to find.
    T* racer = root->AddComponent<T>();
    racer->SetPlayerId(id);
    return racer;
  }

  // A push collider of the racer: tagged "PlayerBody" on the given layer.
  static Collider* PushCollider(Character* owner, int layer) {
    GameObject* child = GameObject::Create("Push", &owner->transform());
    child->SetTag("PlayerBody");
    child->SetLayer(layer);
    auto* box = child->AddComponent<BoxCollider>();
    // A trigger reports overlaps without pushing bodies apart.
    box->SetTrigger(true);
    return box;
  }

  // Lets every racer start, then starts the race (delivered on the next frame).
  void StartRace() {
    // This first step runs the Start methods; an event delivered before them would find no
    // listeners.
    engine.Step();
    bus->QueueEvent(GameStartedEvent());
    engine.Step();
  }

  // Counts 60 frames to a second; adding 0.5 rounds to the nearest frame, so 0.26 s (15.6) gives
  // 16, not 15.
  void RunSeconds(float seconds) { engine.RunFrames(static_cast<int>(seconds * 60 + 0.5f)); }

  Engine engine;
  EventManager* bus = nullptr;
  RaceRecorder* recorder = nullptr;
};

}  // namespace sprint::test
