#pragma once
// Lays out and draws every root canvas once a frame (after LateUpdate, so this frame's changes
// show), submitting one DrawList2D per canvas to the DrawList2DQueue for the renderer. It also
// answers the event system's raycasts and holds the keyboard focus of text fields: the input
// backend calls FeedText/FeedKey with what the player types.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/DrawList2D.h"
#include "platform/scene/EngineSystem.h"
#include "platform/scene/Object.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEvents.h"

namespace sprint {

class Canvas;
class Engine;

class UiSystem : public EngineSystem {
 public:
  static constexpr Vector2 kDefaultScreenSize{540, 960};

  // The UI system of the current engine, if it has one.
  static UiSystem* Current();
  // The engine's UI system, adding it (and the event system and draw list queue) when missing.
  static UiSystem& Of(Engine& engine);

  // The screen the overlay canvases cover: the renderer's (window or screenshot) size, unless
  // set here (tests and tools pin it).
  void SetScreenSize(int width, int height);
  Vector2 screenSize() const;

  void Register(Canvas* canvas);
  void Unregister(Canvas* canvas);
  // Root canvases that are on, overlay ones by sorting order.
  std::vector<Canvas*> rootCanvases() const;
  // While set, this is the only canvas shown and laid out: an interlude covers the game's
  // interface (name tags too) without switching anything of it off. Null: all are shown.
  void SetSoloOverlay(Canvas* canvas);

  // Lays out every canvas: canvas rectangles from the screen, layout groups, then positions. The
  // full pass runs only when something it reads may have changed since the last one: the screen,
  // a rectangle, the hierarchy, what is switched on, a layout group's settings.
  // Frames that nobody draws (headless runs, the skipped frames of a screenshot run) lay out
  // nothing and build no meshes; whatever reads the interface then (a raycast, the inspector of
  // scripts and tests, the next drawn frame) calls Layout, which settles the owed layout first.
  void Layout();
  // Whether the last frame left its layout to whoever reads it next.
  bool layoutOwed() const { return layoutOwed_; }
  // The next Layout runs the full pass (after a change the UI system cannot see).
  void MarkLayoutDirty() { laidOut_ = false; }
  // How many full layout passes ran (tests check that an unchanged UI is not laid out again).
  uint64_t layoutPasses() const { return layoutPasses_; }
  // Rebuilds the draw lists (one per root canvas, in rootCanvases() order).
  void Build();
  const std::vector<std::unique_ptr<DrawList2D>>& drawLists() const { return lists_; }
  void OnAfterLateUpdate() override;
  // The old scene's fields are going: drop the focus without ending an edit on them.
  void OnSceneUnloading() override;

  // The topmost raycast target under a screen point (pixels, origin bottom-left), or null.
  GameObject* Raycast(Vector2 screenPosition);
  // Calls fn for each drawn graphic of the canvas in drawing order, with what it inherits.
  void VisitGraphics(Canvas& canvas,
                     const std::function<void(Graphic&, const UiInherited&)>& fn) const;

  // Keyboard entry.
  static void FeedText(std::string utf8);
  static void FeedKey(UiKey key);
  void SetFocus(Component* owner, TextInputSink* sink);
  void ClearFocus();
  bool HasFocus(const Component* owner) const;
  Component* focusOwner() const { return focusOwner_.get(); }
  // Whether a text field is being edited (the backend turns on the platform's text input).
  bool wantsTextInput() const { return focusOwner_.valid(); }

 private:
  void VisitObject(GameObject& object, UiInherited inherited, bool overlay,
                   const std::function<void(Graphic&, const UiInherited&)>& fn) const;
  void PlaceRoot(Canvas& canvas);
  bool LayoutInputsChanged();
  void LayoutPass();
  static bool FrameDrawn();
  struct LayoutStamp {
    uint64_t scene = 0, hierarchy = 0, rects = 0;
    bool operator==(const LayoutStamp&) const = default;
  };

  Vector2 screenSize_ = kDefaultScreenSize;
  bool screenSizePinned_ = false;
  std::vector<Ref<Canvas>> canvases_;
  Ref<Canvas> soloOverlay_;
  std::vector<std::unique_ptr<DrawList2D>> lists_;
  LayoutStamp laidOutFor_;
  bool laidOut_ = false;
  bool layoutOwed_ = false;
  uint64_t layoutPasses_ = 0;
  Ref<Component> focusOwner_;
  TextInputSink* focusSink_ = nullptr;
};

}  // namespace sprint
