#pragma once
// The timed steps the daily gift and the wheel share, run as routines of the panel that starts
// them (so they end with it): the countdown to the next reward, shown inside the panel and on the
// menu's button, and the poll that shows a rewarded-video button while a video is available.
#include <functional>

#include "platform/save/DateTime.h"
#include "platform/scene/Object.h"
#include "platform/scene/Routine.h"

namespace sprint {

class GameObject;
class Text;

struct RewardCountdown {
  DateTime readyAt;
  Ref<Text> panelText;   // "<prefix> hh:mm:ss"
  int prefixTextId = 0;  // string id of the prefix ("Next reward in:")
  Ref<Text> buttonText;  // "hh:mm:ss" alone
  std::function<void()> onReady;

  // Once a second until readyAt, then onReady once.
  static Routine Run(RewardCountdown countdown);
};

// Forever: shows `button` exactly while a rewarded video is available (and `wanted`, when given,
// says the video would pay something), looking every `seconds`.
Routine PollRewardedVideo(Ref<GameObject> button, float seconds, std::function<bool()> wanted = {});

}  // namespace sprint
