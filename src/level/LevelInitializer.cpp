/*
 * Prepares a race in a fixed order: the saved keys settle the mode, the level and the bonus flag,
 * then the course is built, then the characters are spawned, named and placed. The course comes
 * from the first source that applies: tutorial, bonus sections, level file, and last a random
 * draw. Outside creative mode a draw is kept in saved keys as indexes into possibleSequences, so a
 * later build of the level can repeat it. The racer vectors filled on the way share one index, the
 * racer id, with the player's racer at 0, and later steps depend on that.
 */
#include "level/LevelInitializer.h"

#include <algorithm>

#include "camera/CameraManager.h"
#include "level/LevelData.h"
#include "level/RacerNames.h"
#include "level/SectionLibrary.h"
#include "obstacles/Hazard.h"
#include "platform/Log.h"
#include "platform/data/Resources.h"
#include "platform/math/Random.h"
#include "platform/render/StaticBatching.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "platform/scene/Transform.h"
#include "platform/services/AnalyticsService.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "progress/CourseDraw.h"
#include "progress/SavedKeys.h"
#include "race/Checkpoint.h"
#include "race/GameManager.h"
#include "racers/Character.h"
#include "racers/RacerSpawn.h"
#include "watcher/CountingCharacter.h"

namespace sprint {

namespace {

// Takes the id at a uniformly drawn position out of the list.
int TakeRandom(std::vector<int>& ids) {
  // The list must not be empty, which both callers check first. The upper bound is taken as
  // excluded, so the position runs from 0 to size - 1.
  size_t at = static_cast<size_t>(Random::Range(0, static_cast<int>(ids.size())));
  int id = ids[at];
  ids.erase(ids.begin() + static_cast<long>(at));
  return id;
}

bool TemplateExists(const std::string& name) {
  Engine* engine = Engine::Current();
  return engine && engine->templates().Has(name);
}

}  // namespace

LevelInitializer::LevelInitializer() {
  for (const char* name : RacerNames()) listPlayerNames.emplace_back(name);
}

// ---- scene start ----

void LevelInitializer::Awake() {
  // The presence of the key is the flag, not its value: storing 0 turns creative mode on and
  // deleting the key turns it off.
  if (isCreativeMode)
    SavedKeys::Creative.Set(0);
  else
    SavedKeys::Creative.Delete();
  isCreativeMode = SavedKeys::Creative.Has();
  // Creative mode builds its saved composition's level (never the tutorial) and leaves the
  // player's level, bonus level and drawn course alone.
  currentLevel = isCreativeMode
                     ? std::clamp(SavedKeys::CreativeLevel.Get(), 2, SavedKeys::kMaxLevel)
                     : SavedKeys::Level.Get();
  // Has to be filled before InitPlayers, which takes the skins of the AI racers and the watcher
  // out of this pool.
  freeSkinIds.clear();
  for (int i = 0; i < static_cast<int>(aiModelTemplates.size()); ++i) freeSkinIds.push_back(i);
  if (isCreativeMode) {
    // The race waits for the creative panel.
    if (creativePanel) creativePanel->SetActive(true);
    // Set before InitLevel, which reads it both for the colours and to choose how the course is
    // built.
    isBonusLevel = false;
    if (gameManager) gameManager->SetEnabled(false);
    if (cameraManager) cameraManager->SetEnabled(false);
    InitLevel();
    InitPlayers();
    // The panel shows what was built until the saved composition replaces it.
    if (levelInputField) levelInputField->SetTextWithoutNotify(std::to_string(currentLevel));
    if (playerInputField) playerInputField->SetTextWithoutNotify(std::to_string(playerAmount));
    // Element 0 is the place of the player's racer, because RandomlyPlacePlayers places racer 0
    // first.
    if (playerPositionDropdown && !placingUsedPerPlayer.empty())
      playerPositionDropdown->SetValueWithoutNotify(placingUsedPerPlayer[0]);
    return;
  }
  if (creativePanel) creativePanel->SetActive(false);
  isBonusLevel = SavedKeys::BonusLevel.Has();
  InitLevel();
  InitPlayers();
  // Comes after InitPlayers, which fills both characterScripts and characters; earlier the race
  // controller would get an empty list and the camera no target.
  if (gameManager) gameManager->InitPlayers(characterScripts);
  if (cameraManager && !characters.empty()) cameraManager->SetTarget(&characters[0]->transform());
}

// ---- level building ----

int LevelInitializer::ColorIndex(int level, bool bonusLevel, int colours) {
  // Keeps the remainders below from dividing by zero.
  if (colours <= 0) return 0;
  // g = ceil(level / 3), for every level number (the saved level is outside input).
  int g = level > 0 ? (level + 2) / 3 : -((-level) / 3);
  // In C++ a remainder keeps the sign of the left side, so colours is added before the second one.
  // With 5 colours, level 4 has g = 2 and gives 1, while level 0 has g = 0 and gives (-1 + 5) % 5
  // = 4.
  int i = ((g - 1) % colours + colours) % colours;
  // A bonus level steps back one colour and wraps below 0: with 5 colours, level 4 goes from 1 to
  // 0 and level 1 from 0 to 4.
  if (bonusLevel && --i < 0) i = colours - 1;
  return i;
}

void LevelInitializer::ApplyColours() {
  if (groundColorList.empty()) return;
  const int n = static_cast<int>(groundColorList.size());
  const size_t i = static_cast<size_t>(ColorIndex(currentLevel, isBonusLevel, n));
  for (const MaterialPtr& sand : sandMaterials)
    if (sand) sand->SetColor(groundColorList[i]);
  // The ground list sets the cycle. Where a hazard list is shorter than the index, its material
  // keeps the colour it has.
  if (hazardMaterial && i < hazardColorList.size()) hazardMaterial->SetColor(hazardColorList[i]);
  if (subHazardMaterial && i < subHazardColorList.size())
    subHazardMaterial->SetColor(subHazardColorList[i]);
  if (colorPickerSystemGround) colorPickerSystemGround(groundColorList[i]);
}

void LevelInitializer::InitLevel() {
  // Clears the sections of an earlier build, so that building again does not stack two courses in
  // the same slots.
  for (const Ref<GameObject>& section : instantiatedSequences)
    if (section) Destroy(section.get());
  instantiatedSequences.clear();
  ApplyColours();
  // The order decides: level 1 is the tutorial even with the bonus flag set, and a bonus level
  // never looks for a level file. BuildFromLevelFile returns false both for a file that is absent
  // and for one that cannot be read.
  if (currentLevel == 1)
    BuildTutorial();
  else if (isBonusLevel)
    BuildBonus();
  else if (!BuildFromLevelFile()) {
    // The stored draw is the player's own course; creative mode draws afresh and stores nothing.
    if (isCreativeMode) {
      for (int k = 0; k < kSlots; ++k) InstantiateRandomSequence(k);
    } else if (SavedKeys::ExistingLevel.Get() != 1) {
      for (int k = 0; k < kSlots; ++k) InstantiateRandomSequence(k);
      // Set after the four slots have stored their indexes, since this flag makes later builds
      // read them; one save then follows for the flag and the slots together.
      SavedKeys::ExistingLevel.Set(1);
      SavedKeys::Save();
    } else {
      BuildStoredDraw();
    }
  }
}

GameObject* LevelInitializer::CreateSection(const std::string& templateName, int slot) {
  // Gives null for a slot number out of range or a slot without a transform, so callers must be
  // ready for a section that was not made.
  if (slot < 0 || slot >= static_cast<int>(platforms.size()) || !platforms[slot]) return nullptr;
  GameObject* section = Instantiate(templateName, platforms[static_cast<size_t>(slot)]);
  if (section) CombineStaticRenderers(section->transform());  // its track in a few draws
  return section;
}

// Puts the first regular section into the last two slots and leaves slots 0 and 1 empty. The start
// line moves up to slot 2, whose section is now the first of the course and so loses its
// checkpoint.
void LevelInitializer::BuildTutorial() {
  if (possibleSequences.empty()) return;
  GameObject* first = CreateSection(possibleSequences[0], 2);
  CreateSection(possibleSequences[0], 3);
  if (startingLine) startingLine->SetLocalPosition(tutorialStartingLinePosition);
  RemoveCheckpoint(first);
}

void LevelInitializer::BuildBonus() {
  for (int k = 0; k < kSlots; ++k) {
    if (possibleBonusSequences.empty()) {  // fewer than four bonus sections: a regular one
      FillWithRandomSection(k);
      continue;
    }
    const int count = static_cast<int>(possibleBonusSequences.size());
    // The result is used directly as an index, so it has to lie between 0 and count - 1.
    size_t r = static_cast<size_t>(
        DrawnSection(Random::Range(0, count), count, currentLevel, isBonusLevel, k));
    GameObject* section = CreateSection(possibleBonusSequences[r], k);
    if (k == 0) RemoveCheckpoint(section);
    // Taking the used section out keeps it from coming up twice in a course: five sections leave
    // 5, 4, 3 and 2 to choose from for the four slots. With three, the last slot finds the list
    // empty and gets a regular section.
    possibleBonusSequences.erase(possibleBonusSequences.begin() + static_cast<long>(r));
  }
}

bool LevelInitializer::BuildFromLevelFile() {
  const std::string path = LevelFilePath(currentLevel);
  std::optional<std::string> text = Resources::LoadText(path);
  // A level without a file is normal, so nothing is logged and the course is drawn.
  if (!text) return false;
  std::vector<LevelDataProblem> problems;
  std::optional<LevelData> data = ReadLevelData(*text, problems);
  auto where = [&path](const LevelDataProblem& p) {
    return path + ".json:" + std::to_string(p.line) + ": " + p.message;
  };
  if (!data) {
    Log::Error(where(problems.front()) + "; the level is built from random sections");
    return false;
  }
  // The good values still count: a bad one costs its own slot at most.
  std::vector<bool> told(kSlots, false);
  for (const LevelDataProblem& problem : problems) {
    Log::Error(where(problem));
    if (problem.sectionId && problem.slot >= 0) told[static_cast<size_t>(problem.slot)] = true;
  }
  for (int k = 0; k < kSlots; ++k) {
    if (told[static_cast<size_t>(k)])
      StandInSection(k);
    else
      InstantiatePlatformFromResources(data->PlatformId(k), k, data->PlatformShouldBeReversed(k));
  }
  return true;
}

void LevelInitializer::BuildStoredDraw() {
  for (int k = 0; k < kSlots; ++k) {
    int s = SavedKeys::ExistingLevelSlot(k).Get();
    // A stored index may no longer fit the list, for example 12 with ten sections. That slot alone
    // is drawn again, and the new index replaces the old one.
    if (s < 0 || s >= static_cast<int>(possibleSequences.size())) {
      InstantiateRandomSequence(k);
      continue;
    }
    PlaceRegularSection(s, k);
  }
}

void LevelInitializer::InstantiatePlatformFromResources(const std::string& platformId,
                                                        int placingID, bool shouldBeReversed) {
  const std::string name = SectionLibrary::TemplateName(platformId);
  if (!SectionLibrary::IsValidId(platformId) || !TemplateExists(name)) {
    Log::Error(LevelFilePath(currentLevel) + ".json: no section \"" + platformId.substr(0, 64) +
               "\" for slot " + std::to_string(placingID + 1) +
               "; a random section takes its place");
    StandInSection(placingID);
    return;
  }
  GameObject* section = CreateSection(name, placingID);
  if (!section) return;
  // Mirrors each direct child of the section, not the section's own transform.
  if (shouldBeReversed)
    for (Transform* child : section->transform().children())
      Hazard::ReverseObstacle(child->gameObject());
  if (placingID == 0) RemoveCheckpoint(section);
  instantiatedSequences.emplace_back(section);
}

// Stores the drawn index for this slot but not the ExistingLevel flag, which is left to the
// callers. With no regular sections r is -1 and nothing is stored.
void LevelInitializer::InstantiateRandomSequence(int index) {
  int r = FillWithRandomSection(index);
  if (r >= 0 && !isCreativeMode) SavedKeys::ExistingLevelSlot(index).Set(r);
}

void LevelInitializer::StandInSection(int slot) {
  // A stored index is reused if the flag is set and the index fits the list; otherwise a new one
  // is drawn. Creative mode skips this and draws afresh each time.
  if (!isCreativeMode && SavedKeys::ExistingLevel.Get() == 1) {
    int s = SavedKeys::ExistingLevelSlot(slot).Get();
    if (s >= 0 && s < static_cast<int>(possibleSequences.size())) {
      PlaceRegularSection(s, slot);
      return;
    }
  }
  InstantiateRandomSequence(slot);  // stores the draw outside creative mode
  if (isCreativeMode) return;
  SavedKeys::ExistingLevel.Set(1);
  SavedKeys::Save();
}

int LevelInitializer::FillWithRandomSection(int slot) {
  if (possibleSequences.empty()) return -1;
  const int count = static_cast<int>(possibleSequences.size());
  int r = DrawnSection(Random::Range(0, count), count, currentLevel, isBonusLevel, slot);
  PlaceRegularSection(r, slot);
  return r;
}

// The section index is not checked here: callers pass a fresh draw or a stored index they have
// tested against the list.
void LevelInitializer::PlaceRegularSection(int section, int slot) {
  GameObject* placed = CreateSection(possibleSequences[static_cast<size_t>(section)], slot);
  if (slot == 0) RemoveCheckpoint(placed);
  if (placed) instantiatedSequences.emplace_back(placed);
}

// Finds the checkpoint by the child name "Checkpoint", so renaming that child in a section would
// leave its checkpoint active. A null section, or one without such a child, is left as it is.
void LevelInitializer::RemoveCheckpoint(GameObject* platform) {
  if (!platform) return;
  Transform* child = platform->transform().Find("Checkpoint");
  if (!child) return;
  if (auto* checkpoint = child->gameObject().GetComponent<Checkpoint>())
    checkpoint->DeactivateCheckpointElements();
}

// ---- racer spawning ----

void LevelInitializer::InitPlayers() {
  int m = SavedKeys::Model.Get();
  // Reports a skin when it differs from the last one reported, so racing again in the same skin
  // sends no event. The saved number is compared and sent as it is, before the range check below.
  if (m != SavedKeys::LastSkinUsed.Get()) {
    SavedKeys::LastSkinUsed.Set(m);
    SavedKeys::Save();
    Analytics::Get().CustomEvent("skin_used", {{"skin_ID", m}});
  }
  // With one of these lists empty no character is spawned at all, and nobody is named or placed.
  // The draws and remainders below need sizes above zero.
  if (playerModelTemplates.empty() || aiModelTemplates.empty() || watcherModelTemplates.empty())
    return;
  // A saved skin this build does not have (an older or damaged profile) races in the first one.
  if (m < 0 || m >= static_cast<int>(playerModelTemplates.size())) m = 0;
  auto nameTag = [this](size_t id) { return id < nameTexts.size() ? nameTexts[id] : nullptr; };
  // A drawn skin; with fewer than six skins they repeat rather than run out.
  auto drawSkin = [this]() {
    if (!freeSkinIds.empty()) return TakeRandom(freeSkinIds);
    return Random::Range(0, static_cast<int>(aiModelTemplates.size()));
  };

  if (isCreativeMode && !skinDropdowns.empty() && skinDropdowns[0])
    skinDropdowns[0]->SetValueWithoutNotify(m);
  // The player's racer comes first: it must be racer 0, and each AI racer is given its transform.
  // If it fails to spawn, the loop below makes no AI racers either.
  if (GameObject* player = SpawnPlayerRacer(playerModelTemplates[static_cast<size_t>(m)],
                                            nameTag(0), sneakyBonusText, sneakyBonusAnimator)) {
    // Takes the player's skin out of the pool before the other draws, so no AI racer gets it while
    // free skins remain.
    std::erase(freeSkinIds, m);
    characters.push_back(player);
    skinUsedPerPlayer.push_back(m);
  }
  for (size_t k = 1; k < kRacers && !characters.empty(); ++k) {
    int s = drawSkin();
    GameObject* ai =
        SpawnAIRacer(aiModelTemplates[static_cast<size_t>(s) % aiModelTemplates.size()], nameTag(k),
                     &characters[0]->transform());
    // A failed spawn leaves no gap: the next racer takes the next free element in both vectors.
    if (!ai) continue;
    characters.push_back(ai);
    skinUsedPerPlayer.push_back(s % static_cast<int>(aiModelTemplates.size()));
    if (isCreativeMode && k < skinDropdowns.size() && skinDropdowns[k])
      skinDropdowns[k]->SetValueWithoutNotify(s);
  }
  // Ids are given from the final positions, once all racers exist, so an id always matches the
  // index in characters and characterScripts.
  for (size_t j = 0; j < characters.size(); ++j) {
    Character* racer = characters[j]->GetComponent<Character>();
    racer->SetPlayerId(static_cast<int>(j));
    characterScripts.push_back(racer);
  }

  // The watcher draws last from the same pool. With six skins and the player in one of them, the
  // AI racers take four and the last is left for the watcher. The remainder fits the number to a
  // shorter watcher list: 5 with four templates gives 1.
  int w = drawSkin();
  counter =
      Instantiate(watcherModelTemplates[static_cast<size_t>(w) % watcherModelTemplates.size()]);
  if (counter) {
    counter->transform().SetRotation(Quaternion::Euler(0, 180, 0));
    // The watcher is handed the racers here, so characterScripts has to be complete by now.
    if (auto* watcher = counter->GetComponent<CountingCharacter>()) {
      watcher->InitCountingCharacter(wallTransform, frontBlockTransform, watcherBubble,
                                     characterScripts);
    }
    counter->transform().SetPosition(counterPosition);
  }
  SetPlayerNames();
  RandomlyPlacePlayers();
}

void LevelInitializer::SetPlayerNames() {
  std::vector<int> used;
  const int tableSize = static_cast<int>(listPlayerNames.size());
  if (tableSize == 0) return;
  // Starts at 1 because the player's racer gets no name from the table.
  for (size_t k = 1; k < characterScripts.size(); ++k) {
    int r = Random::Range(0, tableSize);
    // Draws again while the name is taken. The size test ends this once every name is in use: with
    // three names, the fourth AI racer accepts a repeat instead of looping forever.
    while (static_cast<int>(used.size()) < tableSize &&
           std::find(used.begin(), used.end(), r) != used.end())
      r = Random::Range(0, tableSize);
    used.push_back(r);
    characterScripts[k]->SetPlayerName(listPlayerNames[static_cast<size_t>(r)]);
    if (isCreativeMode && k - 1 < nameInputfields.size() && nameInputfields[k - 1])
      nameInputfields[k - 1]->SetTextWithoutNotify(listPlayerNames[static_cast<size_t>(r)]);
  }
}

void LevelInitializer::RandomlyPlacePlayers() {
  std::vector<int> places;
  for (int i = 0; i < static_cast<int>(startingPositions.size()); ++i) places.push_back(i);
  size_t c = kRacers;
  if (currentLevel == 1 && places.size() >= 5 && characters.size() >= 5) {
    // The tutorial drops the outer places: of 0 to 4 the three middle ones, 1, 2 and 3, remain.
    // Racers 3 and 4 are switched off but stay in the vectors, so the ids still match.
    places.erase(places.end() - 1);
    places.erase(places.begin());
    characters[3]->SetActive(false);
    characters[4]->SetActive(false);
    c = 3;
  }
  // Goes through the racers in id order, so each place pushed below lands at its racer's id. It
  // stops early when the places run out, leaving the remaining racers where they spawned.
  for (size_t k = 0; k < c && k < characters.size() && !places.empty(); ++k) {
    int place = TakeRandom(places);
    characters[k]->transform().SetPosition(
        startingPositions[static_cast<size_t>(place)]->position());
    placingUsedPerPlayer.push_back(place);
  }
}

}  // namespace sprint
