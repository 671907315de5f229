#pragma once
// The end screen of a race, over a dimmed backdrop that hides the scene's labels: the victory
// title or the lost line, the ranking (a podium with the racers' names for the group that sees
// it, the player's place in a medal for the others), the coins won with the triple-reward offer,
// the bar of the group of three levels, Next / Retry / Skip, the skin and wheel offers and the
// way back to the menu. Also the coin counter and the coin shower that flies to it.
//
// Names for automation: "EndScreen", "VictoryTitle", "LoseText", "RankPanel", "RankSlot1".."5",
// "RankText", "CoinWonPanel", "CoinWonText", "TripleRewardButton", "TripleRewardButtonMonet",
// "LevelProgressBar", "NextButton", "RetryButton", "SkipButton", "SkinOfferButton",
// "WheelOfferButton", "MenuButton", "CoinPanel", "CoinGenerator".
namespace sprint {

class GameManager;
class GameObject;

void BuildEndScreen(GameObject* canvas, GameManager& gm);

}  // namespace sprint
