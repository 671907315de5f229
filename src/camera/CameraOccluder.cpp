/*
 * Fades single meshes by swapping their materials for transparent copies and swapping them back at
 * full opacity. Awake lists the renderers below the object as parts; FadeTowards then moves one
 * part a step at a time and keeps its originals beside the copies. OnDestroy restores every part,
 * so a renderer that outlives this component is not left faded.
 */
#include "camera/CameraOccluder.h"

#include <algorithm>

#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace sprint {

namespace {

MaterialPtr SeeThroughCopy(const MaterialPtr& original) {
  // An empty slot stays empty, which keeps the copies at the same indexes as their originals.
  if (!original) return nullptr;
  auto copy = std::make_shared<Material>(*original);
  copy->transparent = true;
  return copy;
}

// The copies follow their originals' colours (a palette may recolour them) at the part's opacity.
void Tint(const MaterialPtr& copy, const MaterialPtr& original, float opacity) {
  if (!copy || !original) return;
  copy->color = original->color;
  // Multiplied, so a material that was already translucent stays so: alpha 0.8 at opacity 0.25
  // gives 0.2.
  copy->color.a = original->color.a * opacity;
}

}  // namespace

void CameraOccluder::Awake() {
  CollectParts();
}

void CameraOccluder::OnDestroy() {
  RestoreAll();
}

void CameraOccluder::CollectParts() {
  parts_.clear();
  for (MeshRenderer* renderer : gameObject().GetComponentsInChildren<MeshRenderer>(true)) {
    renderer->isStatic = false;  // a static batch would draw it with its neighbours
    Part part;
    part.renderer = renderer;
    parts_.push_back(std::move(part));
  }
}

void CameraOccluder::FadeTowards(Part& part, float goal, float dt) {
  MeshRenderer* renderer = part.renderer.get();
  if (!renderer) return;
  goal = std::clamp(goal, 0.f, 1.f);
  // A step of 1 spans the whole range, so a dt of 0 reaches the goal at once. At 0.02 seconds a
  // frame the step is 0.12, and going from 1 to 0.25 takes seven frames.
  float step = dt > 0 ? kFadePerSecond * dt : 1.f;
  float opacity = part.opacity < goal ? std::min(goal, part.opacity + step)
                                      : std::max(goal, part.opacity - step);
  if (opacity == part.opacity) return;
  // Must be read before the new opacity is stored, as it tells the start of a fade from its
  // continuation.
  const bool wasFaded = part.opacity < 1;
  part.opacity = opacity;
  if (opacity >= 1) {
    // Back to its own materials, unless something else has given it new ones meanwhile.
    if (renderer->material == part.fadedMaterial) renderer->material = part.ownMaterial;
    if (renderer->materials == part.fadedMaterials) renderer->materials = part.ownMaterials;
    part.ownMaterial = part.fadedMaterial = nullptr;
    part.ownMaterials.clear();
    part.fadedMaterials.clear();
    return;
  }
  // The copies are made as a fade starts and reused while the renderer still holds them. If it
  // holds others, what it has now is taken as its own and copied afresh.
  if (!wasFaded || (renderer->material != part.fadedMaterial) ||
      (renderer->materials != part.fadedMaterials)) {
    part.ownMaterial = renderer->material;
    part.ownMaterials = renderer->materials;
    part.fadedMaterial = SeeThroughCopy(part.ownMaterial);
    part.fadedMaterials.clear();
    for (const MaterialPtr& m : part.ownMaterials) part.fadedMaterials.push_back(SeeThroughCopy(m));
    renderer->material = part.fadedMaterial;
    renderer->materials = part.fadedMaterials;
  }
  Tint(part.fadedMaterial, part.ownMaterial, opacity);
  // Both lists were filled together, so one index fits both.
  for (size_t i = 0; i < part.fadedMaterials.size(); ++i)
    Tint(part.fadedMaterials[i], part.ownMaterials[i], opacity);
}

bool CameraOccluder::Corners(const Part& part, Vector3 (&corners)[8]) {
  const MeshRenderer* renderer = part.renderer.get();
  if (!renderer || !renderer->enabled() || !renderer->gameObject().activeInHierarchy() ||
      !renderer->mesh || renderer->mesh->empty())
    return false;
  const Vector3 c = renderer->mesh->boundsCenter(), e = renderer->mesh->boundsExtents();
  const Transform& t = renderer->transform();
  // The three low bits of i choose the sign on x, y and z: 5 is binary 101, giving +x, -y, +z.
  // Each corner is transformed by itself, so the box turns and scales with the mesh.
  for (int i = 0; i < 8; ++i)
    corners[i] = t.TransformPoint(
        {c.x + (i & 1 ? e.x : -e.x), c.y + (i & 2 ? e.y : -e.y), c.z + (i & 4 ? e.z : -e.z)});
  return true;
}

void CameraOccluder::RestoreAll() {
  for (Part& part : parts_) FadeTowards(part, 1, 0);
}

}  // namespace sprint
