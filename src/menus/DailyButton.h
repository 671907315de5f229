#pragma once
// One day tile of the daily gift: its day number, its prize (coins, or a skin on the seventh
// day), and its look for claimed, ready and waiting days. A claimed day shows a tick in place of
// its prize; the tick pops in when the day is claimed in front of the player.
#include <functional>
#include <string>

#include "platform/math/Color.h"
#include "platform/scene/Component.h"

namespace sprint {

class GameObject;
class Image;
class Text;

class DailyButton : public Behaviour {
 public:
  static constexpr int kDayText = 25;        // "DAY"
  static constexpr int kSkinPrizeText = 35;  // "NEW SKIN"

  int dayId = 1;
  int rewardAmount = 0;
  bool isSkin = false;
  Ref<Text> dayText;
  Ref<Text> rewardText;
  Ref<GameObject> tickImage;
  Ref<Image> panelImage;
  Color claimedColor{0, 0, 1, 1};
  Color unclaimedColor = Color::white();
  // Shown while this day is the one to claim (a glow round the tile).
  Ref<GameObject> readyMark;
  float tickPopSeconds = 0.3f;
  // "DAY 3" in the language in use; the string table's word and the number when not set.
  std::function<std::string(int day)> dayLabel;

  void Start() override;

  void MarkAsClaimed();
  void MarkAsReadyToClaim();
  void MarkAsUnclaimed();
  int GetRewardAmount() const { return rewardAmount; }
  void SetRewardAmount(int reward);
  // The prize as the tile shows it: "+ 50", or the skin word.
  std::string RewardLabel() const;
  // Claimed in front of the player: the tick grows in.
  void PopTick();

 private:
  Routine PopTickRoutine();
  RoutineHandle pop_;
};

}  // namespace sprint
