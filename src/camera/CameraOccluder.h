#pragma once
// Marks an object of the course (an obstacle, a wall, a checkpoint's poles, a rolling trunk) whose
// meshes may stand between the camera and the player's racer. ViewClearance decides, mesh by
// mesh and frame by frame, which of them are in the way; this component fades those out and
// back in. A fading mesh draws with copies of its materials made see-through, so the materials
// other objects share are never touched, and the originals are put back once it is clear.
// Its meshes are kept out of static batches, which would draw them all as one.
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace sprint {

class MeshRenderer;

class CameraOccluder : public Behaviour {
 public:
  // How see-through a mesh in the way becomes (its opacity), and how fast it gets there.
  static constexpr float kFadedOpacity = 0.25f;
  static constexpr float kFadePerSecond = 6;

  struct Part {
    Ref<MeshRenderer> renderer;
    float opacity = 1;  // 1: as built, drawing its own materials
    // While faded: the materials it was given and the see-through copies it draws with.
    MaterialPtr ownMaterial;
    std::vector<MaterialPtr> ownMaterials;
    MaterialPtr fadedMaterial;
    std::vector<MaterialPtr> fadedMaterials;
  };

  void Awake() override;
  void OnDestroy() override;

  std::vector<Part>& parts() { return parts_; }
  // Moves a part's opacity towards `goal` (0..1) by at most kFadePerSecond * dt (dt 0: at once).
  static void FadeTowards(Part& part, float goal, float dt);
  // World corners of a part's mesh bounds; false when it draws nothing now.
  static bool Corners(const Part& part, Vector3 (&corners)[8]);
  // Every part back to its own materials.
  void RestoreAll();

 private:
  void CollectParts();
  std::vector<Part> parts_;
};

}  // namespace sprint
