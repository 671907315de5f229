/*
 * Stacks a group's active children downwards from its top edge; placing them and summing their
 * heights skip the same inactive or non-RectTransform children. ApplyLayout records the settings
 * it works with, so SettingsChanged reads false until one is edited. Each rectangle setter runs
 * only when its value differs, so repeating the pass on a settled group leaves the rectangles
 * alone.
 */
#include "platform/ui/VerticalLayoutGroup.h"

#include "platform/Contract.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace sprint {

float VerticalLayoutGroup::contentHeight() const {
  float total = paddingTop + paddingBottom;
  int count = 0;
  for (Transform* child : transform().children()) {
    auto* rt = ComponentCast<RectTransform>(child);
    if (!rt || !child->gameObject().activeSelf()) continue;
    total += rt->rect().height;
    ++count;
  }
  // Spacing counts only between children: three at spacing 20 add 40, one or none adds nothing.
  return total + (count > 1 ? spacing * static_cast<float>(count - 1) : 0);
}

void VerticalLayoutGroup::ApplyLayout() {
  laidOutWith_ = Settings();
  auto* self = RectOf(this);
  SPOTLIGHT_EXPECT(self, "a layout group sits on a UI object (a RectTransform)");
  float y = -paddingTop;
  for (Transform* child : transform().children()) {
    auto* rt = ComponentCast<RectTransform>(child);
    if (!rt || !child->gameObject().activeSelf()) continue;
    float height = rt->rect().height;
    if (expandWidth) {
      if (rt->anchorMin() != Vector2{0, 1} || rt->anchorMax() != Vector2{1, 1})
        rt->SetAnchors({0, 1}, {1, 1});
      // With the anchors stretched, the width is relative to the group: paddings 10 and 30 in a
      // 200-wide group give -40, so 160 wide, centred 10 left of the middle.
      Vector2 size{-(paddingLeft + paddingRight), height};
      if (rt->sizeDelta() != size) rt->SetSizeDelta(size);
      if (rt->pivot() != Vector2{0.5f, 1}) rt->SetPivot({0.5f, 1});
      Vector2 at{(paddingLeft - paddingRight) * 0.5f, y};
      if (rt->anchoredPosition() != at) rt->SetAnchoredPosition(at);
    } else {
      if (rt->anchorMin() != Vector2{0.5f, 1} || rt->anchorMax() != Vector2{0.5f, 1})
        rt->SetAnchors({0.5f, 1}, {0.5f, 1});
      if (rt->pivot() != Vector2{0.5f, 1}) rt->SetPivot({0.5f, 1});
      Vector2 at{(paddingLeft - paddingRight) * 0.5f, y};
      if (rt->anchoredPosition() != at) rt->SetAnchoredPosition(at);
    }
    y -= height + spacing;
  }
  if (fitHeight) {
    // The part of the height that the anchors supply. Taking it off makes the final height match
    // the content: span 100 and content 260 need a size delta of 160.
    float span = self->rect().height - self->sizeDelta().y;
    float h = contentHeight();
    if (self->sizeDelta().y != h - span) self->SetSizeDelta({self->sizeDelta().x, h - span});
  }
}

}  // namespace sprint
