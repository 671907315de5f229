/*
 * Checks what the main menu does with a saved profile when it starts, and what its buttons, keys
 * and panels write back. Most tests save a profile, call Build() to wire up and wake a menu, and
 * then compare the saved keys with what is on screen. The key-value store is the state shared by
 * both sides, so keys meant to affect start-up must be written before Build(). Calls to the
 * publisher are recorded and counted, which shows when promotions appear. Some tests also look at
 * pending writes, to tell a value that was merely set from one that was flushed.
 */
#include "TestNames.h"
#include "menus/MainMenuManager.h"

#include <gtest/gtest.h>

#include "TestEngine.h"
#include "coins/CoinPanel.h"
#include "language/LanguageScript.h"
#include "menus/ConfirmPanelManager.h"
#include "menus/SkinPanelManager.h"
#include "platform/events/EventManager.h"
#include "platform/input/InputSystem.h"
#include "platform/save/PlayerPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/RecordingPublisherSdk.h"
#include "platform/services/Services.h"
#include "platform/ui/UiBuilder.h"
#include "progress/SavedKeys.h"
#include "racers/MainMenuCharacter.h"

namespace sprint::test {
namespace {

// The valid model ids are 0 to 3.
constexpr int kModels = 4;

// A menu with four models, the level slider, the coin counter, the three side panels with their
// badges and the reward pop-up: what the start-up steps touch. The profile is written before
// Build() wakes the menu.
class MainMenuTest : public ::testing::Test {
 protected:
  MainMenuTest() : engine(QuietConfig()) {
    // The services take ownership of the recorder, and sdk is just a pointer for reading its
    // counts.
    sdk = &Services::Current().SetPublisher(std::make_unique<RecordingPublisherSdk>());
  }

  void Build() {
    GameObject::Create("LanguageScript")->AddComponent<LanguageScript>();
    GameObject::Create("EventManager")->AddComponent<EventManager>();
    GameObject* managerObject = GameObject::Create("Menu");
    // Kept inactive while its references are filled in. An active menu would wake before its
    // labels and panels were set.
    managerObject->SetActive(false);
    menu = managerObject->AddComponent<MainMenuManager>();
    for (int i = 0; i < kModels; ++i) {
      GameObject* model = GameObject::Create("Model" + std::to_string(i));
      model->AddComponent<MainMenuCharacter>()->id = i;
      menu->characters.emplace_back(model);
    }
    GameObject* canvas = ui::MakeCanvas("Canvas");
    menu->levelProgressionSliderMonet = slider = ui::MakeSlider(canvas, ui::Anchors::Fill());
    // Differs from most expected slider values, so those rows show that the menu moved the slider.
    slider->SetValueWithoutNotify(0.1f);  // the scene's value
    menu->currentGlobalLevelTextMonet = current = ui::Label(canvas, "", 40);
    menu->nextGlobalLevelTextMonet = next = ui::Label(canvas, "", 40);
    for (int stop = 0; stop < 3; ++stop) menu->levelStopTexts.push_back(ui::Label(canvas, "", 30));
    Text* gold = ui::Label(canvas, "", 40);
    coins = gold->gameObject().AddComponent<CoinPanel>();
    coins->goldText = gold;
    menu->coinManager = coins;
    menu->nameField = nameField = ui::MakeInputField(canvas, "", ui::Anchors::Fill());
    auto object = [&](const char* name) { return GameObject::Create(name, &canvas->transform()); };
    menu->skinPanel = object("SkinPanel");
    skinPanel = menu->skinPanel->AddComponent<SkinPanelManager>();
    menu->skinPanelManager = skinPanel;
    menu->dailyPanel = object("DailyPanel");
    menu->wheelPanel = object("WheelPanel");
    menu->dailyButton = object("DailyButton");
    menu->wheelButton = object("WheelButton");
    menu->notificationSkins = object("SkinBadge");
    menu->notificationDaily = object("DailyBadge");
    menu->notificationWheel = object("WheelBadge");
    menu->confirmMenu = object("ConfirmMenu");
    // Starts closed, so a test can tell whether AddMoney opened it.
    menu->confirmMenu->SetActive(false);
    auto* confirm = menu->confirmMenu->AddComponent<ConfirmPanelManager>();
    confirm->coinText = confirmText = ui::Label(canvas, "", 40);
    menu->confirmPanelManager = confirm;
    // Wakes the menu now that everything is connected; the step after it lets the first frame run.
    managerObject->SetActive(true);
    engine.Step();
  }

  // Returns -1 when no model is active, and fails the running test if two are.
  int ShownModel() const {
    int shown = -1;
    for (int i = 0; i < kModels; ++i)
      if (menu->characters[i]->activeSelf()) {
        EXPECT_EQ(shown, -1) << "two models shown";
        shown = i;
      }
    return shown;
  }

  // Screen shake is saved as 0 because a new profile gets 1, so a test can tell a loaded setting
  // from a default. SkinUpdate must be present, or start-up would put the model back to 0. Skins
  // are not written here: the menu itself grants the first two.
  static void SaveProfile(int level, int model, int coinAmount) {
    SavedKeys::Name.Set("Ann");
    SavedKeys::Level.Set(level);
    SavedKeys::Model.Set(model);
    SavedKeys::Coins.Set(coinAmount);
    SavedKeys::ScreenShake.Set(0);
    SavedKeys::SkinUpdate.Set(1);
  }

  Engine engine;
  RecordingPublisherSdk* sdk = nullptr;
  MainMenuManager* menu = nullptr;
  Slider* slider = nullptr;
  Text *current = nullptr, *next = nullptr, *confirmText = nullptr;
  CoinPanel* coins = nullptr;
  InputField* nameField = nullptr;
  SkinPanelManager* skinPanel = nullptr;
};

TEST_F(MainMenuTest, FirstStartWritesTheProfileAndOwnsTheFirstTwoSkins) {
  Build();
  EXPECT_EQ(PlayerPrefs::GetString("Name"), "Player");
  for (auto [key, value] : std::vector<std::pair<const char*, int>>{{"Level", 1},
                                                                    {"Model", 0},
                                                                    {"ScreenShake", 1},
                                                                    {"Coins", 0},
                                                                    {"Skin_0", 1},
                                                                    {"Skin_1", 1},
                                                                    {"SkinUpdate", 1}}) {
    EXPECT_TRUE(PlayerPrefs::HasKey(key)) << key;
    // The fallback of -1 matches none of the expected values, so a missing key cannot pass as a
    // saved 0.
    EXPECT_EQ(PlayerPrefs::GetInt(key, -1), value) << key;
  }
  EXPECT_FALSE(PlayerPrefs::HasKey("Skin_2"));
  // The new profile must already be flushed, not just set, when start-up ends.
  EXPECT_FALSE(engine.prefs().hasPendingWrites());
  EXPECT_EQ(ShownModel(), 0);
  EXPECT_EQ(nameField->text(), "Player");
  // A new profile is at level 1, below the level at which the gift and the wheel appear.
  EXPECT_FALSE(menu->dailyButton->activeSelf());
  EXPECT_FALSE(menu->wheelPanel->activeSelf());
  EXPECT_FALSE(menu->skinPanel->activeSelf());
  EXPECT_EQ(sdk->Count("ShowCrossPromo"), 1u);
  EXPECT_EQ(sdk->Count("ShowBanner"), 1u);
}

// A name row that cannot be read (binary data, NULL, a number kind) is skipped by the store, so
// the name is absent: that costs only the name; coins, level, model and settings stay as saved.
TEST_F(MainMenuTest, AnUnusableNameFallsBackAloneAndTheRestOfTheProfileStays) {
  SaveProfile(50, 2, 5000);
  // Leaves the profile as the store presents it when the name row is skipped: every other key is
  // there.
  PlayerPrefs::DeleteKey("Name");
  Build();
  EXPECT_EQ(menu->currentLevel, 50);
  EXPECT_EQ(SavedKeys::Level.Get(), 50);
  EXPECT_EQ(menu->coins, 5000);
  EXPECT_EQ(SavedKeys::Coins.Get(), 5000);
  EXPECT_EQ(ShownModel(), 2);
  EXPECT_FALSE(menu->IsUsingScreenShake());
  EXPECT_EQ(nameField->text(), "Player");
  EXPECT_EQ(PlayerPrefs::GetString("Name"), "Player");
}

// The daily gift, the wheel and the skin videos pay through AddMoney: at the bound it saturates.
TEST_F(MainMenuTest, MoneySaturatesAtTheBalancesBound) {
  // The saved amount is already the largest int, so simply adding 100 to it would overflow.
  SaveProfile(5, 0, std::numeric_limits<int>::max());
  Build();
  menu->AddMoney(100);
  EXPECT_EQ(PlayerPrefs::GetInt("Coins"), SavedKeys::kMaxCoins);
  EXPECT_EQ(coins->realCurrentMoney, SavedKeys::kMaxCoins);
}

TEST_F(MainMenuTest, SavedProfileLoadsAndAMissingFreeSkinComesBack) {
  SaveProfile(5, 2, 340);
  // SaveProfile writes no skins, so only skin 1 is owned here and start-up has to restore skin 0.
  SavedKeys::Skin(1).Set(1);  // skin 0 deleted by hand
  Build();
  EXPECT_EQ(menu->playerName, "Ann");
  EXPECT_EQ(nameField->text(), "Ann");
  EXPECT_EQ(menu->currentLevel, 5);
  EXPECT_EQ(menu->coins, 340);
  EXPECT_EQ(coins->realCurrentMoney, 340);
  EXPECT_FALSE(menu->IsUsingScreenShake());
  EXPECT_EQ(ShownModel(), 2);
  EXPECT_TRUE(SavedKeys::Skin(0).Has());
  // Level 3 and above: the daily gift and the wheel are there, looking closed.
  EXPECT_TRUE(menu->dailyButton->activeSelf());
  EXPECT_TRUE(menu->wheelPanel->activeSelf());
  // A closed panel may stay active at scale zero, so activeSelf alone does not tell whether it is
  // open.
  EXPECT_EQ(menu->wheelPanel->transform().localScale(), Vector3::zero());
}

TEST_F(MainMenuTest, ModelBeyondTheListShowsTheFirstWithoutRewritingIt) {
  // Ids end at 3, so 9 has no model. The menu shows model 0 instead but keeps the saved 9.
  SaveProfile(1, 9, 0);
  Build();
  EXPECT_EQ(ShownModel(), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("Model"), 9);
}

TEST_F(MainMenuTest, SkinUpdateSelectsModelZeroOnce) {
  SaveProfile(1, 3, 0);
  // Without this key the menu selects model 0 and then writes the key, so later starts leave the
  // player's choice alone.
  PlayerPrefs::DeleteKey("SkinUpdate");
  Build();
  EXPECT_EQ(ShownModel(), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("Model"), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("SkinUpdate"), 1);
}

// The controls that switch the racer (the arrows beside it, and Left/Right on the start screen)
// walk the owned skins, wrapping at both ends, and save each choice; in a panel the keys move the
// keyboard's focus instead.
TEST_F(MainMenuTest, LeftAndRightWalkTheOwnedModelsWrappingAndSaved) {
  // Added before Build(), so the input system is there from the menu's first frame.
  InputSystem& input = engine.AddSystem(std::make_unique<InputSystem>());
  SaveProfile(3, 0, 0);
  SavedKeys::Skin(3).Set(1);  // with the two free skins: 0, 1 and 3 owned, 2 locked
  Build();
  // Key down and key up each get a step of their own, so every call counts as a new press.
  auto press = [&](KeyCode key) {
    input.Feed(InputEvent::Key(InputEvent::Type::KeyDown, key));
    engine.Step();
    input.Feed(InputEvent::Key(InputEvent::Type::KeyUp, key));
    engine.Step();
  };
  struct Case {
    KeyCode key;
    int to;
  };
  // From 0, Left wraps to 3, the last owned. Right wraps back to 0, then goes to 1, and then skips
  // the locked 2 to reach 3. Left skips 2 again and ends on 1.
  for (Case c :
       {Case{KeyCode::LeftArrow, 3}, Case{KeyCode::RightArrow, 0}, Case{KeyCode::RightArrow, 1},
        Case{KeyCode::RightArrow, 3}, Case{KeyCode::LeftArrow, 1}}) {
    press(c.key);
    EXPECT_EQ(ShownModel(), c.to);
    EXPECT_EQ(PlayerPrefs::GetInt("Model"), c.to);
    EXPECT_FALSE(engine.prefs().hasPendingWrites());
  }
  // With the panel open the arrow no longer changes the racer, so the model stays at 1 where the
  // walk ended.
  menu->OpenSkinMenu(true);
  press(KeyCode::RightArrow);
  EXPECT_EQ(ShownModel(), 1);
}

TEST_F(MainMenuTest, AddMoneyWritesAndCountsAndOnlyGainsOpenThePopUp) {
  SaveProfile(1, 0, 1000);
  Build();
  // A loss is written and counted (1000 - 600 = 400) without a pop-up. The gain of 50 opens it and
  // shows the amount gained, not the new balance.
  menu->AddMoney(-600);
  EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 400);
  EXPECT_EQ(coins->realCurrentMoney, 400);
  EXPECT_FALSE(menu->confirmMenu->activeSelf());
  menu->AddMoney(50);
  EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 450);
  EXPECT_FALSE(engine.prefs().hasPendingWrites());
  EXPECT_TRUE(menu->confirmMenu->activeSelf());
  EXPECT_EQ(confirmText->text(), "+50");
}

TEST_F(MainMenuTest, UnlockSkinWritesWithoutFlushingAndLetsTheBadgeShowAgain) {
  Build();
  SavedKeys::SkinNotificationCleared.Set(0);
  // Flushes everything set so far, so the pending write checked at the end can come only from
  // UnlockSkin.
  SavedKeys::Save();
  // Unlocking deletes the cleared flag but does not save, so whoever calls it has to flush
  // afterwards.
  menu->UnlockSkin(3);
  EXPECT_EQ(PlayerPrefs::GetInt("Skin_3"), 1);
  EXPECT_FALSE(PlayerPrefs::HasKey("SkinNotificationCleared"));
  EXPECT_TRUE(engine.prefs().hasPendingWrites());
}

// A saved level, whether its bonus level is pending, and the labels and slider value the menu
// should then show.
struct SliderCase {
  int level;
  bool bonus;
  const char *current, *next;
  float value;
};

class MainMenuSliderTest : public MainMenuTest, public ::testing::WithParamInterface<SliderCase> {};

TEST_P(MainMenuSliderTest, GroupLabelsAndProgress) {
  SliderCase c = GetParam();
  SaveProfile(c.level, 0, 0);
  // Written only for bonus rows, so in the others the key is absent rather than 0.
  if (c.bonus) SavedKeys::BonusLevel.Set(1);
  Build();
  EXPECT_EQ(current->text(), c.current);
  EXPECT_EQ(next->text(), c.next);
  // The middle stop is the last normal level of the group: for the group starting at 4 it reads 6.
  EXPECT_EQ(menu->levelStopTexts[1]->text(), std::to_string(std::stoi(c.current) + 2));
  EXPECT_EQ(menu->levelStopTexts[2]->text(), "\xE2\x98\x85");  // the bonus level
  EXPECT_FLOAT_EQ(slider->value(), c.value);
}

// Levels come in groups of three: 4, 5 and 6 show "4" and "7" with the slider at 0.1, 0.25 and
// 0.5. A pending bonus level still belongs to the group just finished, so level 4 with a bonus
// shows "1" and "4" at 0.75.
INSTANTIATE_TEST_SUITE_P(
    Levels, MainMenuSliderTest,
    ::testing::Values(SliderCase{1, false, "1", "4", 0.1f}, SliderCase{2, false, "1", "4", 0.25f},
                      SliderCase{3, false, "1", "4", 0.5f}, SliderCase{4, false, "4", "7", 0.1f},
                      SliderCase{5, false, "4", "7", 0.25f}, SliderCase{6, false, "4", "7", 0.5f},
                      SliderCase{7, false, "7", "10", 0.1f}, SliderCase{4, true, "1", "4", 0.75f},
                      SliderCase{7, true, "4", "7", 0.75f}),
    [](const auto& row) {
      const auto& c = row.param;
      // Test names within a suite must be unique, so the bonus suffix separates the two rows for
      // level 4, and likewise for level 7.
      return test::CaseName("level", c.level, c.bonus ? "bonus" : "");
    });

TEST_F(MainMenuTest, RequestedSkinPanelOpensOnArrivalAndTheRequestIsDeleted) {
  // The request works once: start-up opens the panel and deletes the key, so the next start does
  // not open it again.
  SavedKeys::ShouldOpenSkinMenu.Set(1);
  Build();
  EXPECT_TRUE(menu->skinMenuOpened);
  EXPECT_TRUE(menu->skinPanel->activeSelf());
  EXPECT_FALSE(SavedKeys::ShouldOpenSkinMenu.Has());
  EXPECT_EQ(sdk->Count("ShowCrossPromo"), 0u);  // a side panel is open
}

TEST_F(MainMenuTest, SkinBadgeShowsWhenAffordableAndOpeningThePanelClearsItForGood) {
  SaveProfile(1, 0, 600);  // two skins owned: the next costs 600
  Build();
  EXPECT_EQ(skinPanel->GetCurrentSkinPrice(), 600);
  EXPECT_TRUE(menu->notificationSkins->activeSelf());
  menu->OpenSkinMenu(true);
  EXPECT_FALSE(menu->notificationSkins->activeSelf());
  EXPECT_TRUE(SavedKeys::SkinNotificationCleared.Has());
  // The balance rises to 1600, well above the price, but the cleared flag keeps the badge away.
  // UnlockSkin is what deletes that flag.
  menu->AddMoney(1000);
  EXPECT_FALSE(menu->notificationSkins->activeSelf());
}

TEST_F(MainMenuTest, CrossPromotionComesBackOnlyWhenTheLastSidePanelCloses) {
  SaveProfile(3, 0, 0);
  Build();
  menu->OpenDailyMenu(true);
  menu->OpenWheelMenu(true);
  // Counted after both panels are open, because start-up may already have shown the promotion.
  // Only the change from here on matters.
  size_t shown = sdk->Count("ShowCrossPromo");
  menu->OpenDailyMenu(false);
  EXPECT_EQ(sdk->Count("ShowCrossPromo"), shown);
  EXPECT_EQ(menu->dailyPanel->transform().localScale(), Vector3::zero());
  menu->OpenWheelMenu(false);
  EXPECT_EQ(sdk->Count("ShowCrossPromo"), shown + 1);
}

TEST_F(MainMenuTest, EscapeClosesThePanelOnTop) {
  SaveProfile(3, 0, 0);
  Build();
  // The wheel is opened second and so closes first. Once nothing is open, CloseTopPanel returns
  // false, which tells the caller that it had nothing to close.
  menu->OpenSkinMenu(true);
  menu->OpenWheelMenu(true);
  EXPECT_TRUE(menu->CloseTopPanel());
  EXPECT_FALSE(menu->wheelMenuOpened);
  EXPECT_TRUE(menu->skinMenuOpened);
  EXPECT_TRUE(menu->CloseTopPanel());
  EXPECT_FALSE(menu->skinMenuOpened);
  EXPECT_FALSE(menu->CloseTopPanel());
}

TEST_F(MainMenuTest, NameEditIsCleanedAndNeverStoredEmpty) {
  Build();
  struct Case {
    std::string typed, stored;
  };
  // Outer spaces are trimmed, control characters are dropped, and a name with nothing left becomes
  // "Player". The limit is 16 characters, not bytes: the alphabet is cut after P, and the Japanese
  // name keeps 16 characters although they take 48 bytes in UTF-8.
  for (const Case& c :
       {Case{"  Zoë  ", "Zoë"}, Case{"", "Player"}, Case{"   ", "Player"}, Case{"a\tb\nc", "abc"},
        Case{"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "ABCDEFGHIJKLMNOP"},
        Case{"日本語の長い名前をここに入れてみました", "日本語の長い名前をここに入れてみ"}}) {
    // Sets the text without raising the field's own change event, so the handler runs just once,
    // through the direct call below.
    nameField->SetTextWithoutNotify(c.typed);
    menu->OnPlayerNameUpdate(*nameField);
    EXPECT_EQ(PlayerPrefs::GetString("Name"), c.stored) << c.typed;
    EXPECT_EQ(nameField->text(), c.stored);
  }
}

TEST_F(MainMenuTest, StartButtonsLoadTheGameAndTheCreativeScenes) {
  std::vector<std::string> built;
  SceneManager& scenes = engine.scenes();
  // Each scene's builder records only its name, so the list shows which scenes were loaded and in
  // what order.
  scenes.AddToBuild("MenuScene", [&] { built.push_back("MenuScene"); });
  scenes.AddToBuild("GameScene", [&] { built.push_back("GameScene"); });
  scenes.AddToBuild("CreativeScene", [&] { built.push_back("CreativeScene"); });
  Build();
  menu->OnStartButtonClicked();
  // The click only requests the scene, and the builder is expected to have run by the end of this
  // step.
  engine.Step();
  EXPECT_EQ(built, std::vector<std::string>{"GameScene"});
  // Clears the current menu, so the second Build() starts with none registered.
  SetCurrentInstance<MainMenuManager>(nullptr);
  Build();
  menu->OnSecondStartButtonClicked();
  engine.Step();
  // The list still holds the scene from the first click, so only the last entry is compared.
  EXPECT_EQ(built.back(), "CreativeScene");
}

}  // namespace
}  // namespace sprint::test
