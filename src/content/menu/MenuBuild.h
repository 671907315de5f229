#pragma once
// The pieces the menu scene is built from, each filling its part of the main menu's references.
#include <cstddef>

#include "platform/ui/UiBuilder.h"

namespace sprint {

class MainMenuManager;
class RandomSkinPanel;
class SkinPanelManager;
struct RewardTable;

// Places of the menu's words in the string table (resources/Languages).
inline constexpr int kStartText = 0;
inline constexpr int kLevelText = 3;
inline constexpr int kDailyText = 24;
inline constexpr int kWheelText = 28;
inline constexpr int kSpinText = 29;
inline constexpr int kClaimText = 30;
inline constexpr int kSpinNowText = 32;
inline constexpr int kYouWinText = 34;
inline constexpr int kNewSkinText = 35;
inline constexpr int kCloseText = 36;
inline constexpr int kUseText = 37;
inline constexpr int kTaglineText = 38;
inline constexpr int kSkinsText = 47;
inline constexpr int kMusicText = 49;
inline constexpr int kEffectsText = 50;

// The start screen: top bar, name, model arrows, side buttons, Play.
void BuildMenuMainPanel(GameObject* canvas, MainMenuManager& menu);
// The settings panel behind the cog.
void BuildMenuSettings(GameObject* canvas, MainMenuManager& menu);
// The skin collection, daily gift and wheel panels, and the reward pop-up.
void BuildMenuSidePanels(GameObject* canvas, MainMenuManager& menu);
// The daily gift's seven days and the wheel of chance (each with its timer on its menu button).
void BuildMenuDailyPanel(GameObject* canvas, MainMenuManager& menu, const RewardTable& rewards);
void BuildMenuWheelPanel(GameObject* canvas, MainMenuManager& menu, const RewardTable& rewards);
// The record screen and its round button (src/content/menu/MenuRecordPanel.cpp).
void BuildMenuRecordPanel(GameObject* canvas, MainMenuManager& menu);
// A small dark pill over the lower edge of a menu button, for a countdown or "Ready!".
Text* ButtonTimer(GameObject* button, const char* name);
// The picture of a skin prize: the menu's model of `skin`, drawn flat.
Image* SkinPrizePicture(GameObject* parent, const char* name, const ui::Anchors& anchors,
                        const MainMenuManager& menu, size_t skin);
// The pop-up of a reward panel (the daily gift, the wheel): its card, and the panel's root, which
// the menu shows from level 3 on and opens by scale, for the panel's manager. Its close button
// closes it through the menu's `open(false)`.
struct RewardPopup {
  Image* card;
  GameObject* root;
};
RewardPopup BuildRewardPopup(GameObject* canvas, MainMenuManager& menu, const char* name,
                             int titleId, Vector2 size, void (MainMenuManager::*open)(bool),
                             const char* closeName);

// The skin collection (grid, buy and video buttons) and the full-screen reveal of a new skin.
SkinPanelManager* BuildSkinPanel(GameObject* canvas, MainMenuManager& menu);
RandomSkinPanel* BuildRandomSkinPanel(GameObject* canvas, MainMenuManager& menu,
                                      SkinPanelManager& skins);

// A round button with a picture made of panels by `paint` and a small word under it.
Button* RoundButton(GameObject* parent, const char* name, const ui::Anchors& anchors, Color colour,
                    std::function<void()> onClick);
// A red dot with "!" on a button's corner.
GameObject* Badge(GameObject* button, const char* name);
// A dimmed full-screen panel with a white card, a title from the string table and a close button.
Image* PopupCard(GameObject* canvas, const char* name, int titleId, Vector2 size,
                 std::function<void()> onClose, const char* closeName);

}  // namespace sprint
