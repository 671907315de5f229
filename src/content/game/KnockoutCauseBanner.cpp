/*
 * Shows a card with the cause and a fading flash when the player's racer is knocked out by
 * something other than the counter. Start hides both and subscribes to two events: the race start
 * puts a recorder on the racer, and the loss event takes the cause from it, fills in the words and
 * runs a timed routine. Card and flash share that one routine and its clock, so only one showing
 * may run at a time.
 */
#include "content/game/KnockoutCauseBanner.h"

#include <algorithm>

#include "content/game/KnockoutCause.h"
#include "platform/Time.h"
#include "platform/events/EventManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/UiBuilder.h"
#include "race/GameManager.h"

namespace sprint {

namespace {
constexpr float kFlashOpacity = 0.45f;
}  // namespace

void KnockoutCauseBanner::Start() {
  if (card) card->SetActive(false);
  if (flash) flash->gameObject().SetActive(false);
  // The manager is kept so that OnDestroy unsubscribes from the same one; without a manager
  // nothing is subscribed and the banner stays hidden.
  eventManager_ = EventManager::Instance();
  if (!eventManager_) return;
  eventManager_->AddListener(this, &KnockoutCauseBanner::OnGameStarting);
  eventManager_->AddListener(this, &KnockoutCauseBanner::OnPlayerLosing);
}

void KnockoutCauseBanner::OnDestroy() {
  if (!eventManager_) return;
  eventManager_->RemoveListener(this, &KnockoutCauseBanner::OnGameStarting);
  eventManager_->RemoveListener(this, &KnockoutCauseBanner::OnPlayerLosing);
}

void KnockoutCauseBanner::OnGameStarting(const GameStartedEvent&) {
  GameManager* gm = GameManager::Instance();
  // A recorder already held is kept, so a repeated start event does not add a second one.
  if (!gm || !gm->playerTransform || recorder_) return;
  GameObject& racer = gm->playerTransform->gameObject();
  recorder_ = racer.GetComponent<KnockoutCauseRecorder>();
  if (!recorder_) recorder_ = racer.AddComponent<KnockoutCauseRecorder>();
}

void KnockoutCauseBanner::OnPlayerLosing(const PlayerLostEvent& e) {
  // Only player 0 is announced, and a loss by the counter is left out.
  if (e.playerId != 0 || e.isByCounter) return;
  if (GameManager::Instance() && GameManager::Instance()->gameIsOver) return;
  // Take empties the recorder, so it is called once here and the result kept for the label.
  // Without a recorder the general word is shown.
  KnockoutCause cause = recorder_ ? recorder_->Take() : KnockoutCause::Obstacle;
  if (title) title->SetText(KnockedOutWord());
  if (causeText) causeText->SetText(KnockoutCauseWord(cause));
  // An earlier showing still running would hide the new card when its own time ran out, so it is
  // stopped first.
  StopAllRoutines();
  StartRoutine(ShowFor());
}

Routine KnockoutCauseBanner::ShowFor() {
  if (card) card->SetActive(true);
  if (flash) flash->gameObject().SetActive(true);
  float shown = 0;
  while (shown < kShownSeconds) {
    if (Image* f = flash.get()) {
      // Fades in a straight line to zero: at 0.175 s, half of kFlashSeconds, left is 0.5 and the
      // opacity 0.225. The clamp keeps it from going negative while the card stays up until
      // kShownSeconds.
      float left = std::max(0.f, 1 - shown / kFlashSeconds);
      f->color.a = kFlashOpacity * left;
      if (left <= 0) f->gameObject().SetActive(false);
    }
    co_await NextFrame();
    shown += Time::deltaTime();
  }
  if (card) card->SetActive(false);
  if (flash) flash->gameObject().SetActive(false);
}

void BuildKnockoutCauseBanner(GameObject* panel) {
  using ui::Anchors;
  Image* flash = ui::Panel(panel, Anchors::Fill(), ui::Palette::Danger, 0);
  flash->gameObject().SetName("KnockoutFlash");
  // The flash covers the whole panel, so it must not catch presses meant for what lies under it.
  flash->raycastTarget = false;
  flash->shadow = false;
  // Under the watcher's bubble, over the course ahead of the racer, not over the racer.
  Image* card =
      ui::Panel(panel, Anchors::At({0.5f, 1}, {760, 220}, {0, -520}), Color(1, 1, 1, 0.94f), 44);
  card->gameObject().SetName("KnockoutCause");
  card->raycastTarget = false;
  Text* title = ui::Label(card, "", 46, Anchors::Top(80, 22), ui::Palette::Danger, true);
  title->bestFit = true;
  Text* cause = ui::Label(card, "", 84, Anchors::Fill(), ui::Palette::Ink, true);
  RectOf(cause)->SetOffsets({30, 14}, {-30, -86});
  cause->gameObject().SetName("KnockoutCauseName");
  cause->bestFit = true;
  auto* banner = panel->AddComponent<KnockoutCauseBanner>();
  banner->card = &card->gameObject();
  banner->title = title;
  banner->causeText = cause;
  banner->flash = flash;
}

}  // namespace sprint
