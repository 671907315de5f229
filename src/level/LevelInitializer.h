#pragma once
// Builds the race when the game scene starts: the course (four section slots filled by the
// tutorial layout, bonus sections, a level file, a new random draw or the stored draw), the level
// colours, and then the race's characters: the player's racer in the saved skin, four AI racers
// and the watcher in distinct skins, the AI racers' names, and random starting places. It hands
// the racers to the race controller and the player's racer to the camera.
//
// In creative mode the race waits instead: the creative panel's controls call the operations
// under "creative mode" to change the level, the racers, their skins, names and places and the
// ground colour, to save and restore that composition, and finally to start the race.
//
// Bad content never stops a race: a level file that does not read logs one line and the course is
// drawn; a bad value, or a section id without a template, logs one line and costs its own slot at
// most, which gets a stored stand-in from the regular sections.
#include <functional>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"
#include "watcher/WatcherBubble.h"

namespace sprint {

class Animator;
class CameraManager;
class Character;
class GameManager;
class Dropdown;
class Image;
class InputField;
class Text;
struct LevelData;

class LevelInitializer : public Behaviour {
 public:
  static constexpr int kSlots = 4;
  static constexpr int kRacers = 5;

  LevelInitializer();

  // ---- level building ----
  int currentLevel = 1;
  Ref<GameManager> gameManager;
  Ref<CameraManager> cameraManager;
  std::vector<MaterialPtr> sandMaterials;
  std::vector<Color> groundColorList;  // its length is the colour cycle
  MaterialPtr hazardMaterial;
  std::vector<Color> hazardColorList;
  MaterialPtr subHazardMaterial;
  std::vector<Color> subHazardColorList;
  std::vector<std::string> possibleSequences;  // template names; element 0 is the tutorial
  std::vector<std::string> possibleBonusSequences;
  std::vector<Transform*> platforms;  // the four slots in course order
  Transform* startingLine = nullptr;
  // Where the start line goes on the tutorial level (local), just before slot 2.
  Vector3 tutorialStartingLinePosition{0, 0, -30};
  bool isCreativeMode = false;  // scene setting: the creative mode runs this scene
  GameObject* creativePanel = nullptr;
  // The creative panel's ground colour picker: it hears the ground colour of every build (and
  // colours the ground with it), and says which colour is chosen when the composition is saved.
  std::function<void(Color)> colorPickerSystemGround;
  std::function<Color()> groundColorOfPicker;
  std::vector<Ref<GameObject>> instantiatedSequences;
  bool isBonusLevel = false;

  // ---- racer spawning ----
  std::vector<std::string> playerModelTemplates;  // index = skin id
  std::vector<std::string> aiModelTemplates;
  std::vector<std::string> watcherModelTemplates;
  std::vector<int> freeSkinIds;
  std::vector<GameObject*> characters;       // index = racer id
  std::vector<Character*> characterScripts;  // index = racer id
  GameObject* counter = nullptr;
  std::vector<GameObject*> nameTexts;  // name tags, index = racer id
  Text* sneakyBonusText = nullptr;
  Animator* sneakyBonusAnimator = nullptr;
  Transform* wallTransform = nullptr;
  Transform* frontBlockTransform = nullptr;
  WatcherBubble watcherBubble;
  std::vector<Transform*> startingPositions;  // index = place number 0-4
  Vector3 counterPosition;
  std::vector<int> placingUsedPerPlayer;  // index = racer id
  std::vector<int> skinUsedPerPlayer;     // the skin each racer wears, index = racer id
  std::vector<std::string> listPlayerNames;

  // ---- creative mode ----
  InputField* levelInputField = nullptr;
  InputField* playerInputField = nullptr;      // number of racers
  int playerAmount = kRacers;                  // racers ids 0 to playerAmount - 1 exist
  std::vector<GameObject*> playerEditors;      // editor row per racer id
  Dropdown* playerPositionDropdown = nullptr;  // starting place of the player's racer
  std::vector<Dropdown*> skinDropdowns;        // index = racer id; option index = skin id
  std::vector<InputField*> nameInputfields;    // AI racer k in element k - 1
  int creativeCurrentLevelDefault = 2;
  int creativeNumberPlayersDefault = kRacers;
  std::vector<int> creativeSkinsDefault;
  std::vector<std::string> creativeNamesDefault;  // AI racer k in element k - 1
  std::vector<int> creativeDefaultPosition;
  Color creativeGroundColorDefault = Color::white();
  // While set (the scene's creation phase), the operations that change racers do nothing.
  bool firstModification = true;
  bool creativeRaceStarted = false;
  // Told why a field's text was corrected (not a number, out of range), for the panel to show;
  // told "" when a field was accepted as typed.
  std::function<void(const std::string&)> onCreativeInputCorrected;

  void Awake() override;  // the scene start
  void Start() override;  // creative mode: restores the saved composition

  void InitLevel();
  void InstantiatePlatformFromResources(const std::string& platformId, int placingID,
                                        bool shouldBeReversed);
  void InstantiateRandomSequence(int index);
  static void RemoveCheckpoint(GameObject* platform);

  void InitPlayers();
  void SetPlayerNames();
  void RandomlyPlacePlayers();

  // Creative panel operations.
  void InitLevelWithInputField();
  void ModifyAmountPlayers();
  void UpdateSkin(int playerId);
  void UpdatePlayerName(int playerId);
  void UpdatePlayerPositionWithDropdown();
  void SaveCreativePreferences();
  void ResetCreativePreferences();
  void PostPonedAwake();  // starts the composed race

  // The palette of a level: the group of three levels, wrapping after `colours` groups; a bonus
  // level takes the colour of the group it closes.
  static int ColorIndex(int level, bool bonusLevel, int colours);

 private:
  void ApplyColours();
  GameObject* CreateSection(const std::string& templateName, int slot);
  void BuildTutorial();
  void BuildBonus();
  bool BuildFromLevelFile();
  void BuildStoredDraw();
  // A random regular section for a slot whose section could not be built (not stored); returns
  // its place in possibleSequences, -1 when there is none.
  int FillWithRandomSection(int slot);
  // The regular section at `section` in possibleSequences, built into `slot` (the first slot's
  // keeps no checkpoint) and kept with the level's sections.
  void PlaceRegularSection(int section, int slot);
  // The regular section that stands in for a level file's slot that cannot be built: drawn at
  // random the first time and stored like a drawn course ("ExistingLevel", "ExistingLevel_" +
  // slot), so every try of the level until it is won runs the same course.
  void StandInSection(int slot);

  void LoadCreativeMode();
  void AddCharacter(int playerId);
  void RemoveCharacter(int playerId);
  void UpdatePlayerPosition(int playerId, int positionId);
  void MoveToPlace(int playerId, int place);
  void TellCorrection(const std::string& why);
};

}  // namespace sprint
