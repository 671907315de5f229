/*
 * Builds every part of the end screen once and hands the pieces to the GameManager, which keeps
 * pointers to them and is called by the buttons. Several parts share a place on purpose: victory
 * and defeat titles, podium and medal, the two video buttons, Next and Retry. They are
 * alternatives, so the manager has to choose which of each to show. The builders run in a fixed
 * order, as the coin counter is joined at the end to the shower made with the coin panel. Button
 * callbacks hold the manager by reference, so it must outlive the screen.
 */
#include "content/game/EndScreen.h"

#include <string>

#include "coins/CoinGenerator.h"
#include "coins/CoinPanel.h"
#include "content/coins/CoinContent.h"
#include "content/game/HudStyle.h"
#include "content/game/LocalisedLabel.h"
#include "content/menu/MenuLanguage.h"
#include "menus/RewardTable.h"
#include "notices/TextAnimation.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/UiBuilder.h"
#include "race/GameManager.h"

namespace sprint {

namespace {

using ui::Anchors;
namespace Palette = ui::Palette;

constexpr int kNewSkinText = 35;
constexpr int kSpinText = 29;

constexpr Color kBackdropTop{0.05f, 0.09f, 0.26f, 0.9f};
constexpr Color kBackdropBottom{0.09f, 0.2f, 0.47f, 0.94f};
constexpr Color kGold = Color::Hex(0xFFC83D);
constexpr Color kSilver = Color::Hex(0xCFD8DC);
constexpr Color kBronze = Color::Hex(0xE3A06B);
constexpr Color kVideo = Color::Hex(0x8E5CFF);

// Positions are from the screen's centre, in units of the 1080 x 1920 layout.
constexpr float kTitleY = 750;
constexpr float kRankY = 540;
// The medal lies over the podium's area, as a group sees one or the other.
constexpr float kMedalY = 500;
constexpr float kCoinWonY = 250;    // the rank panel's group moves it here too
constexpr float kCoinLinesY = 115;  // what the coins were paid for, a line each under the panel
// Both video buttons are centred here. At 160 high they cover -130 to 30, clear of the coin lines
// above, which end at 58, and of the level bar below, which starts at -155.
constexpr float kTripleY = -50;
constexpr float kLevelBarY = -250;
constexpr float kEndButtonY = -430;
constexpr float kSkipY = -610;

// The end screen covers the scene: the racers' name tags and the big word of the finish go.
class EndScreenCover : public Behaviour {
 public:
  Ref<GameObject> finishWord;
  void OnEnable() override {
    // Nothing is hidden while the race still runs, so enabling the screen early leaves the name
    // tags alone. It follows that gameIsOver has to be set before the screen is shown; set
    // afterwards, the tags would stay until the next enabling.
    if (!GameManager::Instance() || !GameManager::Instance()->gameIsOver) return;
    for (Canvas* canvas : FindObjectsOfType<Canvas>())
      if (canvas->renderMode == Canvas::RenderMode::WorldSpace)
        canvas->gameObject().SetActive(false);
    if (finishWord) finishWord->SetActive(false);
  }
};

Image* Disc(GameObject* parent, const Anchors& anchors, Color colour, Color bottom) {
  // The corner radius is half the height, so equal sides give a circle: 104 by 104 gets a radius
  // of 52.
  Image* disc = ui::Panel(parent, anchors, colour, anchors.size.y / 2);
  disc->gradient = true;
  disc->gradientBottom = bottom;
  return disc;
}

// Every button clicks before it acts.
std::function<void()> Pushed(GameManager& gm, std::function<void()> action) {
  // The action is moved into the returned function, which then owns it, while the manager is held
  // only by reference.
  return [&gm, action = std::move(action)] {
    gm.OnButtonPushed();
    action();
  };
}

Color Darker(Color c, float f) {
  return {c.r * f, c.g * f, c.b * f, c.a};
}

// One place of the podium: the racer's name on a pill, the block with the place under it.
GameObject* PodiumSlot(GameObject* panel, int place, float x, float height, Color colour,
                       GameManager& gm) {
  // All blocks stand on this line, whatever their height. For first place, 170 high, the pill is
  // centred at -110 + 170 + 52 = 112 and its lower edge is at 80; the block hangs 20 below that,
  // from 60 down to -110.
  constexpr float kBase = -110;
  Image* pill =
      ui::Panel(panel, Anchors::Centre({240, 64}, {x, kBase + height + 52}), gm.rankRowColor, 32);
  pill->gameObject().SetName("RankSlot" + std::to_string(place));
  Text* name = ui::Label(pill, "", 40, Anchors::Fill(10), Palette::Ink, true);
  name->bestFit = true;
  name->wrap = false;
  // The block is a child of the pill, so showing or hiding the returned object takes the whole
  // place with it.
  Image* block =
      ui::Panel(pill, Anchors::At({0.5f, 0}, {230, height}, {0, -20 - height / 2}), colour, 18);
  block->gradient = true;
  block->gradientBottom = Darker(colour, 0.78f);
  // Only a block higher than 150 has room for the large figure: first place at 170 gets 110, while
  // the blocks of 125 and 90 get 84.
  Headline(&block->gameObject(), std::to_string(place), height > 150 ? 110 : 84,
           Anchors::At({0.5f, 1}, {200, 110}, {0, -60}));
  gm.rankPlayerNameTexts.push_back(name);
  return &pill->gameObject();
}

// Fourth and fifth place under the podium.
GameObject* RowSlot(GameObject* panel, int place, float x, GameManager& gm) {
  // These pills reach from -187 to -123, just under the podium's base at -110.
  Image* pill = ui::Panel(panel, Anchors::Centre({330, 64}, {x, -155}), gm.rankRowColor, 32);
  pill->gameObject().SetName("RankSlot" + std::to_string(place));
  Text* number = ui::Label(pill, std::to_string(place), 40,
                           Anchors::At({0, 0.5f}, {60, 60}, {40, 0}), Palette::Primary, true);
  number->wrap = false;
  Text* name = ui::Label(pill, "", 38, Anchors::Fill(), Palette::Ink, true);
  name->alignment = TextAnchor::MiddleLeft;
  name->bestFit = true;
  name->wrap = false;
  // The place number takes 10 to 70 from the left, so the name starts at 80 and stops 20 short of
  // the right edge.
  RectOf(name)->SetOffsets({80, 0}, {-20, 0});
  gm.rankPlayerNameTexts.push_back(name);
  return &pill->gameObject();
}

void BuildRanking(GameObject* screen, GameManager& gm) {
  GameObject* panel = ui::Object("RankPanel", screen, Anchors::Centre({900, 420}, {0, kRankY}));
  gm.rankPanel = panel;
  // Each slot function also appends its name text to rankPlayerNameTexts. A braced list is
  // evaluated from left to right, so panels and names end up in the same order, first place at
  // index 0. Moving these calls into ordinary function arguments would lose that guarantee. The
  // names are appended and the panels assigned, so a second build would put the two lists out of
  // step.
  gm.rankPlayerPanels = {PodiumSlot(panel, 1, 0, 170, kGold, gm),
                         PodiumSlot(panel, 2, -255, 125, kSilver, gm),
                         PodiumSlot(panel, 3, 255, 90, kBronze, gm), RowSlot(panel, 4, -180, gm),
                         RowSlot(panel, 5, 180, gm)};

  // The other groups see their place alone, in a medal.
  Image* medal = Disc(screen, Anchors::Centre({290, 290}, {0, kMedalY}), Palette::Primary,
                      Color::Hex(0x1565C0));
  medal->gameObject().SetName("RankText");
  // The text is added to the disc's own object, so hiding the object of rankText hides the medal
  // with it.
  Text* place = medal->gameObject().AddComponent<Text>();
  place->fontSize = 130;
  place->fontStyle = Font::Style::Bold;
  place->color = Color::white();
  place->outlineWidth = 8;
  place->outlineColor = kInkOutline;
  place->wrap = false;
  place->SetText("#1");
  gm.rankText = place;
}

void BuildCoinsWon(GameObject* screen, GameManager& gm) {
  Image* panel =
      ui::Panel(screen, Anchors::Centre({460, 150}, {0, kCoinWonY}), Color(1, 1, 1, 0.14f), 75);
  panel->gameObject().SetName("CoinWonPanel");
  panel->raycastTarget = false;
  GameObject* icon = CoinIcon(&panel->gameObject(), Anchors::At({0, 0.5f}, {124, 124}, {90, 0}));
  Text* amount = Headline(&panel->gameObject(), "0", 110, Anchors::Fill(), kGold);
  amount->gameObject().SetName("CoinWonText");
  amount->alignment = TextAnchor::MiddleLeft;
  // The coin covers 28 to 152 from the left, and the amount starts after it at 175.
  RectOf(amount)->SetOffsets({175, 0}, {-30, 0});
  gm.coinWonPanel = &panel->gameObject();
  gm.coinWonPanelText = amount;
  // The lines shown stack from the top, one under the other.
  GameObject* lines =
      ui::Object("CoinLines", screen, Anchors::Centre({760, 114}, {0, kCoinLinesY}));
  // One column with cells 36 high and 2 between them: three lines need 3 * 36 + 2 * 2 = 112 and
  // fit the 114 high group. A fourth would run out of it, towards the video button.
  auto* stack = lines->AddComponent<GridLayoutGroup>();
  stack->cellSize = {760, 36};
  stack->spacing = {0, 2};
  stack->constraintCount = 1;
  auto line = [lines](const char* name) {
    Text* text = Headline(lines, "", 34, Anchors::Centre({760, 36}), Color::white());
    text->gameObject().SetName(name);
    text->bestFit = true;
    // Each line starts hidden and empty, so one that is never switched on takes no part in the
    // screen.
    text->gameObject().SetActive(false);
    return text;
  };
  gm.coinsTakenText = line("CoinsTakenText");
  gm.placeBonusText = line("PlaceBonusText");
  gm.welcomeBonusText = line("WelcomeBonusText");
  // The bonus is read from the reward table while the screen is built, so the manager has the
  // amount before any result is shown.
  gm.welcomeBonus = RewardTable::Load().welcomeBonus;

  // The shower starts on the coin and flies to the counter.
  GameObject* shower = ui::Object("CoinGenerator", icon, Anchors::Fill());
  auto* generator = shower->AddComponent<CoinGenerator>();
  generator->spread = 55;
  gm.coinGenerator = generator;
}

// A video offer: a play sign, then what it gives.
Button* VideoButton(GameObject* screen, const char* name, std::function<void()> onClick) {
  Button* button = ui::MakeButton(screen, "", std::move(onClick),
                                  Anchors::Centre({620, 160}, {0, kTripleY}), kVideo);
  button->gameObject().SetName(name);
  Image* play = Disc(&button->gameObject(), Anchors::At({0, 0.5f}, {104, 104}, {150, 0}),
                     Color::white(), Palette::Field);
  play->raycastTarget = false;
  play->shadow = false;
  ui::Label(play, "\xE2\x96\xB6", 50, Anchors::Fill(), kVideo, true)->wrap = false;
  CoinIcon(&button->gameObject(), Anchors::At({0, 0.5f}, {88, 88}, {290, 0}));
  // The play sign holds a Text too. The button's own word was made before it, and this search
  // counts on meeting the word first; a text placed ahead of it would receive the x3 instead.
  Text* word = button->GetComponentInChildren<Text>();
  word->SetText("x3");
  word->fontSize = 84;
  // Play sign and coin cover 98 to 202 and 246 to 334, so the word begins at 352.
  RectOf(word)->SetOffsets({352, 10}, {-40, -10});
  word->alignment = TextAnchor::MiddleLeft;
  return button;
}

void BuildLevelBar(GameObject* screen, GameManager& gm) {
  GameObject* bar =
      ui::Object("LevelProgressBar", screen, Anchors::Centre({640, 190}, {0, kLevelBarY}));
  gm.sliderMonet = bar;
  Slider* fill = ui::MakeSlider(bar, Anchors::Centre({296, 90}), 0, 1);
  // The slider only displays progress, so dragging must not change it.
  fill->interactable = false;
  // A gauge, not a control: no knob, and the filled part in the colour of a level done.
  if (fill->handleRect) fill->handleRect->gameObject().SetActive(false);
  if (fill->fillRect)
    if (auto* part = fill->fillRect->GetComponent<Image>()) part->color = Palette::Go;
  gm.levelProgressionSliderMonet = fill;
  Image* current =
      Disc(bar, Anchors::Centre({104, 104}, {-224, 0}), Palette::Go, Color::Hex(0x2E9E4A));
  gm.currentGlobalLevelTextMonet = Headline(&current->gameObject(), "1", 56, Anchors::Fill());
  Image* next =
      Disc(bar, Anchors::Centre({104, 104}, {224, 0}), Color::Hex(0x90A4AE), Color::Hex(0x607D8B));
  // Disc turns the gradient on, and it is turned off again here so that this circle shows one flat
  // colour. Setting that colour alone then recolours all of it.
  next->gradient = false;
  gm.nextGlobalLevelImageMonet = next;
  gm.nextGlobalLevelTextMonet = Headline(&next->gameObject(), "2", 56, Anchors::Fill());
  gm.progreessionColor = Palette::Go;
  // The group's other levels and its bonus level over the bar's quarters.
  for (int stop = 1; stop <= 3; ++stop) {
    // The bar is 296 wide and runs from -148 to 148, so a quarter is 74. Stops 1, 2 and 3 land at
    // -74, 0 and 74. Changing the bar's width means changing both numbers.
    Text* label = Headline(bar, "", 40, Anchors::Centre({90, 50}, {-148 + 74.f * stop, 72}));
    label->gameObject().SetName("LevelStop" + std::to_string(stop));
    gm.levelStopTexts.push_back(label);
  }
  Text* marker = ui::Label(bar, "\xE2\x96\xB2", 44, Anchors::Centre({60, 50}, {0, -56.26f}),
                           Palette::Accent, true);
  marker->outlineWidth = 3;
  marker->outlineColor = kInkOutline;
  // The marker is built at the middle of the bar, and the manager gets its object so that it can
  // be moved or hidden.
  gm.triangleIndicator = &marker->gameObject();
}

void BuildButtons(GameObject* screen, GameManager& gm) {
  Button* next = TextButton(screen, 8, Pushed(gm, [&gm] { gm.GoToNextLevel(); }),
                            Anchors::Centre({400, 150}, {0, kEndButtonY}), Palette::Go);
  next->gameObject().SetName("NextButton");
  // Next and Retry have the same place and size, so with both active one would cover the other.
  // The manager gets the object of each to switch them separately.
  gm.nextButton = &next->gameObject();
  Button* retry = TextButton(screen, 7, Pushed(gm, [&gm] { gm.RestartLevel(); }),
                             Anchors::Centre({400, 150}, {0, kEndButtonY}), Palette::Primary);
  retry->gameObject().SetName("RetryButton");
  gm.restartButton = &retry->gameObject();
  Button* skip = ui::MakeButton(screen, "", Pushed(gm, [&gm] { gm.WatchRewardAdd(); }),
                                Anchors::Centre({400, 110}, {0, kSkipY}), kVideo);
  skip->gameObject().SetName("SkipButton");
  // The button is made with an empty word, which is filled here so that it follows the language.
  LocaliseSkipWord(skip->GetComponentInChildren<Text>());
  gm.skipButton = &skip->gameObject();

  Button* skins = TextButton(screen, kNewSkinText, Pushed(gm, [&gm] { gm.LoadMenuForSkins(); }),
                             Anchors::At({0, 0}, {340, 130}, {210, 120}), Palette::Accent);
  skins->gameObject().SetName("SkinOfferButton");
  gm.skinText = &skins->gameObject();
  Button* wheel = TextButton(screen, kSpinText, Pushed(gm, [&gm] { gm.LoadMenuForWheel(); }),
                             Anchors::At({1, 0}, {340, 130}, {-210, 120}), Color::Hex(0xFF7043));
  wheel->gameObject().SetName("WheelOfferButton");
  gm.wheelPanel = &wheel->gameObject();
  // The badge is a child of the wheel button and sits on its top right corner. It disappears with
  // the button but can also be switched on its own. It takes no clicks, so a press on it is left
  // to the button below.
  Image* badge = Disc(&wheel->gameObject(), Anchors::At({1, 1}, {64, 64}, {-8, -8}),
                      Palette::Danger, Color::Hex(0xD32F2F));
  badge->raycastTarget = false;
  badge->gameObject().SetName("WheelNotification");
  Headline(&badge->gameObject(), "!", 44, Anchors::Fill());
  gm.wheelNotification = &badge->gameObject();

  Button* menu = ui::MakeButton(
      screen, "\xE2\x8C\x82",
      [&gm] {
        gm.OnButtonPushed();
        SceneManager::LoadScene(0);
      },
      Anchors::At({0, 1}, {116, 116}, {88, -88}), Color::Hex(0x5C6BC0));
  menu->gameObject().SetName("MenuButton");
}

}  // namespace

// The manager's goText has to be set before this call if the finish word is to be hidden. The
// canvas receives two children, the screen and the coin counter.
void BuildEndScreen(GameObject* canvas, GameManager& gm) {
  Image* backdrop = ui::Panel(canvas, Anchors::Fill(), kBackdropTop, 0);
  backdrop->gradient = true;
  backdrop->gradientBottom = kBackdropBottom;
  GameObject* screen = &backdrop->gameObject();
  screen->SetName("EndScreen");
  gm.endGamePanel = screen;
  // Without a goText the cover gets null and its OnEnable skips the word.
  screen->AddComponent<EndScreenCover>()->finishWord =
      gm.goText ? &gm.goText->gameObject() : nullptr;

  Text* victory = Headline(screen, "", 116, Anchors::Centre({900, 150}, {0, kTitleY}), kGold);
  victory->gameObject().SetName("VictoryTitle");
  victory->gameObject().AddComponent<TextAnimation>();
  gm.victoryTitle = victory;
  Text* lose =
      Headline(screen, "", 60, Anchors::Centre({980, 120}, {0, kTitleY}), Color::Hex(0xFFCDD2));
  lose->gameObject().SetName("LoseText");
  lose->bestFit = true;  // the longest languages' lines shrink to the screen
  OnMenuWake(&lose->gameObject(),
             [&gm] { gm.rivalsFinishedWords = MenuText(MenuTextId::RivalsFinished); });
  gm.loseExplanationText = lose;
  // Text and object are stored separately, so the manager can change the words or switch the whole
  // line.
  gm.loseExplanationTextGO = &lose->gameObject();

  BuildRanking(screen, gm);
  BuildCoinsWon(screen, gm);
  // Two buttons with the same look, place and action: the manager keeps them in separate fields
  // and has to show no more than one.
  gm.tripleRewardButton = &VideoButton(screen, "TripleRewardButton", [&gm] {
                             gm.WatchRewardAddTripleCoin();
                           })->gameObject();
  gm.tripleRewardButtonMonet = &VideoButton(screen, "TripleRewardButtonMonet", [&gm] {
                                  gm.WatchRewardAddTripleCoin();
                                })->gameObject();
  BuildLevelBar(screen, gm);
  BuildButtons(screen, gm);

  // Above everything, so the shower lands on it.
  CoinPanel* counter = BuildCoinCounter(canvas);
  gm.coinPanel = counter;
  // This has to come after BuildCoinsWon, which creates the generator, and after the counter,
  // whose icon is the target of the flying coins. The icon is found by name, so renaming it would
  // leave the shower without a target.
  gm.coinGenerator->coinPosition = counter->transform().Find("CoinIcon");
}

}  // namespace sprint
