/*
 * Defines the floor and wall pieces as catalog classes, each with a build function and field
 * setters that reshape a built object. One shape function per piece writes mesh and collider
 * together, so what is seen and what is hit stay in step. The section kit joins this catalog with
 * the obstacles, the checkpoint builder and the coin template, and section loading receives that
 * kit.
 */
#include "content/level/TrackPieces.h"

#include <algorithm>

#include "content/level/CheckpointModel.h"
#include "content/obstacles/ObstacleAssets.h"
#include "content/obstacles/ObstacleClasses.h"
#include "level/CourseMaterials.h"
#include "level/SectionLibrary.h"
#include "obstacles/ObstacleCatalog.h"
#include "platform/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace sprint {

namespace {

constexpr float kFloorThickness = 0.6f;
constexpr float kDefaultWidth = 6;

// The slab: the top in the ground colour, a darker skirt below it that gives the edge depth, and
// light kerbs along both sides (second sub-mesh, a colour of their own).
void ShapeFloor(GameObject& go, float width, float length) {
  // Everything is rebuilt from the two sizes, so this can be called again on the same object. The
  // renderer and the collider must already be there.
  MeshBuilder slab;
  // The centre lies half a thickness down, which puts the top at y = 0; the skirt then runs from
  // -0.6 to -1.5.
  slab.Add(Mesh::Box({width, kFloorThickness, length}), {0, -kFloorThickness / 2, length / 2});
  slab.Add(Mesh::Box({width - 0.3f, 0.9f, length}), {0, -kFloorThickness - 0.45f, length / 2},
           Quaternion::identity(), Vector3::one(), Color(0.78f, 0.74f, 0.7f, 1));
  // Sub-mesh order has to match the material list in BuildFloor: ground first, kerbs second.
  slab.BeginSubMesh();
  // At width 6 a kerb is centred at 2.89 and ends at 3, flush with the slab's edge. The collider
  // leaves the kerbs out, so they are only seen.
  for (float side : {-1.f, 1.f})
    slab.Add(Mesh::Box({0.22f, 0.05f, length}), {side * (width / 2 - 0.11f), 0.02f, length / 2});
  auto* renderer = go.GetComponent<MeshRenderer>();
  renderer->mesh = slab.Build();
  auto* box = go.GetComponent<BoxCollider>();
  box->SetSize({width, kFloorThickness, length});
  box->SetCenter({0, -kFloorThickness / 2, length / 2});
}

GameObject* BuildFloor(Transform* parent) {
  GameObject* go = GameObject::Create("Floor", parent);
  auto* renderer = go->AddComponent<MeshRenderer>();
  renderer->materials = {CourseMaterials::Ground(), Material::Create(Color::Hex(0xfffaf0))};
  renderer->isStatic = true;
  go->AddComponent<BoxCollider>();
  ShapeFloor(*go, kDefaultWidth, section_format::kLength);
  return go;
}

void ShapeWall(GameObject& go, Vector3 size) {
  MeshBuilder box;
  // Raising the box by half its height stands it on y = 0; the collider gets the same offset.
  box.Add(Mesh::Box(size), {0, size.y / 2, 0});
  go.GetComponent<MeshRenderer>()->mesh = box.Build();
  auto* collider = go.GetComponent<BoxCollider>();
  collider->SetSize(size);
  collider->SetCenter({0, size.y / 2, 0});
}

GameObject* BuildWall(Transform* parent) {
  GameObject* go = GameObject::Create("Wall", parent);
  go->AddComponent<MeshRenderer>(nullptr, SubHazardMaterial())->isStatic = true;
  // The collider has to be added before ShapeWall, which fetches it and uses it without a check.
  go->AddComponent<BoxCollider>();
  ShapeWall(*go, {1, 1, 1});
  return go;
}

ObstacleCatalog MakePieceCatalog() {
  ObstacleCatalog catalog;
  ObstacleClass floor;
  floor.name = "Floor";
  floor.family = "track";
  floor.build = BuildFloor;
  floor.footprintX = kDefaultWidth;
  floor.footprintZ = section_format::kLength;
  // Each setter changes one size and reads the other back from the collider. Width 4 followed by
  // length 10 therefore ends at 4 by 10, as does the reverse order.
  floor.fields = {
      {"width", ObstacleFieldType::Float, "units across x, centred on the position", 1, 20,
       [](GameObject& go, const ObstacleFieldValue& v) {
         ShapeFloor(go, std::get<float>(v), go.GetComponent<BoxCollider>()->size().z);
       }},
      {"length", ObstacleFieldType::Float, "units along z from the position", 0.5f,
       section_format::kLength,
       [](GameObject& go, const ObstacleFieldValue& v) {
         ShapeFloor(go, go.GetComponent<BoxCollider>()->size().x, std::get<float>(v));
       }},
  };
  catalog.Add(floor);

  ObstacleClass wall;
  wall.name = "Wall";
  wall.family = "block";
  wall.build = BuildWall;
  wall.footprintX = 1;
  wall.footprintZ = 1;
  wall.fields = {
      {"size", ObstacleFieldType::Vector3, "width, height and depth in units", 0.1f, 26,
       [](GameObject& go, const ObstacleFieldValue& v) {
         // The field has one range for all three axes, so each axis gets its own limit here: {24,
         // 12, 5} becomes {20, 10, 5}.
         Vector3 s = std::get<Vector3>(v);
         ShapeWall(go, {std::clamp(s.x, 0.1f, 20.f), std::clamp(s.y, 0.1f, 10.f),
                        std::clamp(s.z, 0.1f, 26.f)});
       }},
  };
  catalog.Add(wall);
  return catalog;
}

}  // namespace

const ObstacleCatalog& TrackPieceCatalog() {
  // Built on the first call and kept until the program ends, which is why the kit can hold a plain
  // pointer to it.
  static const ObstacleCatalog catalog = MakePieceCatalog();
  return catalog;
}

std::shared_ptr<const SectionKit> GameSectionKit() {
  static const std::shared_ptr<const SectionKit> kit = [] {
    auto k = std::make_shared<SectionKit>();
    k->pieces = &TrackPieceCatalog();
    k->obstacles = &GameObstacleCatalog();
    k->buildCheckpoint = BuildCheckpoint;
    k->coinTemplate = "Coin";
    return k;
  }();
  return kit;
}

void RegisterCourseSections(Engine& engine) {
  SectionLibrary::Loaded loaded =
      SectionLibrary::LoadAll(engine.resources(), GameSectionKit(), &engine.templates());
  // A problem is logged and does not stop the loop, so one bad section cannot hide the messages of
  // the others.
  for (const ContentProblem& problem : loaded.problems) Log::Error(problem.Text());
}

}  // namespace sprint
