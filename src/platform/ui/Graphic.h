#pragma once
// Something drawn on a canvas: it writes its quads into a mesh of its own, which the UI system
// copies into the canvas's draw list each frame, and, when raycastTarget is set, catches the
// pointer over its rectangle. The mesh is made again only when what it shows has changed: its
// placement on the canvas, rectangle, colour, clip, fade, the pixel size, or the look that the
// subclass reports through SameLookAsLastBuild.
#include "platform/math/Color.h"
#include "platform/render/DrawList2D.h"
#include "platform/scene/Component.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiMesh.h"

namespace sprint {

struct UiBuildContext {
  float pixelsPerUnit = 1;  // screen pixels one local unit covers (text rasterises at this size)
};

class Graphic : public Behaviour {
 public:
  Color color = Color::white();
  bool raycastTarget = true;
  // Multiplies color; controls use it for their pressed and disabled looks.
  Color tint = Color::white();

  Color finalColor() const { return color * tint; }
  RectTransform* rectTransform() const { return RectOf(this); }
  virtual void Populate(UiMesh& mesh, const UiBuildContext& context) = 0;
  // How many times the mesh has been made (tools and tests: an unchanged graphic is not rebuilt).
  uint64_t meshBuildCount() const { return meshBuilds_; }
  // Makes the mesh again at the next build (after a change the graphic cannot see itself).
  void SetMeshDirty() { meshValid_ = false; }

 protected:
  // True when everything the subclass's Populate reads (besides the placement, colour and tint
  // that the UI system compares itself) is as at the last call; remembers the current values.
  // A subclass that does not say is rebuilt every frame.
  virtual bool SameLookAsLastBuild() { return false; }
  template <class Look>
  static bool Remember(Look& last, const Look& now) {
    bool same = last == now;
    last = now;
    return same;
  }

 private:
  friend class UiSystem;
  // What the last mesh was made for, as the UI system sees it.
  struct BuildKey {
    UiMapping mapping;
    UiRect rect;
    UiClip clip;
    float alpha = 1, pixelsPerUnit = 1, screenHeight = 0;
    Color color, tint;
    bool operator==(const BuildKey&) const = default;
  };
  DrawList2D mesh_;
  BuildKey builtFor_;
  bool meshValid_ = false;
  uint64_t meshBuilds_ = 0;
};

// Clips the graphics below it to its rectangle (a scroll view's viewport), for drawing and for
// the pointer alike.
class RectMask2D : public Behaviour {};

// Fades everything below it (alpha multiplies down the tree) and can let the pointer through.
class CanvasGroup : public Behaviour {
 public:
  float alpha = 1;
  bool blocksRaycasts = true;
};

}  // namespace sprint
