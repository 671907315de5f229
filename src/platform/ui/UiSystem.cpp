#include "platform/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/Contract.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Font.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace sprint {

UiSystem* UiSystem::Current() {
  Engine* engine = Engine::Current();
  return engine ? engine->GetSystem<UiSystem>() : nullptr;
}

UiSystem& UiSystem::Of(Engine& engine) {
  // The queue is added here because OnAfterLateUpdate only looks it up, and submits nothing when
  // it is absent.
  engine.GetOrAddSystem<DrawList2DQueue>();
  engine.GetOrAddSystem<EventSystem>();
  return engine.GetOrAddSystem<UiSystem>();
}

void UiSystem::SetScreenSize(int width, int height) {
  // At least 1 x 1, so that later sizes and scales have no zero to work with. Once pinned, this
  // size takes precedence over the render system's.
  screenSize_ = {static_cast<float>(std::max(1, width)), static_cast<float>(std::max(1, height))};
  screenSizePinned_ = true;
}

Vector2 UiSystem::screenSize() const {
  if (!screenSizePinned_)
    if (Engine* engine = Engine::Current())
      if (auto* render = engine->GetSystem<RenderSystem>())
        return {static_cast<float>(render->width()), static_cast<float>(render->height())};
  return screenSize_;
}

void UiSystem::Register(Canvas* canvas) {
  for (auto& c : canvases_)
    if (c == canvas) return;
  // Registration order is kept, and it settles ties between canvases of equal sorting order in
  // rootCanvases.
  canvases_.push_back(canvas);
}

void UiSystem::Unregister(Canvas* canvas) {
  // Also sweeps out references whose canvas no longer exists.
  std::erase_if(canvases_, [canvas](const Ref<Canvas>& c) { return !c || c == canvas; });
}

void UiSystem::SetSoloOverlay(Canvas* canvas) {
  // While set, rootCanvases leaves out all other canvases, world-space ones included, which
  // narrows layout, drawing and presses alike. Null brings them back.
  soloOverlay_ = canvas;
}

std::vector<Canvas*> UiSystem::rootCanvases() const {
  std::vector<Canvas*> out;
  for (auto& ref : canvases_) {
    Canvas* c = ref.get();
    if (!c || !c->isActiveAndEnabled() || !c->isRootCanvas()) continue;
    if (soloOverlay_ && c != soloOverlay_.get()) continue;
    out.push_back(c);
  }
  // World-space canvases first (drawn with the scene), then overlays by sorting order.
  std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) {
    bool aw = a->renderMode == Canvas::RenderMode::WorldSpace;
    bool bw = b->renderMode == Canvas::RenderMode::WorldSpace;
    if (aw != bw) return aw;
    return a->sortingOrder < b->sortingOrder;
  });
  return out;
}

namespace {
// Parents go before children, so a nested group is applied after the group around it. An inactive
// object ends the descent for its whole subtree.
void RunLayoutGroups(Transform& t) {
  if (!t.gameObject().activeInHierarchy()) return;
  if (auto* grid = t.gameObject().GetComponent<GridLayoutGroup>(); grid && grid->enabled())
    grid->ApplyLayout();
  if (auto* stack = t.gameObject().GetComponent<VerticalLayoutGroup>(); stack && stack->enabled())
    stack->ApplyLayout();
  for (Transform* child : t.children()) RunLayoutGroups(*child);
}
}  // namespace

void UiSystem::PlaceRoot(Canvas& canvas) {
  auto* root = RectOf(&canvas);
  SPOTLIGHT_EXPECT(root, "a canvas sits on a UI object (a RectTransform)");
  if (canvas.renderMode == Canvas::RenderMode::ScreenSpaceOverlay) {
    float scale = canvas.scaleFactor();
    Vector2 screen = screenSize();
    Vector2 size = screen / scale;
    if (root->sizeDelta() != size) root->SetSizeDelta(size);
    Vector3 position{root->pivot().x * screen.x, root->pivot().y * screen.y, 0};
    if (root->localPosition() != position) root->SetLocalPosition(position);
    if (root->localScale() != Vector3{scale, scale, 1}) root->SetLocalScale({scale, scale, 1});
    if (root->localRotation() != Quaternion::identity())
      root->SetLocalRotation(Quaternion::identity());
  }
}

bool UiSystem::LayoutInputsChanged() {
  Engine* engine = Engine::Current();
  if (!engine) return true;
  LayoutStamp stamp{engine->sceneVersion(), Transform::hierarchyChanges(),
                    RectTransform::rectChanges()};
  // The first call counts as changed whatever the counters say.
  bool changed = !laidOut_ || !(stamp == laidOutFor_);
  // The stamp does not cover a group's own settings, so the groups are asked as well, until a
  // change is known.
  auto settings = [&changed](auto* group) { changed = changed || group->SettingsChanged(); };
  engine->ForEachObjectOfType<GridLayoutGroup>(settings);
  engine->ForEachObjectOfType<VerticalLayoutGroup>(settings);
  // Taken before the pass: a pass that still moves something is followed by another, until the
  // layout settles, as when it ran every frame.
  laidOutFor_ = stamp;
  laidOut_ = true;
  return changed;
}

void UiSystem::Layout() {
  if (!layoutOwed_) {
    LayoutPass();
    return;
  }
  // The frames that skipped it would have run a pass each until it settled: run them now.
  layoutOwed_ = false;
  constexpr int kMostPasses = 16;
  for (int i = 0; i < kMostPasses; ++i) {
    const uint64_t before = layoutPasses_;
    LayoutPass();
    if (layoutPasses_ == before) break;
  }
}

void UiSystem::LayoutPass() {
  std::vector<Canvas*> canvases = rootCanvases();
  // The canvases' own rectangles follow the screen; a change there counts as a rectangle edit.
  for (Canvas* c : canvases) PlaceRoot(*c);
  if (!LayoutInputsChanged()) return;
  ++layoutPasses_;
  for (Canvas* c : canvases) {
    if (auto* root = RectOf(c)) {
      RunLayoutGroups(*root);
      root->ApplyLayout();
    }
  }
}

// `inherited` is passed by value, so what this object adds reaches its own graphics and its
// subtree but not its siblings.
void UiSystem::VisitObject(GameObject& object, UiInherited inherited, bool overlay,
                           const std::function<void(Graphic&, const UiInherited&)>& fn) const {
  if (!object.activeInHierarchy()) return;
  if (auto* group = object.GetComponent<CanvasGroup>(); group && group->enabled()) {
    inherited.alpha *= std::clamp(group->alpha, 0.f, 1.f);
    inherited.blocksRaycasts = inherited.blocksRaycasts && group->blocksRaycasts;
  }
  UiClip& clip = inherited.clip;
  // Only overlay canvases are clipped, since clip rectangles are in screen pixels.
  if (auto* mask = object.GetComponent<RectMask2D>(); overlay && mask && mask->enabled()) {
    if (auto* rt = RectOf(&object)) {
      auto corners = rt->GetWorldCorners();
      // Corners 0 and 2 lie opposite each other; taking the smaller and larger values keeps the
      // result right for a flipped rectangle.
      float x0 = std::min(corners[0].x, corners[2].x), x1 = std::max(corners[0].x, corners[2].x);
      float y0 = std::min(corners[0].y, corners[2].y), y1 = std::max(corners[0].y, corners[2].y);
      if (clip.enabled) {
        x0 = std::max(x0, clip.rect.x), y0 = std::max(y0, clip.rect.y);
        x1 = std::min(x1, clip.rect.x + clip.rect.width),
        y1 = std::min(y1, clip.rect.y + clip.rect.height);
      }
      // Masks that do not overlap leave a clip of no size that is still enabled, so everything
      // below is hidden rather than left unclipped.
      clip = {true, {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)}};
    }
  }
  for (auto& component : object.components())
    if (auto* g = ComponentCast<Graphic>(component.get()); g && g->enabled()) fn(*g, inherited);
  // Children may change while a graphic runs (it should not), so walk a copy.
  std::vector<Transform*> children = object.transform().children();
  for (Transform* child : children) VisitObject(child->gameObject(), inherited, overlay, fn);
}

// Starts with full alpha, no clip and presses blocked. A nested canvas is walked as an ordinary
// object of its root.
void UiSystem::VisitGraphics(Canvas& canvas,
                             const std::function<void(Graphic&, const UiInherited&)>& fn) const {
  VisitObject(canvas.gameObject(), {}, canvas.renderMode == Canvas::RenderMode::ScreenSpaceOverlay,
              fn);
}

namespace {
// A point of t's local space in the canvas's, through the local placements in between: unlike a
// trip through world space, it does not wobble by a rounding step as the canvas moves, so a
// world-space canvas that follows a racer keeps its meshes.
Vector3 ToCanvasSpace(const Transform& t, const Transform& canvas, Vector3 p) {
  // Each step takes p from x's space into its parent's and stops short of the canvas's own
  // placement. With position 10 and scale 2, a point at 1 moves to 12.
  for (const Transform* x = &t; x && x != &canvas; x = x->parent())
    p = x->localPosition() + x->localRotation() * Vector3::Scale(x->localScale(), p);
  return p;
}

// Maps the local origin and the ends of the two unit axes; the differences are the axes, with
// rotation and scale included.
UiMapping MappingFor(const Graphic& g, const Canvas& canvas, float screenHeight) {
  const Transform& t = g.transform();
  if (canvas.renderMode == Canvas::RenderMode::WorldSpace) {
    const Transform& c = canvas.transform();
    Vector3 o = ToCanvasSpace(t, c, {0, 0, 0});
    Vector3 x = ToCanvasSpace(t, c, {1, 0, 0});
    Vector3 y = ToCanvasSpace(t, c, {0, 1, 0});
    return {{o.x, o.y}, {x.x - o.x, x.y - o.y}, {y.x - o.x, y.y - o.y}};
  }
  Vector3 o = t.TransformPoint({0, 0, 0});
  Vector3 x = t.TransformPoint({1, 0, 0});
  Vector3 y = t.TransformPoint({0, 1, 0});
  // Screen lists have y down, so the origin is measured from the top and the y parts of both axes
  // change sign.
  return {{o.x, screenHeight - o.y}, {x.x - o.x, -(x.y - o.y)}, {y.x - o.x, -(y.y - o.y)}};
}

// Appends a graphic's own mesh to the canvas's list, joining its first draw command to the
// list's last one when they share texture and clip (as if it had been written there directly).
// The mesh was built at origin zero: it is moved to the graphic's origin on the way.
void AppendMesh(DrawList2D& list, const DrawList2D& mesh, Vector2 origin) {
  if (mesh.commands.empty()) return;
  auto base = static_cast<uint32_t>(list.vertices.size());
  auto indexBase = static_cast<uint32_t>(list.indices.size());
  list.vertices.insert(list.vertices.end(), mesh.vertices.begin(), mesh.vertices.end());
  for (size_t i = base; i < list.vertices.size(); ++i) {
    list.vertices[i].x = origin.x + list.vertices[i].x;
    list.vertices[i].y = origin.y + list.vertices[i].y;
  }
  for (uint32_t i : mesh.indices) list.indices.push_back(base + i);
  for (size_t i = 0; i < mesh.commands.size(); ++i) {
    const UiDrawCommand& cmd = mesh.commands[i];
    if (i == 0 && !list.commands.empty()) {
      UiDrawCommand& last = list.commands.back();
      if (last.texture == cmd.texture && last.alphaIsCoverage == cmd.alphaIsCoverage &&
          last.clip == cmd.clip && (!cmd.clip || last.clipRect == cmd.clipRect) &&
          last.firstIndex + last.indexCount == indexBase + cmd.firstIndex) {
        last.indexCount += cmd.indexCount;
        continue;
      }
    }
    list.commands.push_back(cmd);
    list.commands.back().firstIndex += indexBase;
  }
}

std::array<float, 16> WorldMatrix(const Canvas& canvas) {
  const Transform& t = canvas.transform();
  Vector3 cx = t.TransformVector({1, 0, 0});
  Vector3 cy = t.TransformVector({0, 1, 0});
  Vector3 cz = t.TransformVector({0, 0, 1});
  // Without a main camera the canvas keeps its own orientation.
  if (Camera* camera = canvas.faceCamera ? Camera::main() : nullptr) {
    // The camera's own axes, so the canvas lies parallel to the screen, upright.
    Vector3 s = t.lossyScale();
    const Transform& view = camera->transform();
    cx = view.right() * s.x;
    cy = view.up() * s.y;
    cz = view.forward() * s.z;
  }
  Vector3 p = t.position();
  // Three axes, each with a trailing 0, then the position with a trailing 1.
  return {cx.x, cx.y, cx.z, 0, cy.x, cy.y, cy.z, 0, cz.x, cz.y, cz.z, 0, p.x, p.y, p.z, 1};
}
}  // namespace

void UiSystem::Build() {
  Font::Regular().TrimAtlas();
  Font::Bold().TrimAtlas();
  std::vector<Canvas*> canvases = rootCanvases();
  float screenHeight = screenSize().y;
  while (lists_.size() < canvases.size()) lists_.push_back(std::make_unique<DrawList2D>());
  lists_.resize(canvases.size());
  for (size_t i = 0; i < canvases.size(); ++i) {
    Canvas& canvas = *canvases[i];
    DrawList2D& list = *lists_[i];
    list.Clear();
    bool world = canvas.renderMode == Canvas::RenderMode::WorldSpace;
    list.worldSpace = world;
    list.sortOrder = canvas.sortingOrder;
    if (world) list.worldMatrix = WorldMatrix(canvas);
    VisitGraphics(canvas, [&](Graphic& g, const UiInherited& inherited) {
      Graphic::BuildKey key;
      key.mapping = MappingFor(g, canvas, screenHeight);
      // Where it is apart from what it looks like: a graphic that only moves (a marker sliding
      // along a bar) is not built again.
      const Vector2 origin = key.mapping.origin;
      key.mapping.origin = {0, 0};
      key.pixelsPerUnit = std::hypot(key.mapping.axisY.x, key.mapping.axisY.y);
      if (world) key.pixelsPerUnit *= canvas.dynamicPixelsPerUnit;
      if (auto* rt = g.rectTransform()) key.rect = rt->rect();
      key.clip = inherited.clip;
      key.alpha = inherited.alpha;
      key.screenHeight = screenHeight;
      key.color = g.color;
      key.tint = g.tint;
      bool sameLook = g.SameLookAsLastBuild();  // always asked, so it remembers this frame's
      if (!g.meshValid_ || !sameLook || !(key == g.builtFor_)) {
        g.mesh_.Clear();
        UiMesh mesh(g.mesh_, screenHeight);
        mesh.SetMapping(key.mapping);
        mesh.SetClip(inherited.clip);
        mesh.SetAlpha(inherited.alpha);
        g.Populate(mesh, {key.pixelsPerUnit});
        g.builtFor_ = key;
        g.meshValid_ = true;
        ++g.meshBuilds_;
      }
      AppendMesh(list, g.mesh_, origin);
    });
  }
}

bool UiSystem::FrameDrawn() {
  Engine* engine = Engine::Current();
  auto* render = engine ? engine->GetSystem<RenderSystem>() : nullptr;
  return !render || render->device().WantsFrame();
}

void UiSystem::OnAfterLateUpdate() {
  if (!FrameDrawn()) {
    layoutOwed_ = true;
    return;
  }
  Layout();
  Build();
  Engine* engine = Engine::Current();
  auto* queue = engine ? engine->GetSystem<DrawList2DQueue>() : nullptr;
  if (!queue) return;
  for (auto& list : lists_) queue->Submit(list.get());
}

namespace {
float Cross(Vector2 a, Vector2 b, Vector2 p) {
  // Positive when p lies to the left of the line from a to b, negative to the right and zero on
  // it; its size is twice the triangle's area.
  return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

// A quad squashed flat (a panel scaled to zero, which is how closed panels hide) holds no point:
// every cross product would be zero and the sign test below would take the whole screen.
bool InsideQuad(const std::array<Vector3, 4>& c, Vector2 p) {
  float twiceArea = Cross({c[0].x, c[0].y}, {c[1].x, c[1].y}, {c[2].x, c[2].y});
  if (std::abs(twiceArea) < 1e-6f) return false;
  bool anyPositive = false, anyNegative = false;
  for (int i = 0; i < 4; ++i) {
    float s = Cross({c[i].x, c[i].y}, {c[(i + 1) % 4].x, c[(i + 1) % 4].y}, p);
    anyPositive |= s > 0;
    anyNegative |= s < 0;
  }
  // Inside means on the same side of all four edges, whichever way the corners run, and points on
  // an edge count. For a square from 0 to 10, (5, 5) gives 50 four times, while (15, 5) gives both
  // 50 and -50.
  return !(anyPositive && anyNegative);
}
}  // namespace

GameObject* UiSystem::Raycast(Vector2 p) {
  if (layoutOwed_) Layout();
  GameObject* hit = nullptr;
  for (Canvas* canvas : rootCanvases()) {
    if (canvas->renderMode != Canvas::RenderMode::ScreenSpaceOverlay) continue;
    VisitGraphics(*canvas, [&](Graphic& g, const UiInherited& inherited) {
      if (!g.raycastTarget || !inherited.blocksRaycasts) return;
      const UiClip& clip = inherited.clip;
      if (clip.enabled && !clip.rect.Contains(p)) return;
      auto* rt = g.rectTransform();
      if (rt && InsideQuad(rt->GetWorldCorners(), p)) hit = &g.gameObject();
    });
  }
  return hit;
}

void UiSystem::OnSceneUnloading() {
  // Unlike ClearFocus, this drops the focus without calling OnFocusLost.
  focusOwner_ = nullptr;
  focusSink_ = nullptr;
}

void UiSystem::FeedText(std::string utf8) {
  UiSystem* ui = Current();
  // The sink is a plain pointer, so the owner's reference is tested before it is used. Text that
  // arrives with nothing focused is dropped.
  if (ui && ui->focusOwner_ && ui->focusSink_) ui->focusSink_->OnTextInput(utf8);
}

void UiSystem::FeedKey(UiKey key) {
  UiSystem* ui = Current();
  if (ui && ui->focusOwner_ && ui->focusSink_) ui->focusSink_->OnKey(key);
}

void UiSystem::SetFocus(Component* owner, TextInputSink* sink) {
  // Asking again for the same owner changes nothing, not even the sink. For a new owner, the old
  // sink hears of its loss before the new one is in place.
  if (focusOwner_ == owner) return;
  ClearFocus();
  focusOwner_ = owner;
  focusSink_ = sink;
}

void UiSystem::ClearFocus() {
  TextInputSink* sink = focusOwner_ ? focusSink_ : nullptr;
  // Cleared before the call, so an OnFocusLost that calls ClearFocus again finds nothing to clear
  // and does not recurse.
  focusOwner_ = nullptr;
  focusSink_ = nullptr;
  if (sink) sink->OnFocusLost();
}

bool UiSystem::HasFocus(const Component* owner) const {
  // The valid() test makes a null owner give false when nothing has the focus.
  return focusOwner_.valid() && focusOwner_.get() == owner;
}

}  // namespace sprint
