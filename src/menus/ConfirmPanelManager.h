#pragma once
// The reward pop-up of the menu: shows the coins just won with a burst of coins flying from the
// picture to the counter, or a skin's picture; its close button closes it through the main menu.
#include "platform/render/Texture2D.h"
#include "platform/scene/Component.h"

namespace sprint {

class CoinGenerator;
class GameObject;
class Image;
class MainMenuManager;
class Text;
class Transform;

class ConfirmPanelManager : public Behaviour {
 public:
  Ref<GameObject> coinPanel;  // the two alternative contents
  Ref<GameObject> skinPanel;
  Ref<Text> coinText;
  Ref<Transform> skinImageTransform;  // where the picture sits: the coins burst from there
  Ref<Image> skinImage;
  Ref<CoinGenerator> coinGenerator;
  Ref<MainMenuManager> mainMenuManager;  // the menu's Instance when not set

  void Start() override;
  // Opens the pop-up with a coin amount and starts the coin burst.
  void ShowMoney(int amount);
  // Opens the pop-up with a skin's picture.
  void ShowSkin(TexturePtr sprite);

 private:
  void PlaceCoinBurst();
  void Open();
};

}  // namespace sprint
