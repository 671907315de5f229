#pragma once
// What the daily gift and the wheel share: their two faces (the reward ready, or the wait for it)
// and the timed steps, run as routines of the panel that starts them (so they end with it): the
// countdown to the next reward, shown inside the panel and on the menu's button, and the poll
// that shows a rewarded-video button while a video is available.
#include <functional>

#include "platform/save/DateTime.h"
#include "platform/scene/Object.h"
#include "platform/scene/Routine.h"

namespace sprint {

class Behaviour;
class GameObject;
class MainMenuManager;
class Text;

inline constexpr int kRewardReadyText = 27;  // "Ready!"

struct RewardCountdown {
  DateTime readyAt;
  Ref<Text> panelText;   // "<prefix> hh:mm:ss"
  int prefixTextId = 0;  // string id of the prefix ("Next reward in:")
  Ref<Text> buttonText;  // "hh:mm:ss" alone
  std::function<void()> onReady;

  // Once a second until readyAt, then onReady once.
  static Routine Run(RewardCountdown countdown);
};

// Ready: `readyControl` (the claim or the spin) shows, `waitingControl` hides and the menu's
// button says "Ready!".
void ShowRewardReady(const Ref<GameObject>& readyControl, const Ref<GameObject>& waitingControl,
                     const Ref<Text>& buttonText);
// Waiting: the other way round, and `countdown` runs as `panel`'s routine in place of `timer`.
void ShowRewardWaiting(Behaviour& panel, RoutineHandle& timer, const Ref<GameObject>& readyControl,
                       const Ref<GameObject>& waitingControl, RewardCountdown countdown);

// Shows a rewarded video for `panel`, which waits for it while `watching` is set: watched to
// the end while the panel still waits, `onWatched` runs; closed early, the menu (`menu`, read when
// the video ends) says the reward needs the whole video.
void WatchRewardedVideoFor(Behaviour& panel, bool& watching, const Ref<MainMenuManager>& menu,
                           std::function<void()> onWatched);

// Forever: shows `button` exactly while a rewarded video is available (and `wanted`, when given,
// says the video would pay something), looking every `seconds`.
Routine PollRewardedVideo(Ref<GameObject> button, float seconds, std::function<bool()> wanted = {});

}  // namespace sprint
