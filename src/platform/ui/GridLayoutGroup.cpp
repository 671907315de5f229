/*
 * Gives each active UI child a cell by its running index and writes the result through the
 * RectTransform setters. Each of those writes lays out the child's subtree again, and a changed
 * value also raises the counter that the UI system's layout pass watches, so values that are
 * already right are left alone. The group's own height is settled before any child is placed.
 */
#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>

#include "platform/Contract.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace sprint {

namespace {
int ActiveChildren(const Transform& t) {
  int n = 0;
  for (Transform* c : t.children())
    if (c->gameObject().activeSelf() && ComponentCast<RectTransform>(c)) ++n;
  return n;
}
}  // namespace

float GridLayoutGroup::contentHeight() const {
  int columns = std::max(1, constraintCount);
  // Rounds up so that a part-filled last row counts: 7 children in 3 columns give (7 + 2) / 3 = 3
  // rows.
  int rows = (ActiveChildren(transform()) + columns - 1) / columns;
  return paddingTop + paddingBottom + rows * cellSize.y + std::max(0, rows - 1) * spacing.y;
}

void GridLayoutGroup::ApplyLayout() {
  laidOutWith_ = Settings();
  auto* self = RectOf(this);
  SPOTLIGHT_EXPECT(self, "a layout group sits on a UI object (a RectTransform)");
  if (fitHeight) {
    float h = contentHeight();
    float span = self->rect().height - self->sizeDelta().y;  // the anchors' share of the height
    if (self->sizeDelta().y != h - span) self->SetSizeDelta({self->sizeDelta().x, h - span});
  }
  int columns = std::max(1, constraintCount);
  float gridWidth = columns * cellSize.x + (columns - 1) * spacing.x;
  float inner = self->rect().width - paddingLeft - paddingRight;
  // A grid wider than the inner width starts at the left padding and runs over on the right.
  float left = paddingLeft + (centerColumns ? std::max(0.f, (inner - gridWidth) * 0.5f) : 0);
  int index = 0;
  for (Transform* child : transform().children()) {
    auto* rt = ComponentCast<RectTransform>(child);
    if (!rt || !child->gameObject().activeSelf()) continue;
    int row = index / columns, column = index % columns;
    ++index;
    Vector2 at{left + column * (cellSize.x + spacing.x),
               -paddingTop - row * (cellSize.y + spacing.y)};
    if (rt->anchorMin() != Vector2{0, 1} || rt->anchorMax() != Vector2{0, 1})
      rt->SetAnchors({0, 1}, {0, 1});
    if (rt->pivot() != Vector2{0, 1}) rt->SetPivot({0, 1});
    if (rt->sizeDelta() != cellSize) rt->SetSizeDelta(cellSize);
    if (rt->anchoredPosition() != at) rt->SetAnchoredPosition(at);
  }
}

}  // namespace sprint
