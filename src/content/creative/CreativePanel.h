#pragma once
// The creative panel: a card down the left side of the screen with the level, the number of
// racers, the player's starting place, one row per racer (name and skin), the ground colour, and
// Save, Restore and Start. Its controls are bound to the level builder's creative operations;
// every one is reachable with Tab and pressed or opened with Return.
namespace sprint {

class GameObject;
class LevelInitializer;

// Builds the panel on a canvas of its own, fills the level builder's creative fields and returns
// the panel's root (what the set-up hides and shows).
GameObject* BuildCreativePanel(LevelInitializer& level);

}  // namespace sprint
