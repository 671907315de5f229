#include "replay/KnockoutReplay.h"

#include <algorithm>
#include <cmath>

#include "camera/ViewClearance.h"
#include "platform/Time.h"
#include "platform/events/EventManager.h"
#include "platform/input/Input.h"
#include "platform/math/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "race/GameManager.h"
#include "racers/Character.h"
#include "watcher/CountingCharacter.h"

namespace sprint {

namespace {

// The player's racer is the first subject followed.
constexpr size_t kPlayer = 0;
// Where the view stands: on the line from the watcher to the caught racer, some way in front of
// the racer (nearer, the watcher's own light and the coins on the course would be in the way),
// a little above and aside.
// When something of the course stands in the way of that view, the first of these that shows
// the racer with nothing in front of it (aside and height, metres), else the least blocked.
constexpr float kEyeDistance = 11;
constexpr struct {
  float aside, height;
} kEyes[] = {{1, 3.2f}, {-1, 3.2f}, {2.6f, 3.2f}, {-2.6f, 3.2f}, {1, 5.6f}, {-1, 5.6f}, {0, 8}};

bool SkipPressed() {
  return Input::GetMouseButtonDown(0) || Input::GetKeyDown(KeyCode::Space) ||
         Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::Escape);
}

}  // namespace

void KnockoutReplay::Start() {
  for (Ref<MeshRenderer>& renderer : markerRenderers)
    if (renderer) {
      markerMeshes_.push_back(renderer->mesh);
      renderer->mesh = nullptr;
    }
  ShowLook(false);
  eventManager_ = EventManager::Instance();
  if (eventManager_) eventManager_->AddListener(this, &KnockoutReplay::OnPlayerLosing);
}

void KnockoutReplay::OnDestroy() {
  if (playing_) Finish();
  if (eventManager_ && eventManager_->HasListener(this, &KnockoutReplay::OnPlayerLosing))
    eventManager_->RemoveListener(this, &KnockoutReplay::OnPlayerLosing);
}

void KnockoutReplay::OnPlayerLosing(const PlayerLostEvent& e) {
  if (e.playerId == 0 && e.isByCounter && playsReplays) Play();
}

bool KnockoutReplay::Play() {
  if (playing_ || history_.frameCount() < 2) return false;
  playing_ = true;
  begun_ = false;
  clock_ = 0;
  engine().HoldScene(this);
  return true;
}

void KnockoutReplay::FollowRacers() {
  GameManager* gm = GameManager::Instance();
  if (!gm || gm->characterScripts.empty()) return;
  following_ = true;
  for (Character* racer : gm->characterScripts) {  // index = racer id: the player first
    if (!racer) {                                  // a creative race leaves places empty
      history_.Follow({});
      continue;
    }
    std::vector<Transform*> parts = {&racer->transform()};
    for (const std::string& path : partPaths)
      if (Transform* part = racer->transform().Find(path)) parts.push_back(part);
    history_.Follow(parts);
  }
}

void KnockoutReplay::Update() {
  if (!playing_ || !engine().inHeldFrame()) return;
  if (!begun_)
    Begin();
  else if (SkipPressed())
    Finish();
}

void KnockoutReplay::LateUpdate() {
  if (engine().inHeldFrame()) {
    if (!playing_ || !begun_) return;
    clock_ += Time::unscaledDeltaTime();
    if (clock_ > duration() + kLingerSeconds)
      Finish();
    else
      ShowMoment();
    return;
  }
  if (!following_) FollowRacers();
  // A paused race (deltaTime 0) adds no frames: the replay shows the race, not the pause.
  if (following_ && Time::deltaTime() > 0) history_.Capture();
}

float KnockoutReplay::duration() const {
  return static_cast<float>(history_.frameCount() - 1) / (60 * kSpeed);
}

void KnockoutReplay::Begin() {
  begun_ = true;
  present_ = history_.Save();
  camera_ = Camera::main();
  if (Camera* camera = camera_.get()) {
    cameraPose_ = camera->transform().SavePose();
    cameraFieldOfView_ = camera->fieldOfView;
  }
  auto* watcher = FindObjectOfType<CountingCharacter>();
  watcher_ = watcher ? &watcher->transform() : nullptr;
  lookAt_ = history_.RootPosition(kPlayer, 0) + Vector3(0, 1.5f, 0);
  ChooseEye();
  ShowLook(true);
  ShowMoment();
}

Vector3 KnockoutReplay::EyeFor(Vector3 racer, float aside, float height) const {
  Vector3 watcher = watcher_ ? watcher_->position() : racer + Vector3(0, 0, 30);
  Vector3 towards = racer - watcher;
  towards.y = 0;
  const Vector3 forward = Vector3::Normalize(towards);
  const Vector3 side = Vector3::Cross(Vector3::up(), forward);
  const float distance = std::clamp(towards.magnitude() - 1.5f, 2.f, kEyeDistance);
  return racer - forward * distance + Vector3(0, height, 0) + side * aside;
}

void KnockoutReplay::Aim(Camera& camera, Vector3 eye, Vector3 target) {
  Vector3 view = target - eye;
  if (view.sqrMagnitude() < 1e-6f) return;
  camera.transform().SetPositionAndRotation(eye, Quaternion::LookRotation(view));
  float degrees = 2 * std::atan(kViewHalfHeight / view.magnitude()) * Mathf::Rad2Deg;
  camera.fieldOfView = std::clamp(degrees, 6.f, 45.f);
}

// Tries each view at the replay's first moment and at the catch, as the held course stands.
void KnockoutReplay::ChooseEye() {
  eyeAside_ = kEyes[0].aside;
  eyeHeight_ = kEyes[0].height;
  Camera* camera = camera_.get();
  if (!camera || history_.frameCount() == 0) return;
  const float last = static_cast<float>(history_.frameCount() - 1);
  int fewest = -1;
  for (const auto& eye : kEyes) {
    int inTheWay = 0;
    for (float at : {0.f, last}) {
      Vector3 racer = history_.RootPosition(kPlayer, at);
      Aim(*camera, EyeFor(racer, eye.aside, eye.height), racer + Vector3(0, 1.5f, 0));
      inTheWay += ViewClearance::PartsInTheWay(*camera, racer);
    }
    if (fewest < 0 || inTheWay < fewest) {
      fewest = inTheWay;
      eyeAside_ = eye.aside;
      eyeHeight_ = eye.height;
    }
    if (inTheWay == 0) break;
  }
}

void KnockoutReplay::ShowMoment() {
  const float last = static_cast<float>(history_.frameCount() - 1);
  const float at = std::min(clock_ * 60 * kSpeed, last);
  history_.Show(at);
  if (RectTransform* bar = progressBar.get()) bar->SetAnchorMax({at / std::max(last, 1.f), 1});
  // From the watcher's side, zoomed so the caught racer fills a good part of the view; the aim
  // follows the racer smoothly.
  const Vector3 racer = history_.RootPosition(kPlayer, at);
  Vector3 watcher = watcher_ ? watcher_->position() : racer + Vector3(0, 0, 30);
  Vector3 towards = racer - watcher;
  towards.y = 0;
  const Vector3 eye = EyeFor(racer, eyeAside_, eyeHeight_);
  if (Transform* m = marker.get()) {  // standing on the racer, turned to the view, pulsing
    float pulse = 1 + 0.08f * std::sin(clock_ * 9);
    m->SetPosition(racer);
    if (towards.sqrMagnitude() > 0) m->SetRotation(Quaternion::LookRotation(-towards));
    m->SetLocalScale({pulse, pulse, pulse});
  }
  Camera* camera = camera_.get();
  if (!camera) return;
  Vector3 target = racer + Vector3(0, 1.5f, 0);  // the marker's arrow in view too
  float follow = 1 - std::exp(-10 * Time::unscaledDeltaTime());
  lookAt_ = Vector3::LerpUnclamped(lookAt_, target, follow);
  Aim(*camera, eye, lookAt_);
  // Whatever is still in the way of the chosen view fades (the race camera's pass is held).
  ViewClearance::ClearView(*camera, racer, Time::unscaledDeltaTime());
}

void KnockoutReplay::ShowLook(bool shown) {
  if (CanvasGroup* group = overlayGroup.get()) group->alpha = shown ? 1.f : 0.f;
  if (UiSystem* ui = UiSystem::Current()) ui->SetSoloOverlay(shown ? overlay.get() : nullptr);
  for (size_t i = 0; i < markerRenderers.size() && i < markerMeshes_.size(); ++i)
    if (MeshRenderer* renderer = markerRenderers[i].get())
      renderer->mesh = shown ? markerMeshes_[i] : nullptr;
}

void KnockoutReplay::Finish() {
  if (!playing_) return;
  if (begun_) {
    history_.Restore(present_);
    if (Camera* camera = camera_.get()) {
      camera->transform().RestorePose(cameraPose_);
      camera->fieldOfView = cameraFieldOfView_;
    }
  }
  ShowLook(false);
  playing_ = begun_ = false;
  engine().ReleaseScene();
}

}  // namespace sprint
