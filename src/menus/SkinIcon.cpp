/*
 * Keeps an icon's owned and chosen flags in step with its tint, frame and marks. A tap goes
 * through SelectSkin to the panel, which unselects the icon chosen before; calls that come from
 * the panel stop here.
 */
#include "menus/SkinIcon.h"

#include "menus/SkinPanelManager.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"

namespace sprint {

void SkinIcon::Init(TexturePtr newSprite, int newId, SkinPanelManager* manager) {
  id = newId;
  sprite = std::move(newSprite);
  if (image) image->texture = sprite;
  skinPanelManager = manager;
}

void SkinIcon::SelectSkin(bool callByManager) {
  if (!canBeSelected || isSelected) return;
  // Set before the panel is told: ChangeSkinSelected calls SelectSkin(true) on this same icon, and
  // the test above then ends that second call.
  isSelected = true;
  if (borderImage) borderImage->color = selectedBorderColor;
  ShowMarks();
  if (!callByManager && skinPanelManager) skinPanelManager->ChangeSkinSelected(this);
}

void SkinIcon::UnselectSkin() {
  isSelected = false;
  if (borderImage) borderImage->color = borderColor;
  ShowMarks();
}

void SkinIcon::SetAvailable() {
  canBeSelected = true;
  if (image) image->color = availableColor;
  ShowMarks();
}

void SkinIcon::SetUnavailable() {
  canBeSelected = false;
  if (image) image->color = unavailableColor;
  ShowMarks();
}

void SkinIcon::OnPointerClick(const PointerEventData& event) {
  if (!IsInteractable()) return;
  if (!isSelected) SelectSkin(false);
  Button::OnPointerClick(event);
}

void SkinIcon::ShowMarks() {
  if (lockMark) lockMark->SetActive(!canBeSelected);
  if (selectedMark) selectedMark->SetActive(isSelected);
}

}  // namespace sprint
