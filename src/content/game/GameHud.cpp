#include "content/game/GameHud.h"

#include <algorithm>
#include <functional>

#include <memory>
#include <string>

#include "content/game/EndScreen.h"
#include "content/game/HudStyle.h"
#include "content/game/KnockoutCauseBanner.h"
#include "content/game/LocalisedLabel.h"
#include "content/game/PadPrompt.h"
#include "content/game/ReplayWindowLook.h"
#include "content/game/ScreenShakeButton.h"
#include "content/menu/MenuLanguage.h"
#include "language/LanguageScript.h"
#include "level/LevelInitializer.h"
#include "notices/TextAnimation.h"
#include "platform/animation/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/UiBuilder.h"
#include "progress/SavedKeys.h"
#include "race/GameManager.h"
#include "race/RaceProgressBar.h"
#include "replay/ReplaySession.h"
#include "sound/SoundManager.h"
#include "touch/ScreenTouchManager.h"

namespace sprint {

namespace {

using ui::Anchors;
namespace Palette = ui::Palette;

// Pulses for the bubble: a shout on each call, a beat per number at the pace's speed. Built
// with each HUD, so nothing of it outlives the engine that shows it.
AnimatorControllerPtr BubbleController() {
  auto ctl = std::make_shared<AnimatorController>();
  auto still = std::make_shared<AnimationClip>("BubbleIdle", 1);
  still->ScaleKey("", 0, Vector3::one());
  auto scream = std::make_shared<AnimationClip>("BubbleScream", 0.35f);
  scream->ScaleKey("", 0, {0.7f, 0.7f, 1}).ScaleKey("", 0.18f, {1.12f, 1.12f, 1});
  scream->ScaleKey("", 0.35f, Vector3::one());
  auto beat = [](const char* name, float length) {
    auto clip = std::make_shared<AnimationClip>(name, length);
    // The swell is back to normal size at 40% of the clip and holds there, so the 0.6 second beat
    // settles at 0.24 seconds. Ending at scale one matters because these clips do not loop: the
    // bubble is left at its proper size.
    clip->ScaleKey("", 0, {1.15f, 1.15f, 1}).ScaleKey("", length * 0.4f, Vector3::one());
    clip->ScaleKey("", length, Vector3::one());
    return clip;
  };
  ctl->AddState("Idle", still);
  ctl->AddState("Scream", scream).loop = false;
  ctl->AddState("Slow", beat("BubbleSlow", 0.6f)).loop = false;
  ctl->AddState("Normal", beat("BubbleNormal", 0.4f)).loop = false;
  ctl->AddState("Fast", beat("BubbleFast", 0.3f)).loop = false;
  return ctl;
}

// Blinking tutorial line, sliding skip offer and the big end-of-race text.
AnimatorControllerPtr PulseController(const char* stateName, float length, Vector3 from) {
  // The name is given to both the clip and its state, so code that plays the state by name must
  // use the same string. The pulse ends on the scale it began with, which lets it repeat without a
  // jump.
  auto ctl = std::make_shared<AnimatorController>();
  auto rest = std::make_shared<AnimationClip>("Rest", 1);
  rest->ScaleKey("", 0, Vector3::one());
  auto pulse = std::make_shared<AnimationClip>(stateName, length);
  pulse->ScaleKey("", 0, from).ScaleKey("", length * 0.5f, Vector3::one());
  pulse->ScaleKey("", length, from);
  ctl->AddState("Rest", rest);
  ctl->AddState(stateName, pulse);
  return ctl;
}

WatcherBubble BuildBubble(GameObject* canvas) {
  WatcherBubble b;
  // Beside the watcher's place on screen, under the top band, never over it.
  GameObject* root =
      ui::Object("WatcherBubble", canvas, Anchors::At({0, 1}, {430, 130}, {235, -265}));
  b.object = root;
  b.animator = root->AddComponent<Animator>(BubbleController());
  // White until the first green light: the watcher has not started counting.
  Image* background = ui::Panel(root, Anchors::Fill(), Palette::Panel, 70);
  background->raycastTarget = false;
  background->gradient = false;
  b.image = background;
  // The eye: open (white with a pupil) while the watcher faces the racers, shut while it counts.
  GameObject* eye =
      ui::Object("Eye", &background->gameObject(), Anchors::At({0, 0.5f}, {104, 104}, {78, 0}));
  Image* socket = ui::Panel(eye, Anchors::Fill(), Palette::Field, 52);
  socket->shadow = false;
  GameObject* open = ui::Object("EyeOpen", eye, Anchors::Fill());
  ui::Panel(open, Anchors::Centre({50, 50}), Palette::Ink, 25)->shadow = false;
  ui::Panel(open, Anchors::Centre({16, 16}, {9, 9}), Color::white(), 8)->shadow = false;
  GameObject* closed = ui::Object("EyeClosed", eye, Anchors::Fill());
  ui::Panel(closed, Anchors::Centre({72, 12}), Palette::Ink, 6)->shadow = false;
  b.eyeOpen = open;
  b.eyeClosed = closed;
  Text* text = Headline(&background->gameObject(), "", 64, Anchors::Fill());
  text->gameObject().SetName("WatcherWords");
  RectOf(text)->SetOffsets({140, 0}, {-20, 0});
  text->bestFit = true;  // "Green light!" shrinks to fit; the numbers stay big
  b.text = text;
  b.fontUnit = 24;
  return b;
}

// The level title and the progress bar share the band of sky above the horizon, so that the
// watcher, who stands on the horizon at the far end, is never behind them.
// The whole screen's edge glows red while the watcher faces the racers (the watcher switches it
// with its eye), so the turn reads from the corner of the eye, and without colour too: it pulses.
GameObject* BuildRedLightFrame(GameObject* canvas) {
  GameObject* frame = ui::Object("RedLightFrame", canvas, Anchors::Fill());
  constexpr float kEdge = 46, kSide = 18;
  Color red = Palette::Danger;
  Color clear(red.r, red.g, red.b, 0);
  auto edge = [&](const char* name, const Anchors& where, bool fadeDown) {
    Image* image = ui::Panel(frame, where, red, 0);
    image->gameObject().SetName(name);
    image->raycastTarget = false;
    image->shadow = false;
    image->gradient = true;
    image->color = fadeDown ? red : clear;
    image->gradientBottom = fadeDown ? clear : red;
  };
  edge("Top", Anchors::Top(kEdge * 3), true);
  edge("Bottom", Anchors{{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, kEdge * 3}}, false);
  Anchors left{{0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {kSide, 0}};
  Anchors right{{1, 0}, {1, 1}, {1, 0.5f}, {0, 0}, {kSide, 0}};
  for (auto [name, where] : {std::pair{"Left", left}, std::pair{"Right", right}}) {
    Image* image = ui::Panel(frame, where, red, 0);
    image->gameObject().SetName(name);
    image->raycastTarget = false;
    image->shadow = false;
  }
  auto ctl = std::make_shared<AnimatorController>();
  auto pulse = std::make_shared<AnimationClip>("RedLightPulse", 0.6f);
  pulse->ScaleKey("", 0, Vector3::one()).ScaleKey("", 0.6f, Vector3::one());
  for (const char* side : {"Left", "Right"})
    pulse->AddKey(side, "alpha", 0, 0.95f).AddKey(side, "alpha", 0.3f, 0.45f);
  pulse->AddKey("Left", "alpha", 0.6f, 0.95f).AddKey("Right", "alpha", 0.6f, 0.95f);
  ctl->AddState("Pulse", pulse);
  frame->AddComponent<Animator>(ctl);
  frame->SetActive(false);
  return frame;
}

// Every racer on the progress bar: a dot for each AI racer, and the player's own marker over
// them, larger, in the player's colours (as the name tag), with the player's place in it.
void BuildRacerMarkers(Slider* bar, GameManager& gm) {
  if (bar->handleRect) bar->handleRect->gameObject().SetActive(false);  // the markers say it
  auto* progress = bar->gameObject().AddComponent<RaceProgressBar>();
  progress->game = &gm;
  progress->track = RectOf(&bar->gameObject());
  std::vector<Ref<RectTransform>> markers(LevelInitializer::kRacers);
  for (int id = 1; id < LevelInitializer::kRacers; ++id) {
    Image* dot = ui::Panel(bar, Anchors::At({0, 0.5f}, {34, 34}), Color::white(), 17);
    dot->gameObject().SetName("RacerMarker" + std::to_string(id));
    dot->raycastTarget = false;
    Image* core = ui::Panel(dot, Anchors::Centre({22, 22}), Color::Hex(0x546e7a), 11);
    core->shadow = false;
    core->raycastTarget = false;
    markers[id] = RectOf(&dot->gameObject());
  }
  Image* you = ui::Panel(bar, Anchors::At({0, 0.5f}, {96, 96}), Color::Hex(0xffe066), 48);
  you->gameObject().SetName("PlayerMarker");
  you->raycastTarget = false;
  Image* face = ui::Panel(you, Anchors::Centre({80, 80}), Color(0.1f, 0.35f, 0.8f, 1), 40);
  face->shadow = false;
  face->raycastTarget = false;
  Text* place = Headline(&face->gameObject(), "#1", 38, Anchors::Fill(4), Color::white());
  place->gameObject().SetName("PlaceText");
  place->bestFit = true;
  markers[0] = RectOf(&you->gameObject());
  progress->markers = std::move(markers);
  progress->placeText = place;
}

void BuildTopBar(GameObject* panel, GameManager& gm) {
  Image* titlePill =
      ui::Panel(panel, Anchors::At({0.5f, 1}, {400, 92}, {0, -62}), Color(1, 1, 1, 0.92f), 46);
  titlePill->gameObject().SetName("LevelPill");
  Text* title = ui::Label(titlePill, "", 52, Anchors::Fill(), Palette::Ink, true);
  title->gameObject().AddComponent<TextAnimation>();
  gm.levelText = title;

  // Narrower than the screen: its flag stays clear of the pause button in the same band.
  Slider* bar = ui::MakeSlider(panel, Anchors::At({0.5f, 1}, {600, 44}, {0, -150}), 0, 1);
  bar->gameObject().SetName("ProgressBar");
  bar->interactable = false;
  gm.progressionSlider = bar;
  // The start is a quiet ring; the flag marks the finish; the racers ride the bar between them.
  Image* start =
      ui::Panel(bar, Anchors::At({0, 0.5f}, {30, 30}, {-30, 0}), Color::Hex(0xb0bec5), 15);
  start->shadow = false;
  Image* flag = ui::Panel(bar, Anchors::At({1, 0.5f}, {48, 48}, {44, 0}), Palette::Ink, 8);
  ui::Panel(flag, Anchors::At({0.25f, 0.75f}, {20, 20}), Color::white(), 2)->shadow = false;
  ui::Panel(flag, Anchors::At({0.75f, 0.25f}, {20, 20}), Color::white(), 2)->shadow = false;
  BuildRacerMarkers(bar, gm);
}

void BuildPauseButton(GameObject* panel, GameManager& gm) {
  Button* pause = ui::MakeButton(
      panel, "II",
      [&gm] {
        if (SoundManager::Instance()) SoundManager::Instance()->OnPopupOpened();
        gm.PauseGame(true);
      },
      Anchors::At({1, 1}, {130, 130}, {-100, -110}), Palette::Primary);
  pause->gameObject().SetName("PauseButton");
  gm.pauseButton = &pause->gameObject();
}

// The skip offer after two knock-outs: a low strip over the stretch of course already run, so
// it hides nothing ahead of the racer; it goes by itself after a few seconds (GameManager).
void BuildSkipOffer(GameObject* panel, GameManager& gm) {
  Image* offer =
      ui::Panel(panel, Anchors::At({0.5f, 0}, {1020, 180}, {0, 115}), Palette::Panel, 44);
  offer->gameObject().SetName("SkipOffer");
  offer->gameObject().AddComponent<Animator>(PulseController("SlideIn", 1.2f, {0.96f, 0.96f, 1}));
  Text* question =
      ui::Label(offer, "", 50, Anchors::At({0, 0.5f}, {350, 150}, {195, 0}), Palette::Ink, true);
  question->bestFit = true;  // "Level überspringen?" and its kin fit on two lines
  question->wrap = true;
  Localise(question, 21);
  Button* skip = ui::MakeButton(
      offer, "", [&gm] { gm.WatchRewardAdd(); }, Anchors::At({1, 0.5f}, {310, 130}, {-495, 0}),
      Palette::Accent);
  skip->gameObject().SetName("SkipOfferButton");
  LocaliseSkipWord(skip->GetComponentInChildren<Text>());
  Button* goOn = TextButton(
      offer, 22, [&gm] { gm.ShowSkipIGPanel(false); },
      Anchors::At({1, 0.5f}, {300, 130}, {-175, 0}), Color::Hex(0x90a4ae));
  goOn->gameObject().SetName("SkipOfferContinue");
  if (Text* word = goOn->GetComponentInChildren<Text>()) word->bestFit = true;
  gm.skipIGPanel = &offer->gameObject();
}

// Music on or off, and its volume, apart from the effects; the sound manager keeps both.
void BuildMusicSettings(GameObject* card) {
  Toggle* music = ui::MakeToggle(card, "", SavedKeys::Music.Get() == 1,
                                 Anchors::At({0.5f, 0}, {620, 110}, {0, 300}));
  music->gameObject().SetName("MusicToggle");
  Localise(music->GetComponentInChildren<Text>(), 49);
  music->onValueChanged.AddListener([](bool on) {
    if (SoundManager::Instance()) SoundManager::Instance()->UpdateMusicPreferences(on);
  });
  Slider* volume = ui::MakeSlider(card, Anchors::At({0.5f, 0}, {620, 70}, {0, 170}));
  volume->gameObject().SetName("MusicVolume");
  volume->SetValueWithoutNotify(std::clamp(SavedKeys::MusicVolume.Get(), 0, 100) / 100.f);
  volume->onValueChanged.AddListener([](float value) {
    if (SoundManager::Instance()) SoundManager::Instance()->SetMusicVolume(value);
  });
}

void BuildPausePanel(GameObject* canvas, GameManager& gm) {
  Image* dim = ui::Panel(canvas, Anchors::Fill(), Palette::Dim, 0);
  gm.pausePanel = &dim->gameObject();
  Image* card = ui::Panel(dim, Anchors::Centre({860, 1420}), Palette::Panel, 60);
  Text* title =
      Headline(&card->gameObject(), "Paused", 96, Anchors::Top(160, 50), Palette::Primary);
  title->bestFit = true;
  LocaliseMenuWord(title, MenuTextId::Paused);
  Button* resume = ui::MakeButton(
      card, "Resume",
      [&gm] {
        if (SoundManager::Instance()) SoundManager::Instance()->OnPopupClosed();
        gm.PauseGame(false);
      },
      Anchors::At({0.5f, 1}, {620, 140}, {0, -300}), Palette::Go);
  LocaliseMenuWord(resume->GetComponentInChildren<Text>(), MenuTextId::Resume);
  TextButton(
      card, 6,
      [&gm] {
        gm.OnButtonPushed();
        gm.OnRestartButtonPushed();
      },
      Anchors::At({0.5f, 1}, {620, 140}, {0, -470}), Palette::Primary);
  Button* menu = ui::MakeButton(
      card, "Menu",
      [&gm] {
        gm.OnButtonPushed();
        gm.LoadMenuForSkins();
      },
      Anchors::At({0.5f, 1}, {620, 140}, {0, -640}), Palette::Accent);
  LocaliseMenuWord(menu->GetComponentInChildren<Text>(), MenuTextId::Menu);

  // Screen shake: a switch whose colour and word both tell the state.
  GameObject* shakeRow =
      ui::Object("ScreenShake", &card->gameObject(), Anchors::At({0.5f, 0}, {620, 110}, {0, 580}));
  Text* shakeLabel = ui::Label(shakeRow, "Screen shake", 50, Anchors::Fill(), Palette::Ink, true);
  shakeLabel->alignment = TextAnchor::MiddleLeft;
  shakeLabel->bestFit = true;
  RectOf(shakeLabel)->SetOffsets({0, 0}, {-210, 0});  // clear of the switch
  LocaliseMenuWord(shakeLabel, MenuTextId::ScreenShake);
  ScreenShakeButton(
      shakeRow, Anchors::At({1, 0.5f}, {190, 100}, {-95, 0}),
      [&gm] {
        gm.OnButtonPushed();
        gm.ChangeScreenShakePreference();
      },
      gm.screenShake);
  OnMenuWake(shakeRow, [&gm] {
    gm.screenShake.words = ScreenShakeWords();
    gm.screenShake.Show();
  });

  Toggle* effects = ui::MakeToggle(&card->gameObject(), "", SavedKeys::Effects.Get() == 1,
                                   Anchors::At({0.5f, 0}, {620, 110}, {0, 440}));
  Localise(effects->GetComponentInChildren<Text>(), 50);
  effects->onValueChanged.AddListener([&gm](bool on) { gm.OnEffectSettingsChanged(on); });
  gm.effectToggle = effects;
  BuildMusicSettings(&card->gameObject());
}

}  // namespace

WatcherBubble BuildGameHud(GameManager& gm) {
  GameObject* canvas = ui::MakeCanvas("GameCanvas", 10);
  // Underneath everything: presses that no button takes make the player's racer run.
  ScreenTouchManager::CreateSurface(canvas);
  GameObject* panel = ui::Object("GamePanel", canvas, Anchors::Fill());
  gm.gamePanel = panel;
  GameObject* redLightFrame = BuildRedLightFrame(panel);  // under the rest of the interface
  BuildTopBar(panel, gm);
  BuildPauseButton(panel, gm);
  WatcherBubble bubble = BuildBubble(panel);
  bubble.redLightFrame = redLightFrame;

  Text* hint = Headline(panel, "", 64, Anchors::At({0.5f, 0}, {960, 200}, {0, 330}));
  hint->wrap = true;
  hint->gameObject().AddComponent<Animator>(PulseController("Blink", 1.1f, {0.9f, 0.9f, 1}));
  gm.explanationText = hint;
  gm.explanationTextAnimator = hint->GetComponent<Animator>();
  // The hint's words come from the string table, built when the scene wakes.
  Ref<PadPrompt> prompt(BuildPadPrompt(panel, hint, ""));
  OnMenuWake(&hint->gameObject(), [prompt] {
    if (prompt) prompt->notFor = LanguageScript::get_string(GameManager::kMoveSidewaysText);
  });

  Image* countdown = ui::Panel(panel, Anchors::Centre({380, 380}, {0, 120}), Palette::Accent, 190);
  countdown->gradient = true;
  countdown->raycastTarget = false;  // a press during "GO!" already runs
  countdown->gradientBottom = Color::Hex(0xff9800);
  gm.countdownPanel = &countdown->gameObject();
  gm.countdownText = Headline(&countdown->gameObject(), "", 190, Anchors::Fill(36));
  gm.countdownText->bestFit = true;
  countdown->gameObject().SetActive(false);

  BuildSkipOffer(panel, gm);
  BuildKnockoutCauseBanner(panel);

  // The big word of the race end stays when the in-race panel goes.
  Text* go = Headline(canvas, "", 170, Anchors::Centre({1000, 460}, {0, 200}), Palette::Accent);
  go->gameObject().AddComponent<Animator>(PulseController("LongGo", 1.4f, {1.1f, 1.1f, 1}));
  gm.goText = go;
  gm.goAnimator = go->GetComponent<Animator>();

  BuildPausePanel(canvas, gm);
  BuildEndScreen(canvas, gm);
  if (ReplaySession* session = ReplaySession::Current(); session && session->playingBack())
    BuildReplayWindowLook(canvas, gm, session->recordedAt);
  return bubble;
}

}  // namespace sprint
