#pragma once
// Builds the race when the game scene starts: the course (four section slots filled by the
// tutorial layout, bonus sections, a level file, a new random draw or the stored draw), the level
// colours, and then the race's characters: the player's racer in the saved skin, four AI racers
// and the watcher in distinct skins, the AI racers' names, and random starting places. It hands
// the racers to the race controller and the player's racer to the camera.
//
// Bad content never stops a race: a level file that does not read, or a section id without a
// template, logs one line and the slot is filled from the regular sections instead.
#include <functional>
#include <string>
#include <vector>

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Vector3.h"
#include "platform/render/Material.h"

namespace sprint {

class Animator;
class CameraManager;
class Character;
class GameManager;
class Image;
class Text;
struct LevelData;

class LevelInitializer : public Behaviour {
 public:
  static constexpr int kSlots = 4;
  static constexpr int kRacers = 5;

  LevelInitializer();

  // ---- level building ----
  int currentLevel = 1;
  GameManager* gameManager = nullptr;
  CameraManager* cameraManager = nullptr;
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
  // The creative panel's ground colour picker hears the ground colour of every build.
  std::function<void(Color)> colorPickerSystemGround;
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
  GameObject* bubble = nullptr;
  Animator* bubbleAnimator = nullptr;
  Image* bubbleImage = nullptr;
  Text* bubbleText = nullptr;
  // The watcher's state shown without colour, and the bubble's font size.
  GameObject* eyeOpenIcon = nullptr;
  GameObject* eyeClosedIcon = nullptr;
  float bubbleFontUnit = 1;
  std::vector<Transform*> startingPositions;  // index = place number 0-4
  Vector3 counterPosition;
  std::vector<int> placingUsedPerPlayer;  // index = racer id
  std::vector<std::string> listPlayerNames;

  void Awake() override;  // the scene start

  void InitLevel();
  void InstantiatePlatformFromResources(const std::string& platformId, int placingID,
                                        bool shouldBeReversed);
  void InstantiateRandomSequence(int index);
  static void RemoveCheckpoint(GameObject* platform);

  void InitPlayers();
  void SetPlayerNames();
  void RandomlyPlacePlayers();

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
  // A random regular section for a slot whose section could not be built (not stored).
  void FillWithRandomSection(int slot);
};

}  // namespace sprint
