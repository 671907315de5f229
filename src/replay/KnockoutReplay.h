#pragma once
// The knock-out replay: when the watcher catches the player's racer, the game holds still
// (Engine::HoldScene) and the last two seconds play again from the watcher's side, at half speed,
// with the caught racer marked, so that the player sees what moved. A tap (or Space, Return or
// Escape) skips it. It keeps the racers' poses of the last seconds as the race runs, shows them
// on the held scene and puts everything back exactly before the race goes on: no racer, clock or
// random number is any different for it, so the race ends as it would have without it.
#include <string>
#include <vector>

#include "events/GameEvents.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Component.h"
#include "replay/PoseHistory.h"

namespace sprint {

class Camera;
class Canvas;
class CanvasGroup;
class EventManager;
class MeshRenderer;
class RectTransform;

class KnockoutReplay : public Behaviour {
 public:
  static constexpr int kFramesKept = 2 * 60 + 4;  // two seconds, and the frames until the catch
  static constexpr float kSpeed = 0.5f;           // of the race's own pace
  static constexpr float kLingerSeconds = 0.6f;   // on the moment of the catch, before going on
  // How much of the world the view takes in around the caught racer (metres, half height).
  static constexpr float kViewHalfHeight = 3.1f;

  // Whether catches are replayed (a headless race never shows one).
  bool playsReplays = true;
  // Below each racer's root, the parts its animations move (shown again with the root).
  std::vector<std::string> partPaths;

  // The look, made with the scene (see src/content/game/KnockoutReplayLook): an overlay that is
  // the only interface shown while the replay plays (invisible otherwise), the bar that fills as
  // it plays, and the marker that stands on the caught racer (shown only then).
  Ref<Canvas> overlay;
  Ref<CanvasGroup> overlayGroup;
  Ref<RectTransform> progressBar;
  Ref<Transform> marker;
  std::vector<Ref<MeshRenderer>> markerRenderers;  // their meshes are taken away while idle

  void Start() override;
  void OnDestroy() override;
  // Playing: skip. Otherwise nothing.
  void Update() override;
  // Racing: keeps this frame's poses. Playing: shows the next moment.
  void LateUpdate() override;
  void OnPlayerLosing(const PlayerLostEvent& e);

  bool isPlaying() const { return playing_; }
  const PoseHistory& history() const { return history_; }
  // Plays what has been kept (the watcher's catch does this); false when nothing is kept.
  bool Play();
  // Puts everything back and lets the game go on.
  void Finish();
  // Real seconds the kept frames take at the replay's pace.
  float duration() const;

 private:
  void FollowRacers();
  void Begin();
  void ShowMoment();
  void ShowLook(bool shown);
  // The view of the catch: from the watcher's side, some way in front of the racer.
  Vector3 EyeFor(Vector3 racer, float aside, float height) const;
  static void Aim(Camera& camera, Vector3 eye, Vector3 target);
  // Picks the view's aside and height that show the racer with the least in front of it.
  void ChooseEye();

  PoseHistory history_{kFramesKept};
  bool following_ = false;
  bool playing_ = false;
  bool begun_ = false;  // the first held frame has set the scene up
  float clock_ = 0;     // real seconds since the replay began
  PoseHistory::Present present_;
  std::vector<MeshPtr> markerMeshes_;
  Ref<Transform> watcher_;
  Ref<Camera> camera_;
  Transform::Pose cameraPose_;
  float cameraFieldOfView_ = 60;
  Vector3 lookAt_;
  float eyeAside_ = 1, eyeHeight_ = 3.2f;
  Ref<EventManager> eventManager_;
};

}  // namespace sprint
