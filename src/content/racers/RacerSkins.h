#pragma once
// The racer skins: colours and one accessory each, so that every racer reads at a glance.
// A skin id selects the player model, the AI model and the watcher model of the same look.
#include <string>
#include <vector>

#include "platform/math/Color.h"

namespace sprint {

enum class Accessory {
  Cap,
  TopHat,
  Horns,
  CatEars,
  Backpack,
  Visor,
  Mohawk,
  Antenna,
  PartyHat,
  BunnyEars,
  Halo,
  Beanie,
  VikingHelmet,
  Bow,
  PirateHat,
  ChefHat,
  CowboyHat,
  Headphones,
  WizardHat,
  KnightHelmet,
  PropellerCap,
  Sunglasses,
  BearEars,
  UnicornHorn,
  NinjaBand,
  GraduationCap,
};

struct RacerSkin {
  std::string name;
  Color shirt;
  Color trousers;
  Color skinTone;
  Color shoes;
  Accessory accessory;
  Color accessoryColor;
  Color accessoryTrim;
};

const std::vector<RacerSkin>& RacerSkins();

}  // namespace sprint
