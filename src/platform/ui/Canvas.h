#pragma once
// The root of a UI tree. An overlay canvas covers the screen (its rectangle is the screen divided
// by the scale factor); a world-space canvas is placed in the 3D world by its own transform, in
// canvas units (name tags over the racers). The UI system draws every root canvas each frame.
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"

namespace sprint {

class Canvas : public Behaviour {
 public:
  enum class RenderMode { ScreenSpaceOverlay, WorldSpace };
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  int sortingOrder = 0;  // overlay canvases draw in increasing order (higher is on top)
  // World-space text rasterises at this many pixels per canvas unit.
  float dynamicPixelsPerUnit = 1;
  // A world-space canvas that always turns its face to the main camera (name tags).
  bool faceCamera = false;

  // Screen pixels per canvas unit (from a CanvasScaler on the same object, else 1).
  float scaleFactor() const;
  // Not inside another canvas.
  bool isRootCanvas() const;

  void OnEnable() override;
  void OnDisable() override;
};

// Scales an overlay canvas so that a layout made for the reference resolution fits any screen:
// the scale is a geometric blend of the width and height ratios.
class CanvasScaler : public Behaviour {
 public:
  Vector2 referenceResolution{1080, 1920};
  float matchWidthOrHeight = 0.5f;  // 0: match width, 1: match height
  float ScaleFor(Vector2 screenSize) const;
};

}  // namespace sprint
