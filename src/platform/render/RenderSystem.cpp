/*
 * Turns the current engine's scene into one RenderFrame of plain draw data and hands it to the
 * device. OnRender drives it: GatherItems flattens renderers and sprites into frame_.items,
 * BuildView culls and sorts indices into that array for each camera, and GatherLights fits the
 * shadow map to the main view and picks its casters. Because views and casters hold indices, the
 * items must be complete before either is built. Billboards and ribbons queue up during the frame,
 * are expanded per view, and are dropped by OnFrameEnd, which therefore has to come after
 * OnRender.
 */
#include "platform/render/RenderSystem.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/math/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList2D.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderMath.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace sprint {

namespace {

using Planes = std::array<glm::vec4, 6>;

// The six planes of a view-projection (Gribb and Hartmann), normalised, pointing inwards.
Planes FrustumPlanes(const glm::mat4& m) {
  // glm stores columns, so the transpose makes t[i] row i of the matrix; row 3 plus or minus
  // another row gives a plane. Dividing by the normal's length below makes plane distances
  // comparable with a sphere's radius.
  glm::mat4 t = glm::transpose(m);
  Planes p = {t[3] + t[0], t[3] - t[0], t[3] + t[1], t[3] - t[1], t[3] + t[2], t[3] - t[2]};
  for (auto& plane : p) plane /= glm::length(glm::vec3(plane));
  return p;
}

// A sphere is rejected only when it lies wholly behind one plane. Near a frustum corner it may
// pass while outside, which costs a draw but drops nothing visible.
bool SphereVisible(const Planes& planes, glm::vec3 centre, float radius) {
  for (const auto& p : planes)
    if (glm::dot(glm::vec3(p), centre) + p.w < -radius) return false;
  return true;
}

// A sphere round an item's mesh bounds in world space.
std::pair<glm::vec3, float> WorldBounds(const DrawItem& item) {
  glm::vec3 centre = item.model * glm::vec4(ToGlm(item.mesh->boundsCenter()), 1);
  // The largest axis scale is applied to the whole radius: scale (1, 3, 1) triples it, so an
  // unevenly stretched mesh still fits in.
  float scale =
      std::max({glm::length(glm::vec3(item.model[0])), glm::length(glm::vec3(item.model[1])),
                glm::length(glm::vec3(item.model[2]))});
  return {centre, item.mesh->boundsExtents().magnitude() * scale};
}

TexturePtr MakeSoftDisc() {
  const int n = 64;
  auto texture = std::make_shared<Texture2D>(n, n);
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      float dx = (static_cast<float>(x) + 0.5f) / n * 2 - 1;
      float dy = (static_cast<float>(y) + 0.5f) / n * 2 - 1;
      float d = std::sqrt(dx * dx + dy * dy);
      texture->SetPixel(x, y, Color(1, 1, 1, std::clamp((1 - d) * 4, 0.f, 1.f)));
    }
  texture->Apply();
  return texture;
}

}  // namespace

RenderSystem::RenderSystem()
    : device_(std::make_unique<NullRenderDevice>()), spriteQuad_(Mesh::Plane({1, 1})) {}

RenderSystem::~RenderSystem() = default;

std::pair<int, int> RenderSystem::ScreenSize() {
  if (Engine* e = Engine::Current())
    if (auto* r = e->GetSystem<RenderSystem>()) return {r->width(), r->height()};
  return {kDefaultWidth, kDefaultHeight};
}

void RenderSystem::SetDevice(std::unique_ptr<RenderDevice> device) {
  device_ = device ? std::move(device) : std::make_unique<NullRenderDevice>();
}

void RenderSystem::SetScreenSize(int width, int height) {
  width_ = std::max(width, 1);
  height_ = std::max(height, 1);
}

void RenderSystem::DrawBillboards(std::span<const Billboard> billboards) {
  billboards_.insert(billboards_.end(), billboards.begin(), billboards.end());
}

// Copies the spans, since the points are read again when the views are built. Fewer than two
// points make no segment and are ignored; widths and colors may be shorter than points, or empty.
void RenderSystem::DrawRibbon(std::span<const Vector3> points, std::span<const float> widths,
                              std::span<const Color> colors) {
  if (points.size() < 2) return;
  ribbons_.push_back({{points.begin(), points.end()},
                      {widths.begin(), widths.end()},
                      {colors.begin(), colors.end()}});
}

void RenderSystem::OnFrameEnd() {
  billboards_.clear();
  ribbons_.clear();
}

// The lookup is cached against sceneVersion, a null result included, so Camera::FindMain runs
// again only once that version changes.
Camera* RenderSystem::MainCamera() {
  Engine* engine = Engine::Current();
  if (!engine) return nullptr;
  if (engine->sceneVersion() != mainCameraSceneVersion_) {
    mainCamera_ = Camera::FindMain(*engine);
    mainCameraSceneVersion_ = engine->sceneVersion();
  }
  return mainCamera_;
}

void RenderSystem::GatherItems() {
  Engine* engine = Engine::Current();
  frame_.items.clear();
  frame_.itemLayers.clear();
  // Keeps items and itemLayers the same length, as BuildView reads both with one index. The mask
  // keeps the shift within 32 bits: layer 33 lands on bit 1.
  auto add = [&](DrawItem item, int layer) {
    frame_.items.push_back(item);
    frame_.itemLayers.push_back(1u << (layer & 31));
  };
  // A renderer with a cheaper cut shows it from its distance from the main camera on, and casts
  // its shadow with it in any case (as a shadow-only item while the finer cut is shown).
  const Camera* camera = MainCamera();
  const glm::vec3 eye = camera ? ToGlm(camera->transform().position()) : glm::vec3(0);
  engine->ForEachObjectOfType<MeshRenderer>([&](MeshRenderer* r) {
    if (!r->enabled() || !r->mesh || r->mesh->empty()) return;
    const glm::mat4& model = LocalToWorld(r->transform());
    const Mesh* low =
        r->lowDetailMesh && !r->lowDetailMesh->empty() ? r->lowDetailMesh.get() : nullptr;
    const Mesh* shown = r->mesh.get();
    if (low && camera) {
      // Distances are compared squared to avoid a root, and measured to the object's origin. With
      // lowDetailDistance 20 and a scale of 0.5, reach is 10, and the cheaper cut shows from
      // exactly 10 m on.
      const float reach = r->lowDetailDistance * settings_.detailDistanceScale;
      const glm::vec3 away = glm::vec3(model[3]) - eye;
      if (glm::dot(away, away) >= reach * reach) shown = low;
    }
    // No extra item is needed once the cheaper cut is itself shown, as it then casts its own
    // shadow. Otherwise the shown item stops casting and the shadow-only one takes over, so a part
    // never casts twice.
    const bool shadowFromLow = low && shown != low && r->castShadows;
    for (int part = 0; part < r->mesh->subMeshCount(); ++part) {
      const Material* material = r->MaterialFor(part).get();
      if (!material) material = &defaultMaterial_;
      add({shown, material, shown->GetSubMesh(part), model, r->castShadows && !shadowFromLow,
           r->receiveShadows},
          r->gameObject().layer());
      if (shadowFromLow) {
        DrawItem shadow{low, material, low->GetSubMesh(part), model, true, r->receiveShadows};
        shadow.shadowOnly = true;
        add(shadow, r->gameObject().layer());
      }
    }
  });
  // Items hold pointers into spriteMaterials_, so it is refilled only after the old items were
  // cleared above. Disabled sprites count towards the reserve too, which makes it an upper bound.
  spriteMaterials_.clear();
  std::vector<SpriteRenderer*>& sprites = spriteScratch_;
  sprites.clear();
  engine->ForEachObjectOfType<SpriteRenderer>([&](SpriteRenderer* s) { sprites.push_back(s); });
  spriteMaterials_.reserve(sprites.size());  // items point into it: no reallocation below
  for (SpriteRenderer* s : sprites) {
    if (!s->enabled()) continue;
    if (s->round && !softDisc_) softDisc_ = MakeSoftDisc();
    Material& m = spriteMaterials_.emplace_back(s->color, true);
    m.texture = s->texture ? s->texture : (s->round ? softDisc_ : nullptr);
    m.rim = 0;
    // Read right to left: size the quad, lift it by heightOffset, then apply the object's
    // transform. So the lift ignores the sprite's size but follows the object's rotation and
    // scale.
    glm::mat4 model = LocalToWorld(s->transform()) *
                      glm::translate(glm::mat4(1.f), glm::vec3(0, s->heightOffset, 0)) *
                      glm::scale(glm::mat4(1.f), glm::vec3(s->size.x, 1, s->size.y));
    add({spriteQuad_.get(), &m, spriteQuad_->GetSubMesh(0), model, false, true},
        s->gameObject().layer());
  }
}

void RenderSystem::BuildView(const Camera& camera, ViewItem& view) {
  view.view = camera.viewMatrix();
  view.projection = camera.projectionMatrix();
  view.position = ToGlm(camera.transform().position());
  view.clearFlags = static_cast<int>(camera.clearFlags);
  view.background = camera.backgroundColor;
  view.cullingMask = camera.cullingMask;
  view.opaque.clear();
  view.transparent.clear();
  Planes planes = FrustumPlanes(view.projection * view.view);
  std::vector<std::pair<float, uint32_t>> blended, solid;
  for (uint32_t i = 0; i < frame_.items.size(); ++i) {
    DrawItem& item = frame_.items[i];
    if (item.shadowOnly || !(frame_.itemLayers[i] & camera.cullingMask)) continue;
    auto [centre, radius] = WorldBounds(item);
    if (!SphereVisible(planes, centre, radius)) continue;
    float depth = (view.view * glm::vec4(centre, 1)).z;
    // A faded colour blends even if the material is not marked transparent: alpha 0.5 goes to
    // blended, 0.9995 stays solid.
    if (item.material->transparent || item.material->color.a < 0.999f)
      blended.push_back({depth, i});
    else
      solid.push_back({depth, i});
  }
  // Opaque grouped by material and mesh (one instanced draw each on the device), front to back
  // inside a group so that hidden surfaces fail the depth test before they are shaded.
  std::stable_sort(solid.begin(), solid.end(), [&](const auto& a, const auto& b) {
    const DrawItem &x = frame_.items[a.second], &y = frame_.items[b.second];
    if (x.material != y.material) return MadeBefore(x.material, y.material);
    if (x.mesh != y.mesh) return MadeBefore(x.mesh, y.mesh);
    if (x.part.firstIndex != y.part.firstIndex) return x.part.firstIndex < y.part.firstIndex;
    return a.first < b.first;
  });
  // Then the groups themselves front to back by their nearest part, so a wide ground is
  // shaded only where the shapes standing on it leave it visible.
  // Groups equally near (racers side by side) go in the order their renderers were gathered:
  // the order of material addresses would let the heap decide which of two touching surfaces
  // wins a tied depth test, so a frame would change with the build's allocations.
  struct Group {
    size_t begin, end;
    float nearest;
    uint32_t firstItem;
  };
  std::vector<Group> groups;
  auto sameGroup = [&](uint32_t a, uint32_t b) {
    const DrawItem &x = frame_.items[a], &y = frame_.items[b];
    return x.material == y.material && x.mesh == y.mesh && x.part.firstIndex == y.part.firstIndex;
  };
  for (size_t i = 0; i < solid.size();) {
    // Within a group the depths already ascend, so its first entry is the nearest. Boxes at 4, 6
    // and 9 form one group with nearest 4, and all three are drawn before a ground at 5.
    Group g{i, i, solid[i].first, solid[i].second};
    while (g.end < solid.size() && sameGroup(solid[g.begin].second, solid[g.end].second)) {
      g.firstItem = std::min(g.firstItem, solid[g.end].second);
      ++g.end;
    }
    groups.push_back(g);
    i = g.end;
  }
  std::stable_sort(groups.begin(), groups.end(), [](const Group& a, const Group& b) {
    if (a.nearest != b.nearest) return a.nearest < b.nearest;
    return a.firstItem < b.firstItem;
  });
  for (const Group& g : groups)
    for (size_t i = g.begin; i < g.end; ++i) view.opaque.push_back(solid[i].second);
  // Farthest first, because blending mixes each surface with what is already drawn behind it;
  // equal depths keep gathering order.
  std::stable_sort(blended.begin(), blended.end(),
                   [](const auto& a, const auto& b) { return a.first > b.first; });
  for (auto& b : blended) view.transparent.push_back(b.second);
  ExpandEffects(view);
}

void RenderSystem::ExpandEffects(ViewItem& view) const {
  view.effects.clear();
  glm::mat4 cameraToWorld = glm::inverse(view.view);
  glm::vec3 right = glm::vec3(cameraToWorld[0]), up = glm::vec3(cameraToWorld[1]);
  auto push = [&](glm::vec3 p, float u, float v, Color c, float round) {
    view.effects.push_back({p.x, p.y, p.z, u, v, c.r, c.g, c.b, c.a, round});
  };
  for (const Ribbon& ribbon : ribbons_) {
    const size_t n = ribbon.points.size();
    // Missing entries repeat the last one: with two widths and five points, points 1 to 4 share
    // the second width.
    auto width = [&](size_t i) {
      return ribbon.widths.empty() ? 0.2f : ribbon.widths[std::min(i, ribbon.widths.size() - 1)];
    };
    auto colour = [&](size_t i) {
      return ribbon.colors.empty() ? Color::white()
                                   : ribbon.colors[std::min(i, ribbon.colors.size() - 1)];
    };
    std::vector<glm::vec3> left(n), rightSide(n);
    for (size_t i = 0; i < n; ++i) {
      glm::vec3 p = ToGlm(ribbon.points[i]);
      // Neighbours on both sides give the tangent, clamped at the ends. Its cross product with the
      // direction to the eye points across the ribbon as seen from the camera.
      glm::vec3 tangent =
          ToGlm(ribbon.points[std::min(i + 1, n - 1)]) - ToGlm(ribbon.points[i > 0 ? i - 1 : 0]);
      glm::vec3 side = glm::cross(tangent, view.position - p);
      float len = glm::length(side);
      // The cross product vanishes when the neighbours coincide or the ribbon runs straight at the
      // eye; the ribbon then pinches to zero width there instead of dividing by zero.
      side = len > 1e-6f ? side / len * (0.5f * width(i)) : glm::vec3(0);
      left[i] = p - side;
      rightSide[i] = p + side;
    }
    for (size_t i = 0; i + 1 < n; ++i) {
      Color a = colour(i), b = colour(i + 1);
      push(left[i], 0, -1, a, 0);
      push(rightSide[i], 0, 1, a, 0);
      push(rightSide[i + 1], 0, 1, b, 0);
      push(left[i], 0, -1, a, 0);
      push(rightSide[i + 1], 0, 1, b, 0);
      push(left[i + 1], 0, -1, b, 0);
    }
  }
  // Billboards back to front so that overlapping soft particles blend correctly.
  std::vector<std::pair<float, const Billboard*>> order;
  order.reserve(billboards_.size());
  for (const Billboard& b : billboards_)
    order.push_back({(view.view * glm::vec4(ToGlm(b.position), 1)).z, &b});
  std::stable_sort(order.begin(), order.end(),
                   [](const auto& a, const auto& b) { return a.first > b.first; });
  for (const auto& [depth, b] : order) {
    if (depth <= 0) continue;
    float angle = b->rotation * Mathf::Deg2Rad, h = 0.5f * b->size;
    // Turns the camera's axes by the rotation and scales them to half the size: at 90 degrees r
    // becomes up * h and u becomes -right * h.
    glm::vec3 r = (right * std::cos(angle) + up * std::sin(angle)) * h;
    glm::vec3 u = (up * std::cos(angle) - right * std::sin(angle)) * h;
    glm::vec3 p = ToGlm(b->position);
    push(p - r - u, -1, -1, b->color, 1);
    push(p + r - u, 1, -1, b->color, 1);
    push(p + r + u, 1, 1, b->color, 1);
    push(p - r - u, -1, -1, b->color, 1);
    push(p + r + u, 1, 1, b->color, 1);
    push(p - r + u, -1, 1, b->color, 1);
  }
}

void RenderSystem::GatherLights(const ViewItem* mainView) {
  Engine* engine = Engine::Current();
  frame_.lights.clear();
  frame_.shadowCasters.clear();
  frame_.hasSun = frame_.sunShadows = false;
  engine->ForEachObjectOfType<Light>([&](Light* l) {
    if (!l->enabled()) return;
    LightItem item = l->ToItem();
    // The first enabled directional light becomes the sun and goes to the front, which the use of
    // lights[0] below relies on; further directional lights are left out.
    if (l->type == Light::Type::Directional && !frame_.hasSun) {
      frame_.hasSun = true;
      frame_.sunShadows = l->shadows != Light::Shadows::None;
      frame_.shadowStrength = l->shadowStrength;
      frame_.lights.insert(frame_.lights.begin(), item);
    } else if (l->type != Light::Type::Directional) {
      frame_.lights.push_back(item);
    }
  });
  if (!frame_.hasSun || !mainView) return;
  // Fit the sun's shadow map round the slice of the main view that shadows can reach, snapped
  // to whole texels so that shadow edges do not crawl as the camera moves.
  glm::mat4 inverse = glm::inverse(mainView->projection * mainView->view);
  glm::vec3 eye = mainView->position;
  glm::vec3 corners[8];
  int k = 0;
  for (float x : {-1.f, 1.f})
    for (float y : {-1.f, 1.f})
      for (float z : {-1.f, 1.f}) {
        glm::vec4 p = inverse * glm::vec4(x, y, z, 1);
        glm::vec3 w = glm::vec3(p) / p.w;
        glm::vec3 d = w - eye;
        float len = glm::length(d);
        // Only far corners are pulled in, along their ray from the eye: with shadowDistance 45,
        // one 140 m away moves to 45 m.
        if (z > 0 && len > settings_.shadowDistance) w = eye + d / len * settings_.shadowDistance;
        corners[k++] = w;
      }
  glm::vec3 centre(0.f);
  for (auto& c : corners) centre += c / 8.f;
  float radius = 1;
  for (auto& c : corners) radius = std::max(radius, glm::length(c - centre));
  glm::vec3 dir = glm::normalize(frame_.lights[0].direction);
  Quaternion look = Quaternion::LookRotation(FromGlm(dir));
  // Rotation only, with no camera position in it, so the texel grid used for snapping does not
  // shift when the camera moves.
  glm::mat4 lightView = ViewMatrix(Vector3::zero(), look);
  int size = std::max(settings_.shadowMapSize, 256);
  float texel = 2 * radius / static_cast<float>(size);
  glm::vec3 c = lightView * glm::vec4(centre, 1);
  // For radius 32 and size 2048 a texel is 64 / 2048 = 0.03125 m, so c.x = 1.05 snaps down to 33
  // texels, 1.03125.
  c.x = std::floor(c.x / texel) * texel;
  c.y = std::floor(c.y / texel) * texel;
  float reach = radius + 60;  // casters behind the slice still throw shadows into it
  glm::mat4 ortho(1.f);
  ortho[0][0] = 1 / radius;
  ortho[1][1] = 1 / radius;
  // Depth from c.z - reach to c.z + radius maps to -1..1: radius 20 gives reach 80, a span of 100
  // m and a factor of 0.02.
  ortho[2][2] = 2 / (radius + reach);
  ortho[3] = glm::vec4(-c.x / radius, -c.y / radius, -(c.z - reach) * 2 / (radius + reach) - 1, 1);
  frame_.sunViewProjection = ortho * lightView;
  frame_.shadowTexelWorld = texel;
  GatherShadowCasters();
}

void RenderSystem::GatherShadowCasters() {
  // Only what lies inside the sun's volume can reach the map: the rest of a long course would
  // cost the rasteriser its triangles for nothing.
  Planes planes = FrustumPlanes(frame_.sunViewProjection);
  std::vector<uint32_t>& casters = frame_.shadowCasters;
  for (uint32_t i = 0; i < frame_.items.size(); ++i) {
    const DrawItem& item = frame_.items[i];
    if (!item.castShadows || item.material->transparent || item.material->unlit) continue;
    auto [centre, radius] = WorldBounds(item);
    if (SphereVisible(planes, centre, radius)) casters.push_back(i);
  }
  // Mesh comes before material here, the reverse of BuildView's solid order; either way equal
  // parts end up adjacent, as instancing needs.
  std::stable_sort(casters.begin(), casters.end(), [&](uint32_t a, uint32_t b) {
    const DrawItem &x = frame_.items[a], &y = frame_.items[b];
    if (x.mesh != y.mesh) return MadeBefore(x.mesh, y.mesh);
    if (x.material != y.material) return MadeBefore(x.material, y.material);
    return x.part.firstIndex < y.part.firstIndex;
  });
}

void RenderSystem::OnRender() {
  Engine* engine = Engine::Current();
  if (!engine || !device_->WantsFrame()) return;
  frame_.width = width_;
  frame_.height = height_;
  frame_.settings = settings_;
  GatherItems();
  std::vector<Camera*>& cameras = cameraScratch_;
  cameras.clear();
  engine->ForEachObjectOfType<Camera>([&cameras](Camera* c) {
    if (c->enabled()) cameras.push_back(c);
  });
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  // The vector must not change size once mainView points into it, so it gets its full length
  // before the views are built.
  frame_.views.resize(cameras.size());
  for (size_t i = 0; i < cameras.size(); ++i) BuildView(*cameras[i], frame_.views[i]);
  const ViewItem* mainView = nullptr;
  if (Camera* m = MainCamera()) {
    for (size_t i = 0; i < cameras.size(); ++i)
      if (cameras[i] == m) mainView = &frame_.views[i];
  }
  // With no main camera, or a disabled one, the view with the lowest depth stands in.
  if (!mainView && !frame_.views.empty()) mainView = &frame_.views.front();
  GatherLights(mainView);
  frame_.screenLists.clear();
  frame_.worldLists.clear();
  if (auto* queue = engine->GetSystem<DrawList2DQueue>()) {
    for (const DrawList2D* list : queue->lists())
      (list->worldSpace ? frame_.worldLists : frame_.screenLists).push_back(list);
    std::stable_sort(
        frame_.screenLists.begin(), frame_.screenLists.end(),
        [](const DrawList2D* a, const DrawList2D* b) { return a->sortOrder < b->sortOrder; });
  }
  // The frame holds bare pointers to meshes, materials and draw lists, so these must stay alive
  // while the device draws it.
  device_->Render(frame_);
}

}  // namespace sprint
