/*
 * Drives the skin panel through a small hand-wired menu: buying a skin, the reveal that lands on a
 * locked one, reward videos, choosing a skin and the coin pop-up. A test writes its profile, calls
 * Build(), acts on the panel, the reveal or the menu, then steps frames until the timed parts have
 * run. Results are read from two sides, the saved keys and the live objects, because a prize is
 * saved before the grid shows it. A second fixture puts the store on disk and reads back the copy
 * kept of each save.
 */
#include "menus/SkinPanelManager.h"

#include <gtest/gtest.h>

#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <set>

#include "TestEngine.h"
#include "coins/CoinGenerator.h"
#include "coins/FlyingCoin.h"
#include "language/LanguageScript.h"
#include "menus/ConfirmPanelManager.h"
#include "menus/MainMenuManager.h"
#include "menus/RandomSkinPanel.h"
#include "menus/SkinIcon.h"
#include "notices/TimedNotice.h"
#include "platform/save/PlayerPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Pool.h"
#include "platform/scene/Templates.h"
#include "platform/scene/Transform.h"
#include "platform/services/RecordingPublisherSdk.h"
#include "platform/services/Services.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progress/SavedKeys.h"
#include "racers/MainMenuCharacter.h"

namespace sprint::test {
namespace {

// Skin ids run from 0 to 5 and double as indexes into panel->skinIcons and menu->characters.
constexpr int kSkins = 6;

// A menu with six skins, the skin panel with its buy and video buttons and labels, the reveal
// and the reward pop-up. The profile is written before Build() starts the menu.
class SkinPanelTest : public ::testing::Test {
 protected:
  // The config is a parameter so that a derived fixture can put the store on disk before the
  // engine is made.
  explicit SkinPanelTest(EngineConfig config = QuietConfig()) : engine(std::move(config)) {
    sdk = &Services::Current().SetPublisher(std::make_unique<RecordingPublisherSdk>());
  }

  // Owned skins are marked by the presence of their key, so an id left out of the set is locked.
  // The chosen model is written as given, even when it is not in the set: one test stores a locked
  // one on purpose.
  void Profile(int coins, std::set<int> owned, int model = 0) {
    SavedKeys::Name.Set("Ann");
    SavedKeys::Level.Set(3);
    SavedKeys::Model.Set(model);
    SavedKeys::Coins.Set(coins);
    SavedKeys::SkinUpdate.Set(1);
    for (int id : owned) SavedKeys::Skin(id).Set(1);
    SavedKeys::Save();
  }

  // Wires the objects by hand in the order their references need. The menu's object stays inactive
  // until the end, so the menu wakes with its panels, buttons and labels already in place, and one
  // frame then lets it start.
  void Build() {
    GameObject::Create("LanguageScript")->AddComponent<LanguageScript>();
    GameObject* managerObject = GameObject::Create("Menu");
    managerObject->SetActive(false);
    menu = managerObject->AddComponent<MainMenuManager>();
    for (int i = 0; i < kSkins; ++i) {
      GameObject* model = GameObject::Create("Model" + std::to_string(i));
      auto* character = model->AddComponent<MainMenuCharacter>();
      character->id = i;
      // Each skin gets a small picture of its own, so no icon depends on painted art.
      character->characterSprite = std::make_shared<Texture2D>(2, 2);
      menu->characters.emplace_back(model);
    }
    GameObject* panelObject = GameObject::Create("SkinPanel");
    panel = panelObject->AddComponent<SkinPanelManager>();
    panel->buySkinButton = GameObject::Create("Buy", &panelObject->transform());
    panel->rewardVideoButton = GameObject::Create("Video", &panelObject->transform());
    panel->skinCostText = costText = GameObject::Create("Cost")->AddComponent<Text>();
    panel->rewardVideoRewardText = videoText = GameObject::Create("Reward")->AddComponent<Text>();
    // Attached before the menu wakes, because with every skin owned the event already fires during
    // Build().
    panel->onNoMoreSkinToUnlock.AddListener([this] { ++noMoreSkinCalls; });
    menu->skinPanel = panelObject;
    menu->skinPanelManager = panel;

    GameObject* revealObject = GameObject::Create("Reveal");
    reveal = revealObject->AddComponent<RandomSkinPanel>();
    reveal->image = revealObject->AddComponent<Image>();
    reveal->buttonPanel = GameObject::Create("RevealButtons", &revealObject->transform());
    reveal->skinPanelManager = panel;
    revealObject->SetActive(false);
    // The panel and the reveal point at each other: the panel opens the reveal, and the reveal
    // asks the panel for locked skins and tells it of the prize.
    panel->randomSkinPanel = reveal;

    menu->confirmMenu = GameObject::Create("Confirm");
    menu->confirmMenu->SetActive(false);
    confirm = menu->confirmMenu->AddComponent<ConfirmPanelManager>();
    confirm->coinText = GameObject::Create("Won")->AddComponent<Text>();
    menu->confirmPanelManager = confirm;
    GameObject* notice = GameObject::Create("VideoClosedNotice");
    menu->videoClosedNotice = notice->AddComponent<TimedNotice>();
    notice->SetActive(false);
    managerObject->SetActive(true);
    engine.Step();
  }

  // Adding 0.5 before the cast rounds to the nearest frame at 60 a second, so 1.45 seconds are 87
  // frames and a product just under a whole number loses none.
  void StepSeconds(double seconds) { engine.RunFrames(static_cast<int>(seconds * 60 + 0.5)); }
  // What the reveal shows now, as a skin id.
  int Shown() const { return reveal->displayedSkinIcon ? reveal->displayedSkinIcon->GetId() : -1; }
  // Asks the saved keys and not the panel, whose own count lags behind them while a reveal runs.
  std::set<int> OwnedInStore() const {
    std::set<int> owned;
    for (int i = 0; i < kSkins; ++i)
      if (SavedKeys::Skin(i).Has()) owned.insert(i);
    return owned;
  }

  Engine engine;
  RecordingPublisherSdk* sdk = nullptr;
  MainMenuManager* menu = nullptr;
  SkinPanelManager* panel = nullptr;
  RandomSkinPanel* reveal = nullptr;
  ConfirmPanelManager* confirm = nullptr;
  Text *costText = nullptr, *videoText = nullptr;
  // Counts from the fixture's construction and is not reset, so a test expecting 1 also covers
  // what fired during Build().
  int noMoreSkinCalls = 0;
};

// The first two skins cost 100 each, and every skin owned beyond one adds 500: with 3 owned that
// is 100 + 2 * 500 = 1100. The video pays half the price, here 550. Init is called again on the
// same panel for each case, so the price has to come from the latest list alone.
TEST_F(SkinPanelTest, PriceRisesWithEverySkinOwned) {
  struct Case {
    int owned;
    int price;
    const char* videoReward;
  };
  const Case cases[] = {{0, 100, "+50"},   {1, 100, "+50"},   {2, 600, "+300"},
                        {3, 1100, "+550"}, {4, 1600, "+800"}, {5, 2100, "+1050"}};
  Build();
  for (const Case& c : cases) {
    std::vector<bool> owned(kSkins, false);
    for (int i = 0; i < c.owned; ++i) owned[i] = true;
    panel->Init(std::vector<TexturePtr>(kSkins), owned, 0);
    EXPECT_EQ(panel->GetCurrentSkinPrice(), c.price) << c.owned << " owned";
    EXPECT_EQ(costText->text(), std::to_string(c.price)) << c.owned << " owned";
    EXPECT_EQ(videoText->text(), c.videoReward) << c.owned << " owned";
  }
}

TEST_F(SkinPanelTest, BuyingPaysAtOnceAndTheRevealUnlocksOneLockedSkin) {
  Profile(600, {0, 1});
  Build();
  ASSERT_EQ(panel->GetCurrentSkinPrice(), 600);
  panel->BuyNewSkin();
  // Paid, and the prize saved with it: a quit during the reveal loses neither.
  EXPECT_EQ(menu->coins, 0);
  EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 0);
  EXPECT_EQ(OwnedInStore().size(), 3u);
  EXPECT_FALSE(engine.prefs().hasPendingWrites());
  EXPECT_TRUE(reveal->IsShown());
  EXPECT_FALSE(reveal->buttonPanel->activeSelf());
  EXPECT_FALSE(menu->confirmMenu->activeSelf()) << "spending opens no pop-up";
  // The grid learns of the prize when the reveal lands on it, after five pictures.
  EXPECT_EQ(panel->amountSkinsOwned, 2);
  // Five pictures of 0.3 seconds take 1.5 seconds. 1.45 is just short of the landing, and the 0.1
  // that follows goes past it to 1.55.
  StepSeconds(1.45);
  EXPECT_FALSE(reveal->buttonPanel->activeSelf());
  StepSeconds(0.1);
  EXPECT_TRUE(reveal->buttonPanel->activeSelf());
  int prize = Shown();
  // The prize is random, so the test takes its id from the picture the reveal stopped on and
  // checks that the very same skin was saved.
  EXPECT_EQ(OwnedInStore(), (std::set<int>{0, 1, prize}));
  EXPECT_TRUE(panel->skinIcons[prize]->canBeSelected);
  EXPECT_EQ(panel->amountSkinsOwned, 3);
  EXPECT_EQ(panel->GetCurrentSkinPrice(), 1100);
  EXPECT_EQ(videoText->text(), "+550");
  // The new skin is not chosen until the player says so.
  EXPECT_EQ(PlayerPrefs::GetInt("Model"), 0);
  reveal->UseNewSkin();
  EXPECT_EQ(PlayerPrefs::GetInt("Model"), prize);
  EXPECT_TRUE(panel->skinIcons[prize]->isSelected);
  EXPECT_FALSE(panel->skinIcons[0]->isSelected);
  EXPECT_FALSE(reveal->IsShown());
}

// A store on disk with a copy of it after every save, as the crash test keeps them: what a kill
// at any moment could leave behind.
class SkinPurchaseSaveTest : public SkinPanelTest {
 protected:
  // Config() runs before the base class is built, which is why it and Folder() are static.
  SkinPurchaseSaveTest() : SkinPanelTest(Config()) {}
  ~SkinPurchaseSaveTest() override { std::filesystem::remove_all(Folder()); }
  // The process id keeps test programs running side by side out of each other's folders. Each call
  // gives the same path within one process.
  static std::filesystem::path Folder() {
    return std::filesystem::temp_directory_path() /
           ("sprint-skin-saves-" + std::to_string(::getpid()));
  }
  static EngineConfig Config() {
    // Anything left under the same name goes first, since old copies would be counted as saves of
    // this run. Creating the inner folder makes the outer one too.
    std::filesystem::remove_all(Folder());
    std::filesystem::create_directories(Folder() / "copies");
    EngineConfig config = QuietConfig();
    config.usePrefsFile = true;
    config.dataDir = Folder().string();
    config.prefsCopyFolder = (Folder() / "copies").string();
    return config;
  }
  // Each saved copy so far, oldest first: its coins and how many skins it owns.
  static std::vector<std::pair<int, int>> Saves() {
    std::vector<std::pair<int, int>> saves;
    // Copies are numbered from 1 without gaps, so the first missing number ends the list.
    for (int n = 1;; ++n) {
      std::filesystem::path copy = Folder() / "copies" / ("save-" + std::to_string(n) + ".sqlite3");
      if (!std::filesystem::exists(copy)) return saves;
      sqlite3* db = nullptr;
      EXPECT_EQ(sqlite3_open_v2(copy.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
      auto count = [db](const char* sql) {
        sqlite3_stmt* st = nullptr;
        // Stays -1 when the query fails or finds no row, a value that no expected pair contains.
        int value = -1;
        if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW)
          value = sqlite3_column_int(st, 0);
        // Runs on the failing path too, where the statement is still null and finalizing does
        // nothing. A statement left open would keep sqlite3_close from closing the database.
        sqlite3_finalize(st);
        return value;
      };
      // In LIKE a bare underscore matches any one character, so without the escape every longer
      // key starting with "Skin" would count as an owned skin.
      saves.emplace_back(count("SELECT value FROM prefs WHERE key = 'Coins'"),
                         count("SELECT COUNT(*) FROM prefs WHERE key LIKE 'Skin\\_%' ESCAPE '\\'"));
      sqlite3_close(db);
    }
  }
};

TEST_F(SkinPurchaseSaveTest, ThePaymentAndTheSkinAreSavedInOneTransaction) {
  Profile(700, {0, 1});
  Build();
  // The profile and the menu's start make saves of their own, so the purchase is measured from
  // here.
  const size_t before = Saves().size();
  ASSERT_EQ(Saves().back(), std::make_pair(700, 2));
  panel->BuyNewSkin();
  // Two seconds go past the landing at 1.5, so a further save made when the grid learns of the
  // prize would show up in the count.
  StepSeconds(2);
  // One save more, holding both: never a skin unpaid nor a payment without its skin.
  std::vector<std::pair<int, int>> saves = Saves();
  ASSERT_EQ(saves.size(), before + 1);
  // 700 coins less the price of 600 with two owned, and the third skin.
  EXPECT_EQ(saves.back(), std::make_pair(100, 3));
}

// With two skins owned the price is 600, so 599 is the nearest amount that must be refused.
TEST_F(SkinPanelTest, OneCoinTooFewBuysNothing) {
  Profile(599, {0, 1});
  Build();
  panel->BuyNewSkin();
  StepSeconds(2);
  EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 599);
  EXPECT_EQ(OwnedInStore(), (std::set<int>{0, 1}));
  EXPECT_FALSE(reveal->IsShown());
}

TEST_F(SkinPanelTest, RevealsDrawOnlyLockedSkinsUntilNoneIsLeft) {
  Profile(0, {0, 1, 3});
  Build();
  std::set<int> locked = {2, 4, 5};
  while (!locked.empty()) {
    // Each round is one full reveal that wins one skin, so the three locked ones take three
    // rounds.
    reveal->Activate(true);
    for (int picture = 0; picture < RandomSkinPanel::kPictures; ++picture) {
      // Looks before stepping, so each of the pictures is checked while it is up, the passing ones
      // as well as the prize. With nothing displayed, Shown() gives -1, which is not in the set
      // either.
      EXPECT_TRUE(locked.count(Shown())) << "picture " << picture << " shows skin " << Shown();
      StepSeconds(0.3);
    }
    ASSERT_TRUE(reveal->buttonPanel->activeSelf());
    locked.erase(Shown());
    EXPECT_EQ(panel->unavailableSkins.size(), locked.size());
    reveal->Close();
  }
  EXPECT_EQ(OwnedInStore().size(), static_cast<size_t>(kSkins));
  EXPECT_FALSE(panel->AreThereUnavailableSkinsLeft());
  EXPECT_FALSE(panel->buySkinButton->activeSelf());
  EXPECT_FALSE(panel->rewardVideoButton->activeSelf());
  // Three unlocks but one call: the event belongs to the last skin won, not to each of them.
  EXPECT_EQ(noMoreSkinCalls, 1);
  // A prize asked for with nothing left to win shows no reveal.
  reveal->Activate(true);
  EXPECT_FALSE(reveal->IsShown());
  EXPECT_EQ(panel->GetRandomUnavailableSkinIcon(), nullptr);
}

TEST_F(SkinPanelTest, WithOneLockedSkinEveryPictureShowsIt) {
  Profile(5000, {0, 1, 2, 3, 5});
  Build();
  // Five owned skins make the price 100 + 4 * 500 = 2100, so 5000 coins cover it and 2900 remain.
  // The later press therefore cannot be refused for lack of coins.
  panel->BuyNewSkin();
  for (int picture = 0; picture < RandomSkinPanel::kPictures; ++picture) {
    EXPECT_EQ(Shown(), 4) << "picture " << picture;
    StepSeconds(0.3);
  }
  EXPECT_TRUE(SavedKeys::Skin(4).Has());
  EXPECT_EQ(noMoreSkinCalls, 1);
  EXPECT_FALSE(panel->buySkinButton->activeSelf());
  // Nothing left to buy: the button, pressed anyway, takes no coins.
  int coins = menu->coins;
  panel->BuyNewSkin();
  EXPECT_EQ(menu->coins, coins);
}

TEST_F(SkinPanelTest, EveryOwnedSkinAtStartHidesTheButtonsAndTellsTheGifts) {
  Profile(0, {0, 1, 2, 3, 4, 5});
  Build();
  EXPECT_EQ(noMoreSkinCalls, 1);
  EXPECT_FALSE(panel->buySkinButton->activeSelf());
  StepSeconds(3);  // the video poll stays off
  EXPECT_FALSE(panel->rewardVideoButton->activeSelf());
}

TEST_F(SkinPanelTest, VideoClosedEarlyPaysNothingAndAWatchedOnePaysHalfThePrice) {
  Profile(100, {0, 1});
  Build();
  panel->WatchRewardVideo();
  ASSERT_TRUE(sdk->CompleteRewardedVideo(false));
  EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 100);
  EXPECT_FALSE(menu->confirmMenu->activeSelf());
  // The flag outlives a video closed early and clears only with the payment, as the last check of
  // this test shows.
  EXPECT_TRUE(panel->watchingRewardVideo);
  EXPECT_TRUE(menu->videoClosedNotice->IsShown());
  panel->WatchRewardVideo();
  ASSERT_TRUE(sdk->CompleteRewardedVideo(true));
  // Half of the price of 600 on top of the 100 coins held.
  EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 400);
  EXPECT_FALSE(engine.prefs().hasPendingWrites());
  EXPECT_TRUE(menu->confirmMenu->activeSelf());
  EXPECT_EQ(confirm->coinText->text(), "+300");
  EXPECT_FALSE(panel->watchingRewardVideo);
}

TEST_F(SkinPanelTest, VideoButtonFollowsTheVideosAvailability) {
  Profile(0, {0, 1});
  sdk->rewardedAvailable = false;
  Build();
  menu->OpenSkinMenu(true);
  engine.Step();  // the first look is on the panel's first frame
  EXPECT_FALSE(panel->rewardVideoButton->activeSelf());
  sdk->rewardedAvailable = true;
  // The panel looks again two seconds after its first look: at 1.9 seconds the button is still
  // hidden, at 2.1 it is shown.
  StepSeconds(1.9);
  EXPECT_FALSE(panel->rewardVideoButton->activeSelf());
  StepSeconds(0.2);
  EXPECT_TRUE(panel->rewardVideoButton->activeSelf());
}

TEST_F(SkinPanelTest, OnlyOwnedSkinsCanBeChosenAndALockedStoredModelShowsNoMark) {
  Profile(0, {0, 1, 4}, 3);
  Build();
  menu->OpenSkinMenu(true);
  // The stored model 3 is locked, so no icon carries the mark, yet the panel still keeps icon 3 as
  // its current one.
  for (const Ref<SkinIcon>& icon : panel->skinIcons) EXPECT_FALSE(icon->isSelected);
  EXPECT_EQ(panel->currentlySelectedSkin, panel->skinIcons[3]);
  PointerEventData tap;
  panel->skinIcons[2]->OnPointerClick(tap);  // locked
  EXPECT_EQ(PlayerPrefs::GetInt("Model"), 3);
  panel->skinIcons[4]->OnPointerClick(tap);
  EXPECT_EQ(PlayerPrefs::GetInt("Model"), 4);
  EXPECT_TRUE(panel->skinIcons[4]->isSelected);
  // Choosing another skin has to take the mark off the previous one, so that one icon at most
  // shows it.
  panel->skinIcons[1]->OnPointerClick(tap);
  EXPECT_FALSE(panel->skinIcons[4]->isSelected);
  EXPECT_TRUE(panel->skinIcons[1]->isSelected);
  EXPECT_EQ(PlayerPrefs::GetInt("Model"), 1);
}

// The counter under the racer counts what the arrows walk: the owned skins.
TEST_F(SkinPanelTest, ArrowsBesideTheRacerWalkOwnedSkinsOnly) {
  Profile(0, {0, 1, 4});
  Text* number = GameObject::Create("ModelNumber")->AddComponent<Text>();
  Build();
  // Attached after Build(), which is what makes the menu. The first arrow press fills it.
  menu->modelNumberText = number;
  // Starting from skin 0, the walk skips the locked 2 and 3 and wraps at both ends: right from 4
  // gives 0, and left from 0 gives 4. The label shows the place among owned skins, so model 4
  // reads 3 of 3.
  const struct {
    bool right;
    int model;
    const char* shown;
  } steps[] = {{true, 1, "2 / 3"}, {true, 4, "3 / 3"}, {true, 0, "1 / 3"}, {false, 4, "3 / 3"}};
  for (const auto& step : steps) {
    menu->SwitchOwnedCharacterModel(step.right);
    EXPECT_EQ(menu->characterIndex, step.model);
    EXPECT_EQ(number->text(), step.shown);
  }
  EXPECT_EQ(PlayerPrefs::GetInt("Model"), 4);
  // Skin 2 sorts in before 4, so the racer on show moves from third to fourth place without being
  // switched.
  menu->UnlockSkin(2);  // a new skin counts at once, in its place
  EXPECT_EQ(number->text(), "4 / 4");
  menu->SetCharacterModelWithIndex(5);  // a locked model (a damaged store) has no place
  EXPECT_EQ(number->text(), "- / 4");
}

TEST_F(SkinPanelTest, CoinsWonBurstFromThePopUp) {
  // The pool makes its coins by this name, so the template is registered before the pool exists.
  // Only this test needs either, since Build() gives the pop-up no coin generator.
  engine.templates().Register("FlyingCoin", [](Transform* parent) {
    GameObject* coin = GameObject::Create("FlyingCoin", parent);
    coin->AddComponent<FlyingCoin>();
    return coin;
  });
  GameObject::Create("Pool")->AddComponent<Pool>(
      std::vector<ObjectPoolItem>{{"FlyingCoin", 4, true}});
  Profile(0, {0, 1});
  Build();
  GameObject* burst = GameObject::Create("Burst", &confirm->transform());
  confirm->coinGenerator = burst->AddComponent<CoinGenerator>();
  confirm->skinImageTransform = &GameObject::Create("Picture")->transform();
  // A place away from the origin, so the check on the burst's position shows that it was moved to
  // the picture.
  confirm->skinImageTransform->SetPosition({7, 8, 0});
  menu->AddMoney(50);
  EXPECT_EQ(confirm->coinText->text(), "+50");
  EXPECT_EQ(burst->transform().position(), Vector3(7, 8, 0));
  StepSeconds(0.5);
  // Only active children count, since a coin at rest in the burst is not in flight. Five is one
  // more than the 4 given to the pool's item.
  int flying = 0;
  for (Transform* child : burst->transform().children())
    flying += child->gameObject().activeSelf() ? 1 : 0;
  EXPECT_GE(flying, 5);
}

}  // namespace
}  // namespace sprint::test
