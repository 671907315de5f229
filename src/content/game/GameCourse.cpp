/*
 * Lays out the fixed parts of a race course along +z and returns their transforms and positions in
 * a CourseFrame. BuildCourseFrame places the start line, then four empty slots one section length
 * apart, then the stage with the finish line and wall, the scenery and the trigger underneath. The
 * stage and what follows are measured from the end of the last slot, so a new section length moves
 * them along.
 */
#include "content/game/GameCourse.h"

#include <string>

#include "content/level/TrackPieces.h"
#include "level/CourseMaterials.h"
#include "level/SectionFile.h"
#include "obstacles/VoidChecker.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace sprint {

namespace {

constexpr float kTrackWidth = 6;
constexpr float kSlotLength = section_format::kLength;
constexpr int kSlots = 4;
constexpr float kStageLength = 22;
constexpr float kStartPadLength = 12;
// Half of kStartPadLength before the origin, so the pad runs from z = -12 to 0 and ends where the
// first slot begins. Change the two together.
constexpr float kStartLineZ = -6;

// The position is local to the parent, if there is one. No collider is added: Slab adds its own.
GameObject* Shape(const std::string& name, MeshPtr mesh, MaterialPtr material, Vector3 position,
                  Transform* parent = nullptr) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform().SetLocalPosition(position);
  go->AddComponent<MeshRenderer>(std::move(mesh), std::move(material));
  return go;
}

// A solid slab in the ground colour whose top is at y = 0, from startZ along +z.
GameObject* Slab(const std::string& name, float startZ, float length, Transform* parent = nullptr) {
  MeshBuilder slab;
  // Centred at -0.3 and 0.6 high, this box spans y = -0.6 to 0, like the collider below. The inset
  // one carries on from -0.6 to -1.5 and is only drawn.
  slab.Add(Mesh::Box({kTrackWidth, 0.6f, length}), {0, -0.3f, 0});
  slab.Add(Mesh::Box({kTrackWidth - 0.3f, 0.9f, length}), {0, -1.05f, 0}, Quaternion::identity(),
           Vector3::one(), Color(0.78f, 0.74f, 0.7f, 1));
  GameObject* go =
      Shape(name, slab.Build(), CourseMaterials::Ground(), {0, 0, startZ + length / 2}, parent);
  auto* box = go->AddComponent<BoxCollider>();
  box->SetSize({kTrackWidth, 0.6f, length});
  box->SetCenter({0, -0.3f, 0});
  return go;
}

void AddFinishLine(float z, CourseFrame& course) {
  GameObject* finish = GameObject::Create("EndLine");
  finish->SetTag("End");
  finish->transform().SetPosition({0, 0, z});
  // The trigger covers z to z + 1 and y = 0 to 3, and reaches 1 past each edge of the track, so
  // crossing at the very side still counts.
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
  // The tiles are 0.02 thick, so a lift of 0.011 leaves their underside 0.001 above the slab and
  // the surfaces do not flicker.
  Shape("Finish", chequer.Build(), Material::Create(Color::white()), {0, 0.011f, 0},
        &finish->transform());
  course.endLine = &finish->transform();
}

// The start line: its pad of track and the five starting places across it, a painted line.
void AddStartingLine(CourseFrame& course) {
  GameObject* line = GameObject::Create("StartingLine");
  line->transform().SetPosition({0, 0, kStartLineZ});
  course.startingLine = &line->transform();
  Slab("StartPad", -kStartPadLength / 2, kStartPadLength, &line->transform());
  MeshBuilder paint;
  paint.Add(Mesh::Box({kTrackWidth - 0.4f, 0.02f, 0.25f}), {0, 0, 0.6f});
  Shape("StartPaint", paint.Build(), Material::Create(Color::Hex(0xffffff)), {0, 0.011f, 0},
        &line->transform());
  for (int place = 0; place < 5; ++place) {
    GameObject* p = GameObject::Create("Place " + std::to_string(place), &line->transform());
    p->transform().SetLocalPosition({-1.6f + 0.8f * static_cast<float>(place), 0.02f, 0});
    course.startingPositions.push_back(&p->transform());
  }
}

void AddScenery(float fromZ, float toZ) {
  Shape("Grass", Mesh::Plane({120, toZ - fromZ + 80}, 1), Material::Create(Color::Hex(0x8fd16a)),
        {0, -0.62f, (fromZ + toZ) / 2})
      ->GetComponent<MeshRenderer>()
      ->castShadows = false;
  // The trees in stretches of a section's length, so that the ones behind the camera or outside
  // the sun's shadowed slice are culled.
  MeshBuilder trees;
  const MaterialPtr treeColours = Material::Create(Color::white());
  float stretchEnd = fromZ + kSlotLength;
  auto plant = [&] {
    if (!trees.empty()) Shape("Trees", trees.Build(), treeColours, Vector3::zero());
    trees = MeshBuilder();
  };
  int i = 0;
  for (float z = fromZ + 4; z < toZ; z += 7, ++i) {
    if (z >= stretchEnd) {
      plant();
      stretchEnd += kSlotLength;
    }
    for (float side : {-1.f, 1.f}) {
      // Worked out from i, so each build plants the same trees and draws no random numbers. For i
      // = 1 the left tree stands at x = -10.5 (37 % 5 = 2) and the right one at 11.5 (48 % 5 = 3).
      float x = side * (8.5f + static_cast<float>((i * 37 + (side > 0 ? 11 : 0)) % 5));
      float h = 1.6f + static_cast<float>((i * 13) % 4) * 0.35f;
      trees.Add(Mesh::Cylinder(0.2f, 1.2f, 8), {x, 0, z}, Quaternion::identity(), Vector3::one(),
                Color::Hex(0x9b6b43));
      trees.Add(Mesh::Cone(1.1f, h * 1.4f, 10), {x, 0.6f + h * 0.7f, z}, Quaternion::identity(),
                Vector3::one(), i % 3 ? Color::Hex(0x3c9d4e) : Color::Hex(0x2f8a44));
    }
  }
  // The loop plants a stretch only on reaching the next one, so the last is left over.
  plant();
}

}  // namespace

CourseFrame BuildCourseFrame() {
  CourseFrame course;
  AddStartingLine(course);
  GameObject* slots = GameObject::Create("Platforms");
  for (int k = 0; k < kSlots; ++k) {
    GameObject* slot = GameObject::Create("Slot " + std::to_string(k + 1), &slots->transform());
    slot->transform().SetLocalPosition({0, 0, kSlotLength * static_cast<float>(k)});
    course.platforms.push_back(&slot->transform());
  }
  // As far before slot index 2 (named "Slot 3") as the usual line is before index 0, so a start
  // pad moved here ends where that slot begins.
  course.tutorialStartingLinePosition = {0, 0, kSlotLength * 2 + kStartLineZ};

  // Stage positions count from here: finish line at 2, front block at 6, counter at 16, wall at
  // 21, just inside the slab's end at 22.
  const float stageStart = kSlotLength * kSlots;
  Slab("Stage", stageStart, kStageLength);
  AddFinishLine(stageStart + 2, course);
  course.counterPosition = {0, 0, stageStart + 16};
  GameObject* wall = Shape("Wall", Mesh::Box({14, 7, 0.6f}), Material::Create(Color::Hex(0xff7043)),
                           {0, 3.5f, stageStart + 21});
  course.wall = &wall->transform();
  GameObject* front = GameObject::Create("FrontBlock");
  front->transform().SetPosition({0, 0.5f, stageStart + 6});
  course.frontBlock = &front->transform();
  AddScenery(kStartLineZ - 20, stageStart + kStageLength + 10);

  // Below the grass: a racer pushed off the course is knocked out and comes back.
  const float length = stageStart + kStageLength - kStartLineZ;
  GameObject* voidZone = GameObject::Create("Void");
  voidZone->transform().SetPosition({0, -3.5f, kStartLineZ + length / 2});
  // Spans y = -4.5 to -2.5 and runs 40 past the start line and the stage's end. The grass has no
  // collider, so a falling racer drops through it into this trigger.
  auto* fall = voidZone->AddComponent<BoxCollider>();
  fall->SetTrigger(true);
  fall->SetSize({120, 2, length + 80});
  voidZone->AddComponent<VoidChecker>();
  return course;
}

}  // namespace sprint
