#include "content/game/GameCourse.h"

#include <memory>
#include <string>

#include "obstacles/VoidChecker.h"
#include "platform/GameObject.h"
#include "platform/Templates.h"
#include "platform/Transform.h"
#include "platform/animation/Animator.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "race/Checkpoint.h"

namespace sprint {

namespace {

constexpr float kTrackWidth = 6;
constexpr float kFirstSectionStart = -4;
constexpr float kStageLength = 22;
constexpr float kFlagLow = 0.7f;
constexpr float kFlagHigh = 2.3f;

const Color kSectionColours[] = {Color::Hex(0xf6e7c8), Color::Hex(0xf2d7b0), Color::Hex(0xf6e7c8),
                                 Color::Hex(0xf2d7b0)};

MaterialPtr VertexColoured() {
  static MaterialPtr material = Material::Create(Color::white());
  return material;
}

GameObject* Shape(const std::string& name, MeshPtr mesh, Color colour, Vector3 position,
                  Transform* parent = nullptr) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform().SetPosition(position);
  go->AddComponent<MeshRenderer>(
      std::move(mesh), colour == Color::white() ? VertexColoured() : Material::Create(colour));
  return go;
}

// A solid slab whose top is at y = 0.
GameObject* Platform(const std::string& name, float startZ, float length, Color colour) {
  GameObject* go =
      Shape(name, Mesh::Box({kTrackWidth, 0.6f, length}), colour, {0, -0.3f, startZ + length / 2});
  go->AddComponent<BoxCollider>()->SetSize({kTrackWidth, 0.6f, length});
  return go;
}

// The checkpoint flags rise when the player passes.
AnimatorControllerPtr FlagController() {
  static AnimatorControllerPtr controller = [] {
    auto ctl = std::make_shared<AnimatorController>();
    auto down = std::make_shared<AnimationClip>("FlagDown", 0.1f);
    down->PositionKey("Flag", 0, {0, kFlagLow, 0});
    auto up = std::make_shared<AnimationClip>("FlagUp", 0.6f);
    up->PositionKey("Flag", 0, {0, kFlagLow, 0}).PositionKey("Flag", 0.6f, {0, kFlagHigh, 0});
    ctl->AddState("Down", down);
    ctl->AddState("LeftUp", up).loop = false;
    ctl->AddState("RightUp", up).loop = false;
    return ctl;
  }();
  return controller;
}

GameObject* FlagPole(Transform* parent, float side, Color colour) {
  GameObject* pole =
      Shape("Pole", Mesh::Cylinder(0.07f, 2.6f, 10), Color::Hex(0xeceff1), Vector3::zero(), parent);
  pole->transform().SetLocalPosition({side * (kTrackWidth / 2 + 0.3f), 1.3f, 0});
  GameObject* holder = GameObject::Create("FlagHolder", parent);
  holder->transform().SetLocalPosition({side * (kTrackWidth / 2 + 0.3f), 0, 0});
  MeshBuilder cloth;
  cloth.Add(Mesh::Box({0.9f, 0.55f, 0.04f}), {-side * 0.48f, 0, 0}, Quaternion::identity(),
            Vector3::one(), colour);
  GameObject* flag =
      Shape("Flag", cloth.Build(), Color::white(), Vector3::zero(), &holder->transform());
  flag->transform().SetLocalPosition({0, kFlagLow, 0});
  holder->AddComponent<Animator>(FlagController());
  return holder;
}

void AddCheckpoint(int index, float z) {
  GameObject* go = GameObject::Create("Checkpoint " + std::to_string(index + 1));
  go->transform().SetPosition({0, 0, z});
  auto* trigger = go->AddComponent<BoxCollider>();
  trigger->SetTrigger(true);
  trigger->SetCenter({0, 1.5f, 0});
  trigger->SetSize({kTrackWidth + 1, 3, 0.8f});
  auto* checkpoint = go->AddComponent<Checkpoint>();
  MeshBuilder stripe;
  for (int i = 0; i < 12; ++i)
    stripe.Add(Mesh::Box({kTrackWidth / 12, 0.02f, 0.4f}),
               {-kTrackWidth / 2 + kTrackWidth / 24 + i * kTrackWidth / 12, 0, 0},
               Quaternion::identity(), Vector3::one(),
               i % 2 ? Color::Hex(0xffffff) : Color::Hex(0x29b6f6));
  GameObject* line =
      Shape("Line", stripe.Build(), Color::white(), Vector3::zero(), &go->transform());
  line->transform().SetLocalPosition({0, 0.011f, 0});
  checkpoint->line = line;
  for (float side : {-1.f, 1.f}) {
    GameObject* holder = FlagPole(&go->transform(), side, Color::Hex(0x29b6f6));
    checkpoint->flags.push_back(holder);
    checkpoint->flagAnimators.push_back(holder->GetComponent<Animator>());
  }
  if (index == 0) checkpoint->DeactivateCheckpointElements();
}

void AddFinishLine(float z, Course& course) {
  GameObject* finish = GameObject::Create("EndLine");
  finish->SetTag("End");
  finish->transform().SetPosition({0, 0, z});
  auto* trigger = finish->AddComponent<BoxCollider>();
  trigger->SetTrigger(true);
  trigger->SetCenter({0, 1.5f, 0.5f});
  trigger->SetSize({kTrackWidth + 2, 3, 1});
  MeshBuilder chequer;
  for (int row = 0; row < 2; ++row)
    for (int i = 0; i < 12; ++i)
      chequer.Add(Mesh::Box({kTrackWidth / 12, 0.02f, 0.5f}),
                  {-kTrackWidth / 2 + kTrackWidth / 24 + i * kTrackWidth / 12, 0, row * 0.5f},
                  Quaternion::identity(), Vector3::one(),
                  (i + row) % 2 ? Color::Hex(0x222222) : Color::Hex(0xffffff));
  // An arch over the line.
  for (float side : {-1.f, 1.f})
    chequer.Add(Mesh::Box({0.3f, 3.4f, 0.3f}), {side * (kTrackWidth / 2 + 0.4f), 1.7f, 0.25f},
                Quaternion::identity(), Vector3::one(), Color::Hex(0xff4d5e));
  chequer.Add(Mesh::Box({kTrackWidth + 1.1f, 0.7f, 0.3f}), {0, 3.4f, 0.25f}, Quaternion::identity(),
              Vector3::one(), Color::Hex(0xff4d5e));
  GameObject* art =
      Shape("Finish", chequer.Build(), Color::white(), Vector3::zero(), &finish->transform());
  art->transform().SetLocalPosition({0, 0.011f, 0});
  course.endLine = &finish->transform();
}

// A row of coins along one lane of a section, the lane changing from section to section.
void AddCoinRow(int section, float startZ) {
  static constexpr float kLanes[] = {0, -1.6f, 1.6f};
  const float x = kLanes[section % 3];
  for (int i = 0; i < 5; ++i)
    Instantiate("Coin", {x, 0, startZ + 7 + 1.6f * static_cast<float>(i)}, Quaternion::identity());
}

void AddScenery(float fromZ, float toZ) {
  Shape("Grass", Mesh::Plane({120, toZ - fromZ + 80}, 1), Color::Hex(0x8fd16a),
        {0, -0.62f, (fromZ + toZ) / 2});
  MeshBuilder trees;
  int i = 0;
  for (float z = fromZ + 4; z < toZ; z += 7, ++i) {
    for (float side : {-1.f, 1.f}) {
      float x = side * (7.5f + static_cast<float>((i * 37 + (side > 0 ? 11 : 0)) % 5));
      float h = 1.6f + static_cast<float>((i * 13) % 4) * 0.35f;
      trees.Add(Mesh::Cylinder(0.2f, 1.2f, 8), {x, 0, z}, Quaternion::identity(), Vector3::one(),
                Color::Hex(0x9b6b43));
      trees.Add(Mesh::Cone(1.1f, h * 1.4f, 10), {x, 0.6f + h * 0.7f, z}, Quaternion::identity(),
                Vector3::one(), i % 3 ? Color::Hex(0x3c9d4e) : Color::Hex(0x2f8a44));
    }
  }
  Shape("Trees", trees.Build(), Color::white(), Vector3::zero());
}

}  // namespace

Course BuildCourse(int sections) {
  Course course;
  for (int place = 0; place < 5; ++place)
    course.startingPositions.push_back({-1.6f + 0.8f * static_cast<float>(place), 0.02f, 0});

  for (int k = 0; k < sections; ++k) {
    float start = kFirstSectionStart + kSectionLength * static_cast<float>(k);
    Platform("Section " + std::to_string(k + 1), start, kSectionLength, kSectionColours[k % 4]);
    // The first checkpoint stands just ahead of the starting places, so every racer passes it.
    AddCheckpoint(k, k == 0 ? 1.5f : start + 0.6f);
    AddCoinRow(k, start);
  }
  float stageStart = kFirstSectionStart + kSectionLength * static_cast<float>(sections);
  Platform("Stage", stageStart, kStageLength, Color::Hex(0xffe082));
  AddFinishLine(stageStart + 2, course);

  course.counterPosition = {0, 0, stageStart + 16};
  GameObject* wall =
      Shape("Wall", Mesh::Box({14, 7, 0.6f}), Color::Hex(0xff7043), {0, 3.5f, stageStart + 21});
  course.wall = &wall->transform();
  GameObject* front = GameObject::Create("FrontBlock");
  front->transform().SetPosition({0, 0.5f, stageStart + 6});
  course.frontBlock = &front->transform();
  AddScenery(kFirstSectionStart - 20, stageStart + kStageLength + 10);

  // Below the grass: a racer pushed off the course is knocked out and comes back.
  GameObject* voidZone = GameObject::Create("Void");
  voidZone->transform().SetPosition({0, -3.5f, (kFirstSectionStart + stageStart) / 2});
  auto* fall = voidZone->AddComponent<BoxCollider>();
  fall->SetTrigger(true);
  fall->SetSize({120, 2, stageStart - kFirstSectionStart + 80});
  voidZone->AddComponent<VoidChecker>();
  return course;
}

}  // namespace sprint
