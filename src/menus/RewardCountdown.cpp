#include "menus/RewardCountdown.h"

#include "language/LanguageScript.h"
#include "platform/scene/GameObject.h"
#include "platform/services/PublisherSdk.h"
#include "platform/ui/Text.h"
#include "progress/RewardCooldown.h"

namespace sprint {

Routine RewardCountdown::Run(RewardCountdown countdown) {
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

Routine PollRewardedVideo(Ref<GameObject> button, float seconds, std::function<bool()> wanted) {
  for (;;) {
    if (button)
      button->SetActive(Publisher::Get().IsRewardedVideoAvailable() && (!wanted || wanted()));
    co_await Seconds(seconds);
  }
}

}  // namespace sprint
