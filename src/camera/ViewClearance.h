#pragma once
// Keeps the view of the player's racer clear: every frame, after the camera has moved, each mesh
// of the course's occluders (CameraOccluder) is measured on screen by the corners of its bounds,
// and the ones in the way fade out while they stay in the way (over the racer to a faint
// outline, elsewhere away):
// - part of it is within a step of the lens;
// - or it is in front of the racer and fills a large share of the screen (a block or a falling
//   rock passing just in front of the lens);
// - or it is nearer the camera than the racer and its outline on screen overlaps the racer's
//   (body, hat and name tag).
// Only meshes that rise over the racer's knees count: pads, tiles and lines never hide it.
// Everything else comes back. The knock-out replay asks the same question for the views it may
// take (PartsInTheWay), so that it shows the racer with nothing in front of it.
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"

namespace sprint {

class Camera;

class ViewClearance : public Behaviour {
 public:
  // Share of the screen (0..1) from which a mesh in front of the racer counts as in the way.
  static constexpr float kForegroundShare = 0.06f;
  // Metres from the lens within which any mesh in view is in the way.
  static constexpr float kLensReach = 1.6f;

  enum class Sight { Clear, AtTheLens, FillsForeground, CoversRacer };

  // The racer kept in view; none: the camera manager's target on this object.
  Ref<Transform> target;

  void LateUpdate() override;

  // One pass for `camera` looking at a racer standing at `racer`: each occluding mesh fades out
  // or comes back by dt's share (dt 0: at once).
  static void ClearView(const Camera& camera, Vector3 racer, float dt);
  // Where a box with these world corners stands for the camera and a racer standing at `racer`.
  static Sight Classify(const Camera& camera, const Vector3 (&corners)[8], Vector3 racer);
  // How many occluding meshes stand in the way of `camera` and a racer at `racer`.
  static int PartsInTheWay(const Camera& camera, Vector3 racer);
};

}  // namespace sprint
