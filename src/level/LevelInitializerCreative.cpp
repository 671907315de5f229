// The creative panel's side of LevelInitializer. The scene start has built the course and five
// racers and left the race controller and the camera switched off; from the component's first
// activation the panel's controls call the operations below. The racer lists keep five slots
// throughout (index = racer id); a racer taken out of the composition leaves a null slot, which
// the race controller skips. Racers are re-created rather than re-skinned, so every change is the
// template's own model at once.
#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>

#include "camera/CameraManager.h"
#include "level/LevelInitializer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "progress/SavedKeys.h"
#include "race/GameManager.h"
#include "racers/AIController.h"
#include "racers/Character.h"
#include "racers/RacerSpawn.h"
#include "watcher/CountingCharacter.h"

namespace sprint {

namespace {

// The field's text as a whole number; nothing when it is not one. Numbers beyond the int range
// come back as the nearest int, so that a range check corrects them like any large number.
std::optional<int> WholeNumber(const std::string& text) {
  // Only spaces are trimmed, at both ends; a text with nothing else in it gives no number.
  size_t first = text.find_first_not_of(' ');
  size_t last = text.find_last_not_of(' ');
  if (first == std::string::npos) return std::nullopt;
  const char* begin = text.data() + first;
  const char* end = text.data() + last + 1;
  // from_chars accepts a minus sign but not a plus, so a plus is stepped over by hand.
  if (*begin == '+') ++begin;
  long long value = 0;
  auto [at, error] = std::from_chars(begin, end, value);
  if (error == std::errc::result_out_of_range) {
    bool negative = *begin == '-';
    return negative ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
  }
  // Characters left over after the digits reject the whole text, so "12a" gives nothing rather
  // than 12.
  if (error != std::errc() || at != end) return std::nullopt;
  // 3000000000 fits a long long but not an int, and becomes 2147483647 here.
  return static_cast<int>(std::clamp<long long>(value, std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max()));
}

// Null stands both for an index outside the list and for an empty element, so callers need a
// single check. Negative indexes are allowed.
template <class T>
T* At(const std::vector<T*>& list, int index) {
  return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)]
                                                             : nullptr;
}

}  // namespace

void LevelInitializer::Start() {
  // Cleared before the load, because the restore goes through operations that return at once while
  // this is set.
  firstModification = false;
  if (isCreativeMode) LoadCreativeMode();
}

void LevelInitializer::TellCorrection(const std::string& why) {
  if (onCreativeInputCorrected) onCreativeInputCorrected(why);
}

void LevelInitializer::LoadCreativeMode() {
  // The saved composition is first copied into the default members and then applied by
  // ResetCreativePreferences, so restoring at the start and resetting from the panel take the same
  // path.
  creativeCurrentLevelDefault = SavedKeys::CreativeLevel.Get();
  creativeNumberPlayersDefault = SavedKeys::CreativeNumberPlayers.Get();
  creativeSkinsDefault.clear();
  creativeDefaultPosition.clear();
  creativeNamesDefault.clear();
  for (int i = 0; i < kRacers; ++i) {
    creativeSkinsDefault.push_back(SavedKeys::CreativeSkin(i).Get());
    creativeDefaultPosition.push_back(SavedKeys::CreativePlayerPosition(i).Get());
    if (i >= 1) creativeNamesDefault.push_back(SavedKeys::CreativeName(i).Get());
  }
  creativeGroundColorDefault = DecodeGroundColor(SavedKeys::CreativeGroundColor.Get());
  ResetCreativePreferences();
}

void LevelInitializer::ResetCreativePreferences() {
  // The order of the steps matters. The number of racers comes before skins, names and places,
  // because those operations skip racers that do not exist. The ground colour comes after the
  // level, because building a level sends its own colour to the picker.
  if (!isCreativeMode || creativeRaceStarted) return;
  if (levelInputField)
    levelInputField->SetTextWithoutNotify(std::to_string(creativeCurrentLevelDefault));
  if (playerInputField)
    playerInputField->SetTextWithoutNotify(std::to_string(creativeNumberPlayersDefault));
  InitLevelWithInputField();
  ModifyAmountPlayers();
  // The name fields are filled before the skins are set, since a racer re-created by a skin change
  // takes its name from its field.
  for (int k = 1; k < kRacers; ++k)
    if (InputField* field = At(nameInputfields, k - 1);
        field && k - 1 < static_cast<int>(creativeNamesDefault.size()))
      field->SetTextWithoutNotify(creativeNamesDefault[static_cast<size_t>(k - 1)]);
  for (int i = 0; i < kRacers; ++i) {
    // Setting the list notifies UpdateSkin, which re-creates the racer in that skin.
    if (Dropdown* skin = At(skinDropdowns, i);
        skin && i < static_cast<int>(creativeSkinsDefault.size()))
      skin->SetValue(creativeSkinsDefault[static_cast<size_t>(i)]);
    // A racer that was not re-created still carries its earlier name, so the name is applied here;
    // a blank saved name becomes the default one.
    if (i >= 1 && i < playerAmount) UpdatePlayerName(i);
  }
  // Each step swaps one racer into its saved place, and with distinct saved places later swaps
  // leave earlier racers alone. From places 2, 0, 1 to saved places 0, 1, 2, the first step gives
  // 0, 2, 1 and the second 0, 1, 2.
  for (int i = 0; i < kRacers && i < static_cast<int>(creativeDefaultPosition.size()); ++i) {
    int place = creativeDefaultPosition[static_cast<size_t>(i)];
    if (i == 0 && playerPositionDropdown) playerPositionDropdown->SetValue(place);
    if (i < playerAmount) UpdatePlayerPosition(i, place);
  }
  if (colorPickerSystemGround) colorPickerSystemGround(creativeGroundColorDefault);
  // Corrections told during the restore do not concern anything just typed, so the message ends up
  // empty.
  TellCorrection("");
}

void LevelInitializer::InitLevelWithInputField() {
  if (!isCreativeMode || creativeRaceStarted) return;
  std::optional<int> typed = levelInputField ? WholeNumber(levelInputField->text()) : 2;
  int level = typed.value_or(0);
  if (level <= 1 || level > SavedKeys::kMaxLevel) {
    // Level 1 is the tutorial, which the creative mode never builds.
    level = std::clamp(level, 2, SavedKeys::kMaxLevel);
    TellCorrection("Levels go from 2 to " + std::to_string(SavedKeys::kMaxLevel) + ": level " +
                   std::to_string(level) + " is built");
  } else {
    TellCorrection("");
  }
  if (levelInputField) levelInputField->SetTextWithoutNotify(std::to_string(level));
  // The composition's level lives here (and in "Creative_Level" once saved), never in the
  // player's "Level".
  currentLevel = level;
  InitLevel();
}

void LevelInitializer::ModifyAmountPlayers() {
  if (firstModification || !isCreativeMode || creativeRaceStarted) return;
  // Text that is not a number counts as 0, so a blank field gives 1 racer, as "0" does, and "9"
  // gives 5. With at least one racer kept, racer 0 is never removed here.
  std::optional<int> typed = playerInputField ? WholeNumber(playerInputField->text()) : kRacers;
  int wanted = std::clamp(typed.value_or(0), 1, kRacers);
  if (!typed || *typed != wanted)
    TellCorrection("One to five racers: " + std::to_string(wanted) +
                   (wanted == 1 ? " racer" : " racers"));
  else
    TellCorrection("");
  if (playerInputField) playerInputField->SetTextWithoutNotify(std::to_string(wanted));
  // Racers come and go at the high end, so the existing ids stay 0 to playerAmount - 1. Going from
  // 5 to 3 removes racer 4 and then 3. The count is raised after adding and lowered before
  // removing, so in both calls it equals the id concerned.
  while (playerAmount < wanted) {
    AddCharacter(playerAmount);
    ++playerAmount;
  }
  while (playerAmount > wanted) {
    --playerAmount;
    RemoveCharacter(playerAmount);
  }
}

void LevelInitializer::RemoveCharacter(int id) {
  // The slot is emptied rather than erased, so the other racers keep their index. The place in
  // placingUsedPerPlayer stays on record, and AddCharacter puts the racer back there. The name tag
  // and the editor row are only switched off, ready to be shown again.
  const auto slot = static_cast<size_t>(id);
  if (slot < characters.size() && characters[slot]) {
    // Switched off at once, so its body leaves the physics world before its replacement enters.
    characters[slot]->SetActive(false);
    Destroy(characters[slot]);
  }
  if (slot < characters.size()) characters[slot] = nullptr;
  if (slot < characterScripts.size()) characterScripts[slot] = nullptr;
  if (GameObject* tag = At(nameTexts, id)) tag->SetActive(false);
  if (GameObject* row = At(playerEditors, id)) row->SetActive(false);
}

void LevelInitializer::AddCharacter(int id) {
  if (firstModification || id < 0 || id >= kRacers) return;
  if (GameObject* row = At(playerEditors, id)) row->SetActive(true);
  const std::vector<std::string>& models = id == 0 ? playerModelTemplates : aiModelTemplates;
  if (models.empty()) return;
  Dropdown* skinList = At(skinDropdowns, id);
  int skin = std::clamp(skinList ? skinList->value() : 0, 0, static_cast<int>(models.size()) - 1);
  const std::string& model = models[static_cast<size_t>(skin)];
  GameObject* tag = At(nameTexts, id);
  GameObject* player = At(characters, 0);
  GameObject* racer = id == 0 ? SpawnPlayerRacer(model, tag, sneakyBonusText, sneakyBonusAnimator)
                              : SpawnAIRacer(model, tag, player ? &player->transform() : nullptr);
  if (!racer) return;
  if (tag) tag->SetActive(true);
  characters.resize(std::max(characters.size(), size_t{kRacers}), nullptr);
  characterScripts.resize(std::max(characterScripts.size(), size_t{kRacers}), nullptr);
  skinUsedPerPlayer.resize(std::max(skinUsedPerPlayer.size(), size_t{kRacers}), 0);
  characters[static_cast<size_t>(id)] = racer;
  skinUsedPerPlayer[static_cast<size_t>(id)] = skin;
  Character* script = racer->GetComponent<Character>();
  characterScripts[static_cast<size_t>(id)] = script;
  if (script) {
    script->SetPlayerId(id);
    if (id != 0)
      if (InputField* name = At(nameInputfields, id - 1)) script->SetPlayerName(name->text());
  }
  if (id < static_cast<int>(placingUsedPerPlayer.size()))
    MoveToPlace(id, placingUsedPerPlayer[static_cast<size_t>(id)]);
}

void LevelInitializer::UpdateSkin(int id) {
  // Racers outside the composition are skipped, but their skin list keeps its value, which
  // AddCharacter reads when they return.
  if (firstModification || creativeRaceStarted || id < 0 || id >= playerAmount) return;
  // Removal has to come first: it empties the slot and hides the tag and the row, which adding
  // then fills and shows again.
  RemoveCharacter(id);
  AddCharacter(id);
}

void LevelInitializer::UpdatePlayerName(int id) {
  if (firstModification || creativeRaceStarted) return;
  Character* racer = At(characterScripts, id);
  // For racer 0 the index is -1 and the field null, so the player's racer is not named here.
  InputField* name = At(nameInputfields, id - 1);
  if (!racer || !name) return;
  // A tag over a racer never stands empty: a blank name goes back to the default one.
  if (name->text().find_first_not_of(' ') == std::string::npos) {
    const std::string fallback = SavedKeys::CreativeName(id).defaultValue;
    name->SetTextWithoutNotify(fallback);
    TellCorrection("A racer needs a name: \"" + fallback + "\"");
  } else {
    TellCorrection("");
  }
  racer->SetPlayerName(name->text());
}

void LevelInitializer::UpdatePlayerPositionWithDropdown() {
  if (playerPositionDropdown) UpdatePlayerPosition(0, playerPositionDropdown->value());
}

void LevelInitializer::MoveToPlace(int id, int place) {
  // Moves the racer only; keeping placingUsedPerPlayer in step is up to the caller.
  GameObject* racer = At(characters, id);
  Transform* spot = At(startingPositions, place);
  if (racer && spot) racer->transform().SetPosition(spot->position());
}

void LevelInitializer::UpdatePlayerPosition(int id, int place) {
  if (firstModification || creativeRaceStarted) return;
  // A damaged store may name a place that does not exist: the racer keeps its own.
  if (id < 0 || id >= static_cast<int>(placingUsedPerPlayer.size()) || place < 0 ||
      place >= static_cast<int>(startingPositions.size()))
    return;
  // Two racers must not share a place, so taking an occupied one is a swap. With places 2, 0, 1,
  // 3, 4, racer 0 choosing place 1 displaces racer 2, and the record becomes 1, 0, 2, 3, 4.
  int old = placingUsedPerPlayer[static_cast<size_t>(id)];
  if (old == place) return;
  // The holder is looked up before the record changes, since afterwards the search could find the
  // moving racer itself.
  auto holder = std::find(placingUsedPerPlayer.begin(), placingUsedPerPlayer.end(), place);
  MoveToPlace(id, place);
  placingUsedPerPlayer[static_cast<size_t>(id)] = place;
  if (holder == placingUsedPerPlayer.end()) return;
  // The two racers swap; a removed racer's place is swapped in the record only.
  const int j = static_cast<int>(holder - placingUsedPerPlayer.begin());
  *holder = old;
  if (j < playerAmount) MoveToPlace(j, old);
  // When another racer's move displaces the player, the list has to show the new place, without a
  // notification that would ask for a further move.
  if (j == 0 && playerPositionDropdown) playerPositionDropdown->SetValueWithoutNotify(old);
}

void LevelInitializer::SaveCreativePreferences() {
  if (!isCreativeMode) return;
  // The default members change together with the stored keys, so a later reset returns to this
  // save and not to the one loaded at the start.
  creativeCurrentLevelDefault = currentLevel;
  SavedKeys::CreativeLevel.Set(currentLevel);
  creativeNumberPlayersDefault = playerAmount;
  SavedKeys::CreativeNumberPlayers.Set(playerAmount);
  creativeSkinsDefault.clear();
  creativeNamesDefault.clear();
  creativeDefaultPosition.clear();
  // Every slot is saved, including those of racers taken out, so their skins and names are still
  // there when the number of racers goes up again.
  for (int i = 0; i < kRacers; ++i) {
    Dropdown* skin = At(skinDropdowns, i);
    creativeSkinsDefault.push_back(skin ? skin->value() : 0);
    SavedKeys::CreativeSkin(i).Set(creativeSkinsDefault.back());
    if (i >= 1) {
      InputField* name = At(nameInputfields, i - 1);
      creativeNamesDefault.push_back(name ? name->text() : SavedKeys::CreativeName(i).defaultValue);
      SavedKeys::CreativeName(i).Set(creativeNamesDefault.back());
    }
    int place = i < static_cast<int>(placingUsedPerPlayer.size())
                    ? placingUsedPerPlayer[static_cast<size_t>(i)]
                    : i;
    creativeDefaultPosition.push_back(place);
    SavedKeys::CreativePlayerPosition(i).Set(place);
  }
  // Without a picker the colour already held as the default is written back.
  if (groundColorOfPicker) creativeGroundColorDefault = groundColorOfPicker();
  SavedKeys::CreativeGroundColor.Set(EncodeGroundColor(creativeGroundColorDefault));
  SavedKeys::Save();
}

void LevelInitializer::PostPonedAwake() {
  if (!isCreativeMode || creativeRaceStarted) return;
  creativeRaceStarted = true;
  if (gameManager) {
    // The composed level, raced without the player's bonus level and never advancing theirs.
    gameManager->isCreativeRace = true;
    gameManager->currentLevel = currentLevel;
    gameManager->isBonusLevel = false;
    gameManager->SetEnabled(true);
  }
  if (cameraManager) cameraManager->SetEnabled(true);
  if (creativePanel) creativePanel->SetActive(false);
  // Racers re-created during the composition follow today's player and are the ones the
  // watcher looks at.
  Transform* player = characters.empty() || !characters[0] ? nullptr : &characters[0]->transform();
  for (Character* racer : characterScripts)
    if (auto* ai = dynamic_cast<AIController*>(racer)) ai->playerControllerTransform = player;
  if (counter)
    if (auto* watcher = counter->GetComponent<CountingCharacter>())
      watcher->charactersList = characterScripts;
  if (gameManager) gameManager->InitPlayers(characterScripts);
  if (cameraManager && player) cameraManager->SetTarget(player);
}

}  // namespace sprint
