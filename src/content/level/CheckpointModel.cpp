/*
 * Builds a checkpoint whose trigger, painted line and flags hang under one object, and hands the
 * line, flags and animators to the Checkpoint component. The flags are moved by animation clips,
 * so object names, clip paths and the low height have to agree.
 */
#include "content/level/CheckpointModel.h"

#include <algorithm>
#include <memory>

#include "platform/animation/Animator.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "race/Checkpoint.h"

namespace sprint {

namespace {

constexpr float kFlagLow = 0.7f;
// Raised, the 0.55 high cloth reaches 2.3 + 0.275 = 2.575, just below the pole's top at 2.6.
constexpr float kFlagHigh = 2.3f;
constexpr Color kFlagBlue = Color::Hex(0x29b6f6);

GameObject* Part(const char* name, MeshPtr mesh, Transform* parent, Vector3 localPosition,
                 Color colour = Color::white()) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform().SetLocalPosition(localPosition);
  go->AddComponent<MeshRenderer>(std::move(mesh), Material::Create(colour));
  return go;
}

AnimatorControllerPtr FlagController() {
  auto ctl = std::make_shared<AnimatorController>();
  auto down = std::make_shared<AnimationClip>("FlagDown", 0.1f);
  // "Flag" is the path from the animator's object to the cloth, so it must match the child's name
  // in FlagPole.
  down->PositionKey("Flag", 0, {0, kFlagLow, 0});
  auto up = std::make_shared<AnimationClip>("FlagUp", 0.6f);
  up->PositionKey("Flag", 0, {0, kFlagLow, 0}).PositionKey("Flag", 0.6f, {0, kFlagHigh, 0});
  ctl->AddState("Down", down);
  // Without looping off, the raised flag would drop back to the low key and rise again.
  ctl->AddState("LeftUp", up).loop = false;
  ctl->AddState("RightUp", up).loop = false;
  return ctl;
}

GameObject* FlagPole(Transform* parent, float x, float side, const AnimatorControllerPtr& ctl) {
  Part("Pole", Mesh::Cylinder(0.07f, 2.6f, 10), parent, {x, 1.3f, 0}, Color::Hex(0xeceff1));
  GameObject* holder = GameObject::Create("FlagHolder", parent);
  holder->transform().SetLocalPosition({x, 0, 0});
  MeshBuilder cloth;
  // The cloth hangs towards the middle of the track: for side = 1 it spans x = -0.93 to -0.03 from
  // its pole.
  cloth.Add(Mesh::Box({0.9f, 0.55f, 0.04f}), {-side * 0.48f, 0, 0}, Quaternion::identity(),
            Vector3::one(), kFlagBlue);
  Part("Flag", cloth.Build(), &holder->transform(), {0, kFlagLow, 0});
  holder->AddComponent<Animator>(ctl);
  return holder;
}

}  // namespace

GameObject* BuildCheckpoint(Transform* parent, float trackWidth) {
  GameObject* go = GameObject::Create("Checkpoint", parent);
  auto* trigger = go->AddComponent<BoxCollider>();
  trigger->SetTrigger(true);
  trigger->SetCenter({0, 1.5f, 0});
  // The extra unit carries the trigger half a unit past each edge of the track.
  trigger->SetSize({trackWidth + 1, 3, 0.8f});
  auto* checkpoint = go->AddComponent<Checkpoint>();
  MeshBuilder stripe;
  // Whole squares always fill the width: 6 gives 12 squares of 0.5, while 1.5 would give 3 and is
  // raised to 4 of 0.375.
  const int squares = std::max(4, static_cast<int>(trackWidth * 2));
  const float square = trackWidth / static_cast<float>(squares);
  for (int i = 0; i < squares; ++i)
    stripe.Add(Mesh::Box({square, 0.02f, 0.4f}),
               {-trackWidth / 2 + square / 2 + static_cast<float>(i) * square, 0, 0},
               Quaternion::identity(), Vector3::one(), i % 2 ? Color::white() : kFlagBlue);
  // Half the stripe's thickness is 0.01, so its underside stays 0.001 above the running surface.
  checkpoint->line = Part("Line", stripe.Build(), &go->transform(), {0, 0.011f, 0});
  AnimatorControllerPtr ctl = FlagController();
  for (float side : {-1.f, 1.f}) {
    GameObject* holder = FlagPole(&go->transform(), side * (trackWidth / 2 + 0.3f), side, ctl);
    // Both lists are filled in the same pass, so an index means the same flag in each, the one at
    // negative x first.
    checkpoint->flags.push_back(holder);
    checkpoint->flagAnimators.push_back(holder->GetComponent<Animator>());
  }
  return go;
}

}  // namespace sprint
