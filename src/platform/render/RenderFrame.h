#pragma once
// Everything one frame draws, gathered by the RenderSystem from the scene and handed to the
// device: no objects, only plain data, so a device never reaches back into the engine.
#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "platform/render/DrawList2D.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderSettings.h"

namespace sprint {

struct DrawItem {
  const Mesh* mesh = nullptr;
  const Material* material = nullptr;
  SubMesh part;
  glm::mat4 model{1.f};
  bool castShadows = true;
  bool receiveShadows = true;
  float viewDepth = 0;      // for sorting transparent items back to front
  bool shadowOnly = false;  // a renderer's cheaper cut, drawn into the shadow map and no view
};

// A fixed order of meshes and materials for grouping draws: the order they were made in, never
// their addresses, so which of two parts at one depth wins does not change from run to run.
inline bool MadeBefore(const Mesh* a, const Mesh* b) {
  return a->id() != b->id() ? a->id() < b->id() : std::less<>()(a, b);
}
inline bool MadeBefore(const Material* a, const Material* b) {
  return a->drawOrder() != b->drawOrder() ? a->drawOrder() < b->drawOrder() : std::less<>()(a, b);
}

struct LightItem {
  int type = 0;  // 0 directional, 1 spot, 2 point
  glm::vec3 position{0.f};
  glm::vec3 direction{0, -1, 0};  // where the light shines
  glm::vec3 color{1.f};           // colour * intensity
  float range = 10;
  float cosOuter = 0.9f, cosInner = 0.95f;
};

// Camera-facing effect geometry (billboards, ribbons) already expanded for one view.
struct EffectVertex {
  float x, y, z;
  float u, v;  // -1..1 across a billboard (for the soft round shape), 0 on ribbons' centre line
  float r, g, b, a;
  float round;  // 1: billboard disc, 0: plain ribbon
};

struct ViewItem {
  glm::mat4 view{1.f}, projection{1.f};
  glm::vec3 position{0.f};
  int clearFlags = 0;  // Camera::ClearFlags
  Color background;
  uint32_t cullingMask = ~0u;
  std::vector<uint32_t> opaque, transparent;  // indices into RenderFrame::items, sorted
  std::vector<EffectVertex> effects;          // triangles
};

struct RenderFrame {
  int width = 540, height = 960;
  RenderSettings settings;
  std::vector<DrawItem> items;
  std::vector<uint32_t> itemLayers;  // layer bit of each item, for culling masks
  std::vector<LightItem> lights;     // the sun (if any) first
  bool hasSun = false, sunShadows = false;
  float shadowStrength = 0.75f;
  glm::mat4 sunViewProjection{1.f};
  float shadowTexelWorld = 0.05f;  // size of a shadow-map texel in metres (for the bias)
  // Items drawn into the sun's shadow map: solid casters inside its volume, grouped by mesh and
  // material so that equal parts share one instanced draw.
  std::vector<uint32_t> shadowCasters;
  std::vector<ViewItem> views;
  std::vector<const DrawList2D*> screenLists;  // in sortOrder order
  std::vector<const DrawList2D*> worldLists;
};

}  // namespace sprint
