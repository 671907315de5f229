/*
 * Builds a playable scene with one track per obstacle family, side by side, and the obstacles of
 * the catalog spaced out along them. BuildObstacleGallery works out which track the racers run on
 * and where they start, sets the stage, lays the tracks with BuildRow and then adds the ground,
 * the void, the racers and the restart loop. GalleryLoop reloads the scene under the same name
 * after a win. The start position and BuildRow both walk the catalog in the same order with the
 * same spacing, so the two must be changed together.
 */
#include "content/obstacles/ObstacleGallery.h"

#include <algorithm>
#include <array>

#include "camera/CameraManager.h"
#include "content/obstacles/ObstacleAssets.h"
#include "content/obstacles/ObstacleClasses.h"
#include "content/racers/RacerTestScene.h"
#include "level/CourseMaterials.h"
#include "obstacles/ObstacleCatalog.h"
#include "obstacles/VoidChecker.h"
#include "platform/events/EventManager.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Pool.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Templates.h"
#include "platform/scene/Transform.h"
#include "platform/ui/UiBuilder.h"
#include "race/Checkpoint.h"
#include "touch/ScreenTouchManager.h"

namespace sprint {

namespace {

constexpr float kTrackWidth = 6;
constexpr float kRowSpacing = 16;      // between the tracks' centre lines
constexpr float kFirstObstacleZ = 10;  // the racers start at z = 0
constexpr float kObstacleSpacing = 10;
constexpr float kRunOut = 12;  // from the last obstacle to the finish line

// The position is the slab's centre. A slab that is not solid is only drawn and collides with
// nothing.
GameObject* Slab(const std::string& name, Transform* parent, Vector3 size, Vector3 at, Color colour,
                 bool solid) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform().SetLocalPosition(at);
  go->AddComponent<MeshRenderer>(Mesh::Box(size), Material::Create(colour));
  if (solid) go->AddComponent<BoxCollider>()->SetSize(size);
  return go;
}

// A checkpoint across the track: racers knocked out further on come back here.
void AddCheckpoint(Transform* row, float z) {
  GameObject* go = GameObject::Create("Checkpoint", row);
  go->transform().SetLocalPosition({0, 0, z});
  auto* trigger = go->AddComponent<BoxCollider>();
  trigger->SetTrigger(true);
  trigger->SetCenter({0, 1.5f, 0});
  trigger->SetSize({kTrackWidth + 1, 3, 0.6f});
  MeshBuilder stripe;
  // Twelve tiles of 0.5 fill the 6 units, with centres from -2.75 to 2.75. Their undersides lie
  // 0.001 above the track, so the two surfaces do not flicker through each other.
  for (int i = 0; i < 12; ++i)
    stripe.Add(Mesh::Box({kTrackWidth / 12, 0.01f, 0.3f}),
               {-kTrackWidth / 2 + kTrackWidth / 24 + i * kTrackWidth / 12, 0.006f, 0},
               Quaternion::identity(), Vector3::one(),
               i % 2 ? Color::Hex(0xffffff) : Color::Hex(0x29b6f6));
  GameObject* line = GameObject::Create("Line", &go->transform());
  line->AddComponent<MeshRenderer>(stripe.Build(), VertexColourMaterial());
  auto* checkpoint = go->AddComponent<Checkpoint>();
  checkpoint->line = line;
  checkpoint->usingFlags = false;
}

void AddFinish(Transform* row, float z) {
  GameObject* finish = GameObject::Create("Finish", row);
  finish->SetTag("End");
  // The trigger is centred at height 1.5 to reach from the track up to 3, and starts 0.25 past z.
  // The art's offsets of -1.494 and -0.5 undo this placement, which puts the checks just above the
  // track at z itself.
  finish->transform().SetLocalPosition({0, 1.5f, z + 0.5f});
  auto* line = finish->AddComponent<BoxCollider>();
  line->SetTrigger(true);
  line->SetSize({kTrackWidth + 2, 3, 0.5f});
  GameObject* art = GameObject::Create("FinishLine", &finish->transform());
  art->AddComponent<MeshRenderer>(PlaygroundFinishChecks(kTrackWidth, -1.494f, -0.5f),
                                  VertexColourMaterial());
}

// One family's track with its obstacles; returns the finish line's z.
float BuildRow(const std::string& family, float x) {
  std::vector<const ObstacleClass*> classes;
  for (const auto& [name, cls] : GameObstacleCatalog().classes())
    if (cls.family == family) classes.push_back(&cls);
  GameObject* row = GameObject::Create("Row " + family);
  row->transform().SetPosition({x, 0, 0});
  // Three obstacles stand at 10, 20 and 30, so the finish is at 42. The max counts an empty family
  // as one, since 0 - 1 on an unsigned size would wrap to a huge number.
  const float finishZ =
      kFirstObstacleZ +
      kObstacleSpacing * static_cast<float>(std::max<size_t>(classes.size(), 1) - 1) + kRunOut;
  const float length = finishZ + 14;
  // The track, with a gap wherever a tile that drops away stands in for it.
  float from = -6;
  // Lays track from the current value of from up to to, with its top at y = 0. It reads from by
  // reference, so from may move on only after the call.
  auto trackTo = [&](float to) {
    GameObject* track = Slab("Track", &row->transform(), {kTrackWidth, 0.6f, to - from},
                             {0, -0.3f, (from + to) / 2}, Color::white(), true);
    track->GetComponent<MeshRenderer>()->material = CourseMaterials::Ground();
  };
  // A tile 4 deep in the third place stands at z = 30: track is laid up to 28 and resumes at 32.
  // The tile's z must match the one the obstacle gets in the loop further down.
  for (size_t i = 0; i < classes.size(); ++i) {
    if (classes[i]->name != "ShatteringGround") continue;
    float tileZ = kFirstObstacleZ + kObstacleSpacing * static_cast<float>(i);
    trackTo(tileZ - classes[i]->footprintZ / 2);
    from = tileZ + classes[i]->footprintZ / 2;
  }
  trackTo(length - 6);
  for (float side : {-1.f, 1.f})
    Slab("Kerb", &row->transform(), {0.25f, 0.2f, length},
         {side * (kTrackWidth / 2 + 0.125f), 0.0f, length / 2 - 6}, Color::Hex(0xffffff), false);

  float z = kFirstObstacleZ;
  for (const ObstacleClass* cls : classes) {
    // The checkpoint lies 5.5 before its obstacle and so 4.5 past the one before, which keeps a
    // racer who returns here clear of both centres.
    AddCheckpoint(&row->transform(), z - 5.5f);
    if (GameObject* obstacle = cls->build(&row->transform())) {
      // Edge obstacles (a boxing glove) stand at the left kerb and reach in; canons and pipes
      // stand off the right edge (yaw 0) and fire across the lanes.
      bool atEdge = cls->footprintX <= 1 && cls->name != "SandFigure";
      bool firesAcross = cls->name == "Canon" || cls->name == "MovingPipe";
      // The edge test wins over the firing test. The results are x = -3 at the left kerb, 3.9 off
      // the right edge, or 0 in the middle; SandFigure is named above because it is narrow but
      // belongs in the middle.
      float across = atEdge ? -kTrackWidth / 2 : firesAcross ? kTrackWidth / 2 + 0.9f : 0;
      obstacle->transform().SetLocalPosition({across, 0, z});
    }
    // The place is used up even when a builder returns null, so later obstacles keep the positions
    // that the start calculation expects.
    z += kObstacleSpacing;
  }
  AddFinish(&row->transform(), finishZ);
  return finishZ;
}

}  // namespace

const std::vector<std::string>& ObstacleFamilies() {
  static const std::vector<std::string> families = {"contact", "timed", "projectile", "zone"};
  return families;
}

void GalleryLoop::Start() {
  eventManager_ = EventManager::Instance();
  if (eventManager_) eventManager_->AddListener(this, &GalleryLoop::OnPlayerHasWon);
}

// Takes off the listener that Start added, on the manager remembered there; if Start found none,
// there is nothing to undo.
void GalleryLoop::OnDestroy() {
  if (eventManager_) eventManager_->RemoveListener(this, &GalleryLoop::OnPlayerHasWon);
}

// Wins of other racers are ignored, so the scene goes on until player 0 has won.
void GalleryLoop::OnPlayerHasWon(const PlayerHasWonEvent& e) {
  if (e.playerId == 0) StartRoutine(RestartLater());
}

Routine GalleryLoop::RestartLater() {
  co_await Seconds(restartDelay);
  SceneManager::LoadScene(sceneName);
}

// The focus may be a class name or a family name. A class starts the racers at its own checkpoint,
// a family at z = 0, and an unknown name falls back to the first family's track.
void BuildObstacleGallery(const std::string& focus) {
  // The racers' track, and where on it they start.
  std::string focusFamily = focus;
  float startZ = 0;
  if (const ObstacleClass* cls = GameObstacleCatalog().Find(focus)) {
    focusFamily = cls->family;
    startZ = kFirstObstacleZ - 5.5f;
    // Counts the classes of the same family that come before the focus. The third of its family
    // starts at 4.5 + 2 * 10 = 24.5, where its obstacle stands at 30.
    for (const auto& [name, other] : GameObstacleCatalog().classes()) {
      if (name == focus) break;
      if (other.family == focusFamily) startZ += kObstacleSpacing;
    }
  }
  CameraManager* camera = BuildRacerStage(ObstaclePoolItems());
  auto* view = camera->GetComponent<Camera>();
  view->fieldOfView = 58;
  view->farClipPlane = 300;
  camera->offsetGame = {0, 4.6f, -7.2f};

  const auto& families = ObstacleFamilies();
  auto found = std::find(families.begin(), families.end(), focusFamily);
  size_t focusIndex = found == families.end() ? 0 : static_cast<size_t>(found - families.begin());
  // The racers' track lies at x = 0, the others beside it.
  float longest = 0;
  for (size_t i = 0; i < families.size(); ++i) {
    // With the third family in focus the tracks lie at x = -32, -16, 0 and 16. Both indices become
    // floats before the subtraction, as unsigned ones would wrap for tracks on the left.
    float x = kRowSpacing * (static_cast<float>(i) - static_cast<float>(focusIndex));
    longest = std::max(longest, BuildRow(families[i], x));
  }
  GameObject* grass = GameObject::Create("Grass");
  // The grass has no collider, so a racer who leaves the track drops through it into the void
  // trigger, which spans y = -7 to -5. Both reach 80 units beyond z = 0 and beyond the longest
  // track's finish.
  grass->transform().SetPosition({0, -4, longest / 2});
  grass->AddComponent<MeshRenderer>(Mesh::Plane({200, longest + 160}, 1),
                                    Material::Create(Color::Hex(0x8fd16a)));
  GameObject* voidZone = GameObject::Create("Void");
  voidZone->transform().SetPosition({0, -6, longest / 2});
  auto* fall = voidZone->AddComponent<BoxCollider>();
  fall->SetTrigger(true);
  fall->SetSize({200, 2, longest + 160});
  voidZone->AddComponent<VoidChecker>();

  BuildPlaygroundRacers(camera, {0, 0, startZ}, 0);
  ScreenTouchManager::CreateSurface(ui::MakeCanvas("TouchCanvas"));
  GameObject::Create("Starter")->AddComponent<RacerTestStarter>();
  auto* loop = GameObject::Create("GalleryLoop")->AddComponent<GalleryLoop>();
  // This must be spelled like the names in RegisterObstacleGalleryScenes, or the restart would ask
  // for a scene that was not added there. The plain gallery scene comes back as the first family's
  // scene, which builds the same thing.
  loop->sceneName = std::string(kObstacleGalleryScene) + "/" + focus;
}

void RegisterObstacleGalleryScenes(SceneManager& scenes) {
  scenes.AddToBuild(kObstacleGalleryScene, [] { BuildObstacleGallery(ObstacleFamilies()[0]); });
  std::vector<std::string> focuses = ObstacleFamilies();
  for (const auto& [name, cls] : GameObstacleCatalog().classes()) focuses.push_back(name);
  // Families and classes share one list of names, each giving a scene of its own. The lambda
  // copies focus because it runs long after this local list is gone.
  for (const std::string& focus : focuses)
    scenes.AddToBuild(std::string(kObstacleGalleryScene) + "/" + focus,
                      [focus] { BuildObstacleGallery(focus); });
}

}  // namespace sprint
