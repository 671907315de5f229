#include "menus/SkinPanelManager.h"

#include "menus/MainMenuManager.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/ui/Image.h"

namespace sprint {

void SkinPanelManager::Init(const std::vector<TexturePtr>& sprites,
                            const std::vector<bool>& isOwned, int selectedSkinId) {
  owned = isOwned;
  owned.resize(sprites.size(), false);
  currentlySelectedSkinId = selectedSkinId;
  amountSkinsOwned = 0;
  for (bool own : owned) amountSkinsOwned += own ? 1 : 0;
  skinIcons.clear();
  for (size_t i = 0; i < sprites.size(); ++i) {
    Image* icon = buildIcon && scrollViewContent
                      ? buildIcon(scrollViewContent.get(), static_cast<int>(i))
                      : nullptr;
    if (icon) {
      icon->texture = sprites[i];
      // Skins still to win show as dark silhouettes.
      icon->color = owned[i] ? Color::white() : Color(0.25f, 0.28f, 0.34f, 1);
    }
    skinIcons.emplace_back(icon);
  }
  UpdateButtonPrices();
  ShowSelection();
}

void SkinPanelManager::UpdateButtonPrices() {
  currentPrice = basePrice + priceStep * std::max(0, amountSkinsOwned - 1);
}

void SkinPanelManager::OnSkinIconClicked(int skinId) {
  if (skinId < 0 || static_cast<size_t>(skinId) >= owned.size() || !owned[skinId]) return;
  currentlySelectedSkinId = skinId;
  if (MainMenuManager::Instance) MainMenuManager::Instance->SetCharacterModelWithIndex(skinId);
  ShowSelection();
}

void SkinPanelManager::ShowSelection() {
  for (size_t i = 0; i < skinIcons.size(); ++i) {
    if (!skinIcons[i]) continue;
    // The chosen skin's frame stands out.
    if (Image* frame = skinIcons[i]->transform().parent()
                           ? skinIcons[i]->transform().parent()->gameObject().GetComponent<Image>()
                           : nullptr)
      frame->color = static_cast<int>(i) == currentlySelectedSkinId ? Color::Hex(0xFFC107)
                                                                    : Color::Hex(0xECEFF4);
  }
}

}  // namespace sprint
