#include "camera/ViewClearance.h"

#include <algorithm>

#include "camera/CameraManager.h"
#include "camera/CameraOccluder.h"
#include "platform/Time.h"
#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace sprint {

namespace {

// The racer as the camera should see it: body, hat and name tag (metres round its feet).
constexpr float kRacerHalfWidth = 0.45f;
constexpr float kRacerHeight = 2.7f;
// A mesh whose top stays this low over the racer's feet never hides it (pads, tiles, lines).
constexpr float kLowTop = 0.6f;
// How much faster a mesh leaves the view than it fades over the racer.
constexpr float kSuddenFade = 4;
// Depths closer than this to the lens are behind it for the outline.
constexpr float kBehindLens = 0.05f;

struct Outline {
  float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
  float nearest = 1e9f, farthest = -1e9f;
  bool crossesLens = false;  // a corner stands behind the lens: the outline takes the screen
  void Add(Vector3 viewport) {
    nearest = std::min(nearest, viewport.z);
    farthest = std::max(farthest, viewport.z);
    if (viewport.z <= kBehindLens) {
      crossesLens = true;
      return;
    }
    minX = std::min(minX, viewport.x);
    maxX = std::max(maxX, viewport.x);
    minY = std::min(minY, viewport.y);
    maxY = std::max(maxY, viewport.y);
  }
  // Clipped to the screen; false when nothing of it is on screen.
  bool ClipToScreen() {
    if (crossesLens) minX = minY = 0, maxX = maxY = 1;
    minX = std::max(minX, 0.f);
    minY = std::max(minY, 0.f);
    maxX = std::min(maxX, 1.f);
    maxY = std::min(maxY, 1.f);
    return minX < maxX && minY < maxY;
  }
  bool Overlaps(const Outline& o) const {
    return minX < o.maxX && o.minX < maxX && minY < o.maxY && o.minY < maxY;
  }
  float Area() const { return (maxX - minX) * (maxY - minY); }
};

template <class Fn>
void ForEachPart(Fn&& fn) {
  if (Engine* engine = Engine::Current())
    engine->ForEachObjectOfType<CameraOccluder>([&](CameraOccluder* occluder) {
      for (CameraOccluder::Part& part : occluder->parts()) fn(part);
    });
}

}  // namespace

ViewClearance::Sight ViewClearance::Classify(const Camera& camera, const Vector3 (&corners)[8],
                                             Vector3 racer) {
  float top = corners[0].y;
  for (const Vector3& c : corners) top = std::max(top, c.y);
  if (top < racer.y + kLowTop) return Sight::Clear;
  Outline box;
  for (const Vector3& c : corners) box.Add(camera.WorldToViewportPoint(c));
  const float racerDepth = camera.WorldToViewportPoint(racer + Vector3(0, 1, 0)).z;
  if (box.nearest >= racerDepth - kRacerHalfWidth) return Sight::Clear;  // beside it or beyond
  if (box.farthest <= kBehindLens) return Sight::Clear;                  // behind the camera
  if (!box.ClipToScreen()) return Sight::Clear;
  if (box.nearest < kLensReach) return Sight::AtTheLens;
  Outline body;
  for (int i = 0; i < 8; ++i)
    body.Add(camera.WorldToViewportPoint(
        racer + Vector3(i & 1 ? kRacerHalfWidth : -kRacerHalfWidth, i & 2 ? kRacerHeight : 0,
                        i & 4 ? kRacerHalfWidth : -kRacerHalfWidth)));
  if (box.Area() > kForegroundShare) return Sight::FillsForeground;
  if (body.ClipToScreen() && box.Overlaps(body)) return Sight::CoversRacer;
  return Sight::Clear;
}

void ViewClearance::ClearView(const Camera& camera, Vector3 racer, float dt) {
  ForEachPart([&](CameraOccluder::Part& part) {
    Vector3 corners[8];
    float goal = 1;
    if (CameraOccluder::Corners(part, corners)) {
      Sight sight = Classify(camera, corners, racer);
      // Over the racer it stays faintly there; across the foreground or at the lens it goes.
      if (sight == Sight::CoversRacer) goal = CameraOccluder::kFadedOpacity;
      if (sight == Sight::FillsForeground || sight == Sight::AtTheLens) goal = 0;
    }
    // What comes in front of the lens goes at once (a falling rock drops in within a few
    // frames); what clears comes back gently.
    CameraOccluder::FadeTowards(part, goal, goal == 0 ? dt * kSuddenFade : dt);
  });
}

int ViewClearance::PartsInTheWay(const Camera& camera, Vector3 racer) {
  int count = 0;
  ForEachPart([&](CameraOccluder::Part& part) {
    Vector3 corners[8];
    if (CameraOccluder::Corners(part, corners) && Classify(camera, corners, racer) != Sight::Clear)
      ++count;
  });
  return count;
}

void ViewClearance::LateUpdate() {
  if (!target)
    if (auto* manager = GetComponent<CameraManager>()) target = manager->playerTransform.get();
  Camera* camera = GetComponent<Camera>();
  if (!camera || !target) return;
  ClearView(*camera, target->position(), Time::unscaledDeltaTime());
}

}  // namespace sprint
