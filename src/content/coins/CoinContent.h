#pragma once
// Coins: the coin that lies on the course (template "Coin": a spinning gold coin with a
// trigger; course sections place it by instantiating the template), its pooled pick-up sparkle
// ("CoinPickUp"), the pooled coin that flies to the counter ("FlyingCoin"), the coin drawn in
// the interface, and the coin counter.
#include "platform/ui/UiBuilder.h"

namespace sprint {

class CoinPanel;
class GameObject;
class Templates;

void RegisterCoinTemplates(Templates& templates);

// A gold coin drawn in the interface.
GameObject* CoinIcon(GameObject* parent, const ui::Anchors& anchors);

// The coin counter: a pill with a coin and the total, waiting above the top edge until its
// first addition slides it in ("ComeIn"). Named "CoinPanel"; its coin is named "CoinIcon".
CoinPanel* BuildCoinCounter(GameObject* canvas);

}  // namespace sprint
