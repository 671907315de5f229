#pragma once
// One skin in the collection's grid: the skin's picture, bright when owned and dimmed with a lock
// when not, framed when it is the chosen model. A tap on an owned skin (never the end of a drag
// over the grid) makes it the chosen one through the panel. It is a button, so the keyboard's
// Tab and Return reach it as well.
#include "platform/math/Color.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Button.h"

namespace sprint {

class GameObject;
class Image;
class SkinPanelManager;

class SkinIcon : public Button {
 public:
  int id = 0;
  bool canBeSelected = false;  // the skin is owned
  bool isSelected = false;     // the chosen skin
  Ref<Image> borderImage;      // the frame
  Ref<Image> image;            // the skin's picture, tinted by availability
  Color unavailableColor{0.5f, 0.5f, 0.5f, 1};
  Color availableColor = Color::white();
  Color selectedBorderColor{1, 0, 0, 1};
  Color borderColor = Color::white();
  // Optional marks of the look: shown while the skin is locked, and while it is chosen.
  Ref<GameObject> lockMark;
  Ref<GameObject> selectedMark;
  TexturePtr sprite;
  Ref<SkinPanelManager> skinPanelManager;

  void Init(TexturePtr newSprite, int newId, SkinPanelManager* manager);
  // Marks the skin chosen; from a tap (callByManager false) it also tells the panel. A locked
  // or already chosen skin refuses.
  void SelectSkin(bool callByManager);
  void UnselectSkin();
  void SetAvailable();
  void SetUnavailable();
  int GetId() const { return id; }
  TexturePtr GetSprite() const { return sprite; }

  // A tap: the event system sends no click after a drag, so scrolling the grid never selects.
  void OnPointerClick(const PointerEventData& event) override;

 private:
  void ShowMarks();
};

}  // namespace sprint
