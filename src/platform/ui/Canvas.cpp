/*
 * Works out a canvas's scale from the screen size and its scaler, and keeps the canvas registered
 * with the UiSystem while it is enabled.
 */
#include "platform/ui/Canvas.h"

#include <cmath>

#include "platform/scene/Engine.h"
#include "platform/scene/Transform.h"
#include "platform/ui/UiSystem.h"

namespace sprint {

float CanvasScaler::ScaleFor(Vector2 screen) const {
  if (screen.x <= 0 || screen.y <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0)
    return 1;
  // Blending logarithms makes halving and doubling cancel out: half the reference width and twice
  // its height, matched at 0.5, give scale 1, not 1.25.
  float logWidth = std::log2(screen.x / referenceResolution.x);
  float logHeight = std::log2(screen.y / referenceResolution.y);
  return std::exp2(logWidth + (logHeight - logWidth) * matchWidthOrHeight);
}

float Canvas::scaleFactor() const {
  if (renderMode == RenderMode::WorldSpace) return 1;
  auto* scaler = GetComponent<CanvasScaler>();
  if (!scaler || !scaler->enabled()) return 1;
  UiSystem* ui = UiSystem::Current();
  return scaler->ScaleFor(ui ? ui->screenSize() : UiSystem::kDefaultScreenSize);
}

// The walk starts at the parent, and disabled canvases above do not count.
bool Canvas::isRootCanvas() const {
  for (Transform* t = transform().parent(); t; t = t->parent())
    if (auto* c = t->gameObject().GetComponent<Canvas>(); c && c->enabled()) return false;
  return true;
}

void Canvas::OnEnable() {
  UiSystem::Of(engine()).Register(this);
}

void Canvas::OnDisable() {
  if (UiSystem* ui = engine().GetSystem<UiSystem>()) ui->Unregister(this);
}

}  // namespace sprint
