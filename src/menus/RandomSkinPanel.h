#pragma once
// The reveal of a new skin, full screen: five pictures of locked skins, one every 0.3 s, and the
// last one is the prize. The buy button, the daily gift's seventh day and the wheel's skin prize
// open it with Activate(true). Then the "use" button makes the prize the chosen model, and the
// close button just closes.
//
// The prize is drawn when the reveal starts and saved at once (UnlockSkin, then a flush), so a
// purchase never pays for a skin that a quit or a crash during the reveal would lose; the grid
// shows it owned when the reveal lands on it, or as soon as the reveal is cut short.
#include <vector>

#include "platform/scene/Component.h"

namespace sprint {

class Animator;
class Button;
class GameObject;
class Image;
class MainMenuManager;
class SkinIcon;
class SkinPanelManager;

class RandomSkinPanel : public Behaviour {
 public:
  static constexpr int kPictures = 5;

  Ref<Image> image;                      // the big picture
  Ref<GameObject> buttonPanel;           // "use" and "close"
  Ref<Button> useButton;                 // takes the keyboard's focus when the buttons show
  Ref<SkinIcon> displayedSkinIcon;       // the icon shown last
  Ref<MainMenuManager> mainMenuManager;  // the menu's Instance when not set
  Ref<SkinPanelManager> skinPanelManager;
  // The look (optional): "Shuffle" plays with every picture, "Reveal" when the prize shows.
  Ref<Animator> animator;
  float secondsPerPicture = 0.3f;

  // Shows and starts the reveal, or hides it. With no locked skin left it stays hidden.
  void Activate(bool shouldBeDisplayed);
  // Controls.
  void UseNewSkin();
  void Close() { Activate(false); }
  void DisplayButtons();
  bool IsRevealing() const { return pendingPrize_ >= 0; }
  bool IsShown() const;

  void OnDisable() override;

 private:
  Routine Reveal(std::vector<Ref<SkinIcon>> pictures);
  void ShowPicture(SkinIcon* icon);
  // The prize is saved already; this shows it owned in the grid.
  void HandOverPrize();
  MainMenuManager* Menu() const;

  int pendingPrize_ = -1;
};

}  // namespace sprint
