/*
 * Switches a reward's controls between ready and waiting, and supplies the timed work behind them.
 * ShowRewardWaiting starts the countdown routine, which rewrites the time left once a second and
 * ends by calling onReady. The video helpers work apart from that: one polls for availability, the
 * other passes a video's outcome back to the panel.
 */
#include "menus/RewardCountdown.h"

#include "language/LanguageScript.h"
#include "menus/MainMenuManager.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/services/PublisherSdk.h"
#include "platform/ui/Text.h"
#include "progress/RewardCooldown.h"

namespace sprint {

Routine RewardCountdown::Run(RewardCountdown countdown) {
  // The time left is taken from the clock on each pass, not counted down, so late wake-ups don't
  // add up. A readyAt equal to now or already past calls onReady without writing a text.
  for (;;) {
    DateTime now = DateTimeNow::UtcNow();
    if (!(now < countdown.readyAt)) {
      if (countdown.onReady) countdown.onReady();
      co_return;
    }
    std::string left = FormatCountdown(countdown.readyAt - now);
    if (countdown.panelText)
      countdown.panelText->SetText(LanguageScript::get_string(countdown.prefixTextId) + " " + left);
    if (countdown.buttonText) countdown.buttonText->SetText(left);
    co_await Seconds(1);
  }
}

void ShowRewardReady(const Ref<GameObject>& readyControl, const Ref<GameObject>& waitingControl,
                     const Ref<Text>& buttonText) {
  if (readyControl) readyControl->SetActive(true);
  if (waitingControl) waitingControl->SetActive(false);
  if (buttonText) buttonText->SetText(LanguageScript::get_string(kRewardReadyText));
}

void ShowRewardWaiting(Behaviour& panel, RoutineHandle& timer, const Ref<GameObject>& readyControl,
                       const Ref<GameObject>& waitingControl, RewardCountdown countdown) {
  if (readyControl) readyControl->SetActive(false);
  if (waitingControl) waitingControl->SetActive(true);
  // Without this, a second call could leave two countdowns writing the same texts and both calling
  // onReady.
  panel.StopRoutine(timer);
  timer = panel.StartRoutine(RewardCountdown::Run(std::move(countdown)));
}

void WatchRewardedVideoFor(Behaviour& panel, bool& watching, const Ref<MainMenuManager>& menu,
                           std::function<void()> onWatched) {
  watching = true;
  // The flag and the menu are the panel's own: they are there while the panel is.
  Ref<Behaviour> self(&panel);
  Publisher::Get().ShowRewardedVideo(
      [self, flag = &watching, menu = &menu, onWatched = std::move(onWatched)](bool watchedToEnd) {
        // self is tested first: flag points into the panel and can't be read once the panel is
        // gone.
        if (!self || !*flag) return;
        if (!watchedToEnd) {
          if (*menu) (*menu)->ShowVideoClosedNotice();
          return;
        }
        *flag = false;
        onWatched();
      });
}

Routine PollRewardedVideo(Ref<GameObject> button, float seconds, std::function<bool()> wanted) {
  for (;;) {
    if (button)
      button->SetActive(Publisher::Get().IsRewardedVideoAvailable() && (!wanted || wanted()));
    co_await Seconds(seconds);
  }
}

}  // namespace sprint
