#pragma once
// Something drawn on a canvas: it writes its quads into the canvas's draw list each frame and,
// when raycastTarget is set, catches the pointer over its rectangle.
#include "platform/Color.h"
#include "platform/Component.h"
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
