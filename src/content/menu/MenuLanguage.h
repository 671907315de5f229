#pragma once
// The words of the settings and pause panels (asked for by name rather than by the string table's
// numbers), and the language choice of the settings panel: the choice is saved ("Language") and
// the menu is built again at once in the new language.
#include <functional>
#include <string>
#include <vector>

namespace sprint {

class GameObject;
class Text;

enum class MenuTextId {
  Settings,
  ScreenShake,
  Volume,
  TapToRun,
  Language,
  Creative,
  Paused,
  Resume,
  Menu,
  On,
  Off,
  RivalsFinished,  // the lost end screen of a race the player did not finish
  Count
};

// The word in the language in use (English where the translation lacks it).
std::string MenuText(MenuTextId id);
// Gives a label its word when the scene wakes up (after the string table is built).
void LocaliseMenuWord(Text* label, MenuTextId id);
// Runs `action` when the object wakes up: for settings that depend on the language in use.
void OnMenuWake(GameObject* object, std::function<void()> action);
// Each language's name in its own words (its file's language_name), in the order of
// KnownLanguages().
std::vector<std::string> MenuLanguageNames();
// The position of the language in use in that list.
int MenuLanguageIndex();
// Switches the string table to the language at `index`, saves the choice and rebuilds the menu.
void SwitchMenuLanguage(int index);

}  // namespace sprint
