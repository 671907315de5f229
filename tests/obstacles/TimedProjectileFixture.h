#pragma once
// A small race for the timed and projectile obstacles: the racer fixture's bus, ground (top at
// y = 0, z from -10 to 110) and recorder, plus the scene's pool with the obstacles' pooled kinds.
#include <gtest/gtest.h>

#include <string>

#include "content/obstacles/ObstacleClasses.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Pool.h"
#include "platform/scene/Templates.h"
#include "platform/scene/Transform.h"
#include "racers/RacerFixture.h"

namespace sprint::test {

class ObstacleRaceTest : public RacerTest {
 protected:
  ObstacleRaceTest() {
    RegisterObstacleTemplates(engine.templates());
    pool = GameObject::Create("Pool")->AddComponent<Pool>(ObstaclePoolItems());
  }

  // An AI racer that never decides anything: it stands where it is put.
  AIController* StandingRacer(int id, Vector3 at) {
    auto* racer = MakeRacer<AIController>(id, at);
    racer->usingAI = false;
    return racer;
  }

  // Places a built obstacle; built outside a scene, so it is placed before its first frame.
  static GameObject* Place(GameObject* obstacle, Vector3 at, float yaw = 0) {
    obstacle->transform().SetPosition(at);
    obstacle->transform().SetEulerAngles({0, yaw, 0});
    return obstacle;
  }

  // A solid contact from the racer's body, as the physics step reports it.
  static Collision ContactFrom(Character* racer, Vector3 point) {
    Collision c;
    c.rigidbody = racer->GetComponent<Rigidbody>();
    c.collider = racer->GetComponent<CapsuleCollider>();
    c.gameObject = &racer->gameObject();
    c.transform = &racer->transform();
    c.contacts.push_back({point, Vector3::up(), 0});
    return c;
  }

  // Objects of a pooled kind, and how many of them are out in the scene.
  int PooledCount(const std::string& kind) const {
    int n = 0;
    for (auto& object : pool->pooledObjects)
      if (object && object->name() == kind) ++n;
    return n;
  }
  int LiveCount(const std::string& kind) const {
    int n = 0;
    for (auto& object : pool->pooledObjects)
      if (object && object->name() == kind && object->activeInHierarchy()) ++n;
    return n;
  }

  void WatcherTurns(bool towardPlayers) { bus->QueueEvent(CounterIsTurningEvent(towardPlayers)); }

  Pool* pool = nullptr;
};

}  // namespace sprint::test
