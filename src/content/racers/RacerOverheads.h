#pragma once
// What floats over a racer: its name tag, and over the player's racer the coin bonus counter.
#include <string>

namespace sprint {

class Animator;
class GameObject;
class Text;

// A small world-space canvas that follows its racer and faces the camera; the player's is blue
// with gold letters so it stands out among the others. Near the camera it shrinks and fades.
GameObject* MakeNameTag(const std::string& name, bool isPlayer);
// A gold number over the player's racer that pops ("Grow") on every coin; returns its text and
// hands out its animator.
Text* MakeBonusText(Animator** animator);

}  // namespace sprint
