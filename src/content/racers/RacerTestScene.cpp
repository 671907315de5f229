/*
 * Builds a straight test course with five racers on it and starts the race. BuildRacerTestScene
 * sets up the stage first, so the event manager and the pool exist before any racer, then adds the
 * course, the racers, the touch surface and finally the starter. The starter waits, queues the
 * event that begins the counting, and later turns the player's win into the end of the game. The
 * stage and the racers are separate functions that meet through the returned camera, whose in-game
 * offset and field of view are left to the caller.
 */
#include "content/racers/RacerTestScene.h"

#include <array>
#include <string>

#include "camera/CameraManager.h"
#include "camera/FollowTarget.h"
#include "content/racers/RacerOverheads.h"
#include "content/racers/RacerSkins.h"
#include "content/racers/RacerTemplates.h"
#include "obstacles/VoidChecker.h"
#include "platform/animation/Animator.h"
#include "platform/events/EventManager.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/save/PlayerPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Pool.h"
#include "platform/scene/Templates.h"
#include "platform/scene/Transform.h"
#include "platform/ui/UiBuilder.h"
#include "racers/Character.h"
#include "racers/RacerSpawn.h"
#include "touch/ScreenTouchManager.h"

namespace sprint {

namespace {

// The outer racers start at 1.7 and are 0.3 in radius, so they reach 2.0 and have 0.2 to spare
// before the edge.
constexpr float kTrackHalfWidth = 2.2f;
constexpr float kTrackLength = 112;
constexpr float kFinishZ = 100;

// Adds no collider, so a shape is mere scenery unless the caller gives it one, as the track does.
GameObject* Shape(const char* name, MeshPtr mesh, Color color, Vector3 position,
                  Transform* parent = nullptr) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform().SetPosition(position);
  go->AddComponent<MeshRenderer>(std::move(mesh), Material::Create(color));
  return go;
}

void BuildCourse() {
  // The box is 1 thick and centred at -0.5, which puts its top at y 0, where the racers' feet
  // start. Along z it runs from -6 to 106, leaving ground behind the start and past the finish.
  GameObject* track = Shape("Track", Mesh::Box({kTrackHalfWidth * 2, 1, kTrackLength}),
                            Color::Hex(0xe9c98f), {0, -0.5f, kTrackLength / 2 - 6});
  track->AddComponent<BoxCollider>()->SetSize({kTrackHalfWidth * 2, 1, kTrackLength});

  MeshBuilder stripes;
  // Each x lies midway between two neighbouring starting places, which are 0.85 apart. All the
  // dashes go into one mesh and so one object.
  for (float x : {-0.425f, 0.425f, -1.275f, 1.275f})
    for (float z = -4; z < kFinishZ; z += 3)
      stripes.Add(Mesh::Box({0.06f, 0.01f, 1.6f}), {x, 0, z});
  // Raised by half the dash's thickness to rest on the track. The start and finish lines sit 0.001
  // higher, so that overlapping faces don't flicker.
  Shape("Lanes", stripes.Build(), Color::Hex(0xffffff), {0, 0.005f, 0});
  MeshBuilder edges;
  for (float side : {-1.f, 1.f})
    edges.Add(Mesh::Box({0.18f, 0.3f, kTrackLength}), {side * (kTrackHalfWidth + 0.09f), 0, 0});
  // The edges have no collider and rise only 0.05 above the track, so they don't stop a racer from
  // going over the side.
  Shape("Edges", edges.Build(), Color::Hex(0xff6b6b), {0, -0.1f, kTrackLength / 2 - 6});

  Shape("StartLine", Mesh::Box({kTrackHalfWidth * 2, 0.01f, 0.25f}), Color::Hex(0xffffff),
        {0, 0.006f, 0.6f});
  Shape("FinishLine", PlaygroundFinishChecks(kTrackHalfWidth * 2, 0, 0), Color::white(),
        {0, 0.006f, kFinishZ});
  MeshBuilder arch;
  for (float side : {-1.f, 1.f})
    arch.Add(Mesh::Cylinder(0.15f, 3.4f, 12), {side * (kTrackHalfWidth + 0.3f), 1.7f, 0});
  arch.Add(Mesh::Box({kTrackHalfWidth * 2 + 0.9f, 0.5f, 0.3f}), {0, 3.4f, 0},
           Quaternion::identity(), Vector3::one(), Color::Hex(0xffc93c));
  Shape("FinishArch", arch.Build(), Color::Hex(0xff5a5f), {0, 0, kFinishZ});

  GameObject* finish = GameObject::Create("Finish");
  finish->SetTag("End");
  // The trigger covers z 100.25 to 100.75 and reaches 1 past the track on either side, so a racer
  // at the very edge still crosses it.
  finish->transform().SetPosition({0, 1.5f, kFinishZ + 0.5f});
  auto* line = finish->AddComponent<BoxCollider>();
  line->SetTrigger(true);
  line->SetSize({kTrackHalfWidth * 2 + 2, 3, 0.5f});

  GameObject* voidZone = GameObject::Create("Void");
  // Spans y -8 to -6, with its top below the water at -5: a falling racer sinks through the
  // surface before touching it. It is far wider and longer than the track, to catch racers thrown
  // well off it.
  voidZone->transform().SetPosition({0, -7, 50});
  auto* fall = voidZone->AddComponent<BoxCollider>();
  fall->SetTrigger(true);
  fall->SetSize({80, 2, 260});
  voidZone->AddComponent<VoidChecker>();

  // Far below the track: water, and pillars holding the track up.
  Shape("Water", Mesh::Plane({120, 320}, 1), Color::Hex(0x5ec8f2), {0, -5, 60});
  // Each pillar is 5 tall around y -3.5, so its top at -1 meets the underside of the track.
  for (float z = 4; z < kFinishZ; z += 14)
    for (float side : {-1.f, 1.f})
      Shape("Pillar", Mesh::Cylinder(0.35f, 5, 12), Color::Hex(0xe9c46a),
            {side * (kTrackHalfWidth - 0.4f), -3.5f, z});
}

}  // namespace

// Centred on x 0; z is the middle of the first row and the second lies 0.35 beyond. A tile is dark
// when i + row is odd, which shifts the pattern by one between rows.
MeshPtr PlaygroundFinishChecks(float width, float y, float z) {
  MeshBuilder checks;
  for (int i = 0; i < 12; ++i)
    for (int row = 0; row < 2; ++row)
      checks.Add(Mesh::Box({width / 12, 0.01f, 0.35f}),
                 {-width / 2 + (i + 0.5f) * width / 12, y, z + row * 0.35f}, Quaternion::identity(),
                 Vector3::one(), (i + row) % 2 ? Color::Hex(0x222222) : Color::white());
  return checks.Build();
}

// playerSkin goes straight into a template name, so the caller must pass a valid id. The camera
// must not be null.
void BuildPlaygroundRacers(CameraManager* camera, Vector3 start, int playerSkin) {
  const std::array<float, 5> startingX = {-1.7f, -0.85f, 0, 0.85f, 1.7f};
  const std::array<int, 4> aiSkins = {3, 6, 8, 11};
  const std::array<const char*, 4> aiNames = {"Mika", "Juno", "Bo", "Ayaka"};
  Animator* bonusAnimator = nullptr;
  Text* bonus = MakeBonusText(&bonusAnimator);
  GameObject* playerObject = SpawnPlayerRacer(PlayerTemplateName(playerSkin),
                                              MakeNameTag("Player", true), bonus, bonusAnimator);
  playerObject->transform().SetPosition(start + Vector3{startingX[2], 0, 0});
  playerObject->GetComponent<Character>()->SetPlayerId(0);
  camera->SetTarget(&playerObject->transform());

  // Indices into startingX that leave out 2, the player's middle place. For k = 2, Bo takes place
  // 3, at x 0.85.
  const std::array<int, 4> places = {0, 1, 3, 4};
  for (int k = 0; k < 4; ++k) {
    // An AI whose skin the player has chosen takes the next one, wrapping at the end: with player
    // skin 3, Mika gets 4. No replacement matches another entry in aiSkins, so the looks stay
    // distinct.
    int skin = aiSkins[k] == playerSkin ? (playerSkin + 1) % RacerSkinCount() : aiSkins[k];
    GameObject* object = SpawnAIRacer(AITemplateName(skin), MakeNameTag(aiNames[k], false),
                                      &playerObject->transform());
    object->transform().SetPosition(start + Vector3{startingX[places[k]], 0, 0});
    auto* ai = object->GetComponent<Character>();
    ai->SetPlayerId(k + 1);
    ai->SetPlayerName(aiNames[k]);
  }
}

// Without an event manager the starter does nothing: it neither listens nor counts in.
void RacerTestStarter::Start() {
  eventManager_ = EventManager::Instance();
  if (!eventManager_) return;
  eventManager_->AddListener(this, &RacerTestStarter::OnPlayerHasWon);
  StartRoutine(CountIn());
}

// Undoes the listener added in Start, so that no event is delivered to a destroyed starter.
void RacerTestStarter::OnDestroy() {
  if (eventManager_) eventManager_->RemoveListener(this, &RacerTestStarter::OnPlayerHasWon);
}

Routine RacerTestStarter::CountIn() {
  co_await Seconds(delayBeforeFlight);
  if (eventManager_) eventManager_->QueueEvent(FirstStartCountingEvent());
}

// Id 0 is the one BuildPlaygroundRacers gives the player; a win by an AI, ids 1 to 4, queues
// nothing here.
void RacerTestStarter::OnPlayerHasWon(const PlayerHasWonEvent& e) {
  if (e.playerId == 0 && eventManager_) eventManager_->QueueEvent(GameFinishedEvent(true));
}

CameraManager* BuildRacerStage(std::vector<ObjectPoolItem> extraPooled) {
  GameObject::Create("EventManager")->AddComponent<EventManager>();
  // These names must match the effect templates registered by RegisterRacerTemplates.
  std::vector<ObjectPoolItem> pooled = {{"PlayerHit", 4, true}, {"SmokePuff", 4, true}};
  for (ObjectPoolItem& item : extraPooled) pooled.push_back(std::move(item));
  GameObject::Create("Pool")->AddComponent<Pool>(std::move(pooled));
  ConfigureRacerLayers();

  GameObject* sun = GameObject::Create("Sun");
  sun->transform().SetEulerAngles({52, -30, 0});
  Light* light = sun->AddComponent<Light>();
  light->color = Color::Hex(0xfff4e0);
  light->intensity = 1.0f;

  GameObject* cameraObject = GameObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->transform().SetEulerAngles({24, 0, 0});
  cameraObject->AddComponent<Camera>();
  auto* camera = cameraObject->AddComponent<CameraManager>();
  camera->offsetCounter = {0, 10, -19};
  camera->offsetFinishLine = {4.2f, 3.0f, 7.0f};
  return camera;
}

void BuildRacerTestScene() {
  CameraManager* camera = BuildRacerStage();
  camera->GetComponent<Camera>()->fieldOfView = 55;
  // About 7.6 from its target, close to the distance at which the name tags are meant to keep
  // their full size.
  camera->offsetGame = {0, 3.8f, -6.6f};

  BuildCourse();
  int playerSkin = PlayerPrefs::GetInt("Model", 0);
  // A saved index may lie outside the skin list; it falls back to 0 so that the player's template
  // name exists.
  if (playerSkin < 0 || playerSkin >= RacerSkinCount()) playerSkin = 0;
  BuildPlaygroundRacers(camera, {0, 0, 0}, playerSkin);

  // Presses and releases anywhere on the screen become ScreenTouchedEvent.
  ScreenTouchManager::CreateSurface(ui::MakeCanvas("TouchCanvas"));

  GameObject::Create("Starter")->AddComponent<RacerTestStarter>();
}

}  // namespace sprint
