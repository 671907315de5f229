#pragma once
// The race controller built like the game scene builds it, with the interface pieces the tests
// read: five racers (the player at z = 0), the finish line at z = 88, the end screen with its
// coin panels and counter, reward buttons, offers, level-progression bar and the notice of a
// video closed early.
#include <string>

#include "RaceFixture.h"
#include "coins/CoinPanel.h"
#include "notices/TimedNotice.h"
#include "platform/ui/UiBuilder.h"
#include "progress/SavedKeys.h"
#include "race/GameManager.h"

namespace sprint::test {

class GameManagerTest : public RaceTest {
 protected:
  explicit GameManagerTest(std::string cohort = {}) : RaceTest(std::move(cohort)) {}

  // The controller with the interface pieces the tests read, five racers (player at z = 0) and
  // the finish line at z = 88.
  GameManager* MakeController(int level, bool tutorialDone = false) {
    SavedKeys::Level.Set(level);
    if (tutorialDone) SavedKeys::TutorialBis.Set(1);
    for (int id = 0; id < 5; ++id) MakeRacer(id, {-1.6f + 0.8f * id, 0.02f, 0});
    GameObject* end = GameObject::Create("EndLine");
    end->transform().SetPosition({0, 0, 88});
    // Built like a scene: the controller's creation step runs once its references are set.
    engine.BeginConstruction();
    GameObject* canvas = ui::MakeCanvas("Canvas");
    gm = GameObject::Create("GameManager")->AddComponent<GameManager>();
    gm->endLineTransform = &end->transform();
    gm->countdownPanel = ui::Object("Countdown", canvas, ui::Anchors::Fill());
    gm->countdownText = ui::Label(gm->countdownPanel.get(), "", 100);
    gm->levelText = ui::Label(canvas, "", 60);
    gm->explanationText = ui::Label(canvas, "", 60);
    gm->progressionSlider = ui::MakeSlider(canvas, ui::Anchors::Centre({700, 50}));
    gm->skipIGPanel = ui::Object("Skip", canvas, ui::Anchors::Fill());
    gm->pausePanel = ui::Object("Pause", canvas, ui::Anchors::Fill());
    gm->goText = ui::Label(canvas, "", 100);
    gm->endGamePanel = ui::Object("End", canvas, ui::Anchors::Fill());
    GameObject* screen = gm->endGamePanel.get();
    gm->coinWonPanel = ui::Object("CoinWon", screen, ui::Anchors::Centre({300, 100}));
    gm->coinWonPanelText = ui::Label(gm->coinWonPanel.get(), "", 60);
    Text* counter = ui::Label(canvas, "", 60);
    gm->coinPanel = counter->gameObject().AddComponent<CoinPanel>();
    gm->coinPanel->goldText = counter;
    for (auto* button : {&gm->nextButton, &gm->restartButton, &gm->skipButton,
                         &gm->tripleRewardButton, &gm->tripleRewardButtonMonet, &gm->wheelPanel})
      *button = ui::Object("Button", screen, ui::Anchors::Centre({300, 100}));
    gm->wheelNotification = ui::Object("Badge", gm->wheelPanel.get(), ui::Anchors::Fill());
    gm->sliderMonet = ui::Object("LevelBar", screen, ui::Anchors::Centre({420, 80}));
    gm->rankText = ui::Label(screen, "", 60);
    gm->rankPanel = ui::Object("RankPanel", screen, ui::Anchors::Fill());
    for (int place = 0; place < 5; ++place) {
      gm->rankPlayerPanels.push_back(ui::Object("Row", gm->rankPanel.get(), ui::Anchors::Fill()));
      gm->rankPlayerNameTexts.push_back(ui::Label(gm->rankPlayerPanels.back().get(), "", 40));
    }
    gm->levelProgressionSliderMonet =
        ui::MakeSlider(gm->sliderMonet.get(), ui::Anchors::Centre({296, 40}));
    gm->triangleIndicator =
        ui::Object("Marker", gm->sliderMonet.get(), ui::Anchors::Centre({30, 30}));
    gm->currentGlobalLevelTextMonet = ui::Label(gm->sliderMonet.get(), "", 40);
    gm->nextGlobalLevelTextMonet = ui::Label(gm->sliderMonet.get(), "", 40);
    gm->nextGlobalLevelImageMonet = ui::Panel(gm->sliderMonet.get(), ui::Anchors::Centre({60, 60}));
    GameObject* notice = ui::Object("VideoClosedNotice", canvas, ui::Anchors::Fill());
    gm->videoClosedNotice = notice->AddComponent<TimedNotice>();
    notice->SetActive(false);
    gm->countdownPanel->SetActive(false);
    gm->InitPlayers(racers);
    engine.EndConstruction();
    return gm;
  }

  void StartRace() {
    engine.Step();
    bus->QueueEvent(GameStartedEvent());
    engine.Step();
  }

  // The racers in `before` cross the line in that order, then the player's racer.
  void FinishAfter(const std::vector<int>& before) {
    for (int id : before) Finish(id);
    Finish(0);
    engine.Step();
  }
  void Finish(int id) {
    racers[static_cast<size_t>(id)]->hasWon = true;
    bus->QueueEvent(PlayerHasWonEvent(id));
  }

  void Lose(int id, bool byCounter) {
    bus->QueueEvent(PlayerLostEvent(id, "R", byCounter, Vector3::zero()));
    engine.Step();
  }

  GameManager* gm = nullptr;
};

}  // namespace sprint::test
