#pragma once
// Writes a Graphic's quads into a DrawList2D. Graphics describe their geometry in their own
// rectangle's local units; the mapping takes those to the list's coordinates (screen pixels with
// y down for overlay canvases, canvas units with y up for world-space ones). Consecutive quads
// with the same texture and clip share one draw command.
#include <array>

#include "platform/math/Color.h"
#include "platform/render/DrawList2D.h"
#include "platform/ui/RectTransform.h"

namespace sprint {

struct UiMapping {
  Vector2 origin;
  Vector2 axisX{1, 0};
  Vector2 axisY{0, 1};
  // The origin goes on last: a mesh built at origin zero and moved to its origin afterwards
  // holds the very floats of one built there (a graphic that only moves keeps its mesh).
  Vector2 Map(float x, float y) const { return origin + (axisX * x + axisY * y); }
  bool operator==(const UiMapping&) const = default;
};

struct UiClip {
  bool enabled = false;
  UiRect rect;  // screen pixels, origin bottom-left
  bool operator==(const UiClip&) const = default;
};

// What a graphic gets from the objects above it: masks' clipping and canvas groups' alpha.
struct UiInherited {
  UiClip clip;
  float alpha = 1;
  bool blocksRaycasts = true;
};

class UiMesh {
 public:
  UiMesh(DrawList2D& list, float screenHeight) : list_(list), screenHeight_(screenHeight) {}

  void SetMapping(const UiMapping& mapping) { mapping_ = mapping; }
  void SetClip(const UiClip& clip) { clip_ = clip; }
  // Multiplies the alpha of everything added next (a fading canvas group).
  void SetAlpha(float alpha) { alpha_ = alpha; }

  // An axis-aligned quad of the local rectangle; uv is (u, v, du, dv) with v down, so the quad's
  // top-left corner takes (u, v). Colours run from the top edge to the bottom edge.
  void AddQuad(const UiRect& r, const UiRect& uv, Color top, Color bottom,
               const TexturePtr& texture, bool coverage = false);
  void AddQuad(const UiRect& r, Color c) { AddQuad(r, {0, 0, 1, 1}, c, c, nullptr); }
  // A nine-slice of a texture whose four corners are each a quarter of it (the rounded-shape
  // textures): corner is the corner size in local units.
  void AddNineSlice(const UiRect& r, float corner, Color top, Color bottom,
                    const TexturePtr& texture);

 private:
  void UseCommand(const TexturePtr& texture, bool coverage);
  DrawList2D& list_;
  float screenHeight_;
  UiMapping mapping_;
  UiClip clip_;
  float alpha_ = 1;
};

// Shared textures for good-looking panels, made once per engine.
namespace UiShapes {
// White disc with a smooth edge: nine-sliced, it gives rounded rectangles of any radius.
TexturePtr RoundedRect();
// A soft blurred disc for drop shadows (nine-sliced the same way).
TexturePtr SoftShadow();
}  // namespace UiShapes

}  // namespace sprint
