#pragma once
// How a level that draws its course picks its sections: each slot takes a uniform draw from the
// game's random source and turns it by an amount of its own for the level, the bonus flag and the
// slot (DrawnSection), so that two levels raced from the same seed run different courses while
// the random source is read exactly as often as before (everything after the draw plays on from
// the same state). Races recorded by an older game drew from the seed alone; a replay of one
// switches the turn off for its engine (CourseDrawRule), so it rebuilds the course it ran.
#include "platform/scene/Engine.h"

namespace sprint {

struct CourseDrawRule : EngineSystem {
  bool mixesLevel = true;
  // Whether the engine's current rule mixes the level in (it does unless told otherwise).
  static bool MixesLevel();
};

// The section index for a slot from `drawn`, a uniform draw in [0, count): a uniform index in
// [0, count) again, turned by the level, the bonus flag and the slot when the rule mixes them in.
int DrawnSection(int drawn, int count, int level, bool bonus, int slot);

}  // namespace sprint
