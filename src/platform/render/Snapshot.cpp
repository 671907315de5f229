/*
 * Turns one subject's meshes into a RenderFrame of its own with a single view, and has a device
 * draw that into a texture. BuildSnapshotFrame fills the items first, then sorts the view's index
 * lists by what those items hold, and adds the lights last. RenderSnapshot takes the size from the
 * target texture and the settings from the running engine's renderer, or the defaults when there
 * is none.
 */
#include "platform/render/Snapshot.h"

#include <algorithm>
#include <functional>

#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderMath.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace sprint {

namespace {

// The subject counts as shown: a renderer is drawn when it is enabled and every object from it
// up to (not including) the subject is switched on.
bool ShownUnder(const MeshRenderer& renderer, const GameObject& subject) {
  if (!renderer.enabled()) return false;
  // The walk stops at the subject, so the subject's own switch is not looked at. With subject >
  // arm (off) > hand, a renderer on the hand is left out; one on the subject itself needs only to
  // be enabled.
  for (const GameObject* o = &renderer.gameObject(); o && o != &subject;) {
    if (!o->activeSelf()) return false;
    const Transform* parent = o->transform().parent();
    o = parent ? &parent->gameObject() : nullptr;
  }
  return true;
}

}  // namespace

RenderFrame BuildSnapshotFrame(const Snapshot& snapshot, int width, int height,
                               const RenderSettings& settings) {
  RenderFrame frame;
  // At least one pixel each way, or the aspect ratio below would divide by zero: 0 x 0 becomes 1 x
  // 1.
  frame.width = std::max(width, 1);
  frame.height = std::max(height, 1);
  frame.settings = settings;
  frame.settings.fog = false;  // a close-up: fog would only grey it
  // Without a camera the frame has no view and no items, only its size and settings.
  if (!snapshot.camera) return frame;
  ViewItem& view = frame.views.emplace_back();
  const Camera& camera = *snapshot.camera;
  view.view = camera.viewMatrix();
  view.projection = PerspectiveLeftHanded(
      camera.fieldOfView, static_cast<float>(frame.width) / static_cast<float>(frame.height),
      camera.nearClipPlane, camera.farClipPlane);
  view.position = ToGlm(camera.transform().position());
  view.clearFlags = static_cast<int>(Camera::ClearFlags::SolidColor);
  view.background = camera.backgroundColor;
  if (snapshot.subject) {
    for (const MeshRenderer* r : snapshot.subject->GetComponentsInChildren<MeshRenderer>(true)) {
      if (!ShownUnder(*r, *snapshot.subject) || !r->mesh || r->mesh->empty()) continue;
      const glm::mat4& model = LocalToWorld(r->transform());
      for (int part = 0; part < r->mesh->subMeshCount(); ++part) {
        const Material* material = r->MaterialFor(part).get();
        if (!material) continue;
        auto index = static_cast<uint32_t>(frame.items.size());
        // model[3] is the object's origin, so all parts of one mesh get the same depth and the
        // stable sort below keeps them in sub-mesh order.
        frame.items.push_back({r->mesh.get(), material, r->mesh->GetSubMesh(part), model, false,
                               false, (view.view * model[3]).z});
        // One entry per item: this list is filled in step with frame.items.
        frame.itemLayers.push_back(~0u);
        // An alpha below 0.999 blends even when the material is not marked transparent.
        bool blended = material->transparent || material->color.a < 0.999f;
        (blended ? view.transparent : view.opaque).push_back(index);
      }
    }
  }
  // Equal parts next to each other share one draw; blended ones back to front.
  std::stable_sort(view.opaque.begin(), view.opaque.end(), [&](uint32_t a, uint32_t b) {
    const DrawItem &x = frame.items[a], &y = frame.items[b];
    if (x.material != y.material) return MadeBefore(x.material, y.material);
    return MadeBefore(x.mesh, y.mesh);
  });
  std::stable_sort(view.transparent.begin(), view.transparent.end(), [&](uint32_t a, uint32_t b) {
    return frame.items[a].viewDepth > frame.items[b].viewDepth;
  });
  for (const Light* light : snapshot.lights) {
    if (!light) continue;
    LightItem item = light->ToItem();
    // The first directional light goes to the front whatever its place in the list, and further
    // directional ones are dropped: {point, sun A, sun B} becomes {sun A, point}.
    if (light->type == Light::Type::Directional && !frame.hasSun) {
      frame.hasSun = true;  // soft studio light: no shadow map for one small subject
      frame.lights.insert(frame.lights.begin(), item);
    } else if (light->type != Light::Type::Directional) {
      frame.lights.push_back(item);
    }
  }
  return frame;
}

bool RenderSnapshot(const Snapshot& snapshot, Texture2D& target) {
  Engine* engine = Engine::Current();
  auto* render = engine ? engine->GetSystem<RenderSystem>() : nullptr;
  RenderFrame frame = BuildSnapshotFrame(snapshot, target.width(), target.height(),
                                         render ? render->settings() : RenderSettings{});
  if (!render) {
    NullRenderDevice fallback;
    return fallback.RenderToTexture(frame, target);
  }
  return render->device().RenderToTexture(frame, target);
}

}  // namespace sprint
