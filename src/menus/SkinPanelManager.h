#pragma once
// The skin collection behind the menu's skin button: the icons of every skin, owned ones bright
// and selectable, and the price of the next skin (which depends only on how many are owned).
// Buying and the random reveal arrive with the meta-game; until then the panel shows the
// collection and lets the player pick among the skins they own.
#include <functional>
#include <vector>

#include "platform/Component.h"
#include "platform/render/Texture2D.h"

namespace sprint {

class GameObject;
class Image;
class Transform;

class SkinPanelManager : public Behaviour {
 public:
  int basePrice = 100;
  int priceStep = 500;  // each skin owned beyond the first adds this much
  int currentPrice = 100;
  int amountSkinsOwned = 0;
  int currentlySelectedSkinId = 0;
  std::vector<bool> owned;
  // Where the icons go, and the look of one icon (content); the builder returns the icon's
  // image, which shows the skin's sprite.
  Ref<Transform> scrollViewContent;
  std::function<Image*(Transform* parent, int skinId)> buildIcon;
  std::vector<Ref<Image>> skinIcons;

  void Init(const std::vector<TexturePtr>& sprites, const std::vector<bool>& isOwned,
            int selectedSkinId);
  void UpdateButtonPrices();
  int GetCurrentSkinPrice() const { return currentPrice; }
  // A tap on an icon: an owned skin becomes the chosen model.
  void OnSkinIconClicked(int skinId);
  void ShowSelection();
};

}  // namespace sprint
