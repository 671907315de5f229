/*
 * Rotates a slot's draw by a hash of level, bonus flag and slot, reading no random source itself.
 */
#include "progress/CourseDraw.h"

#include <cstdint>

namespace sprint {

bool CourseDrawRule::MixesLevel() {
  Engine* engine = Engine::Current();
  const CourseDrawRule* rule = engine ? engine->GetSystem<CourseDrawRule>() : nullptr;
  return !rule || rule->mixesLevel;
}

namespace {
// SplitMix64's finaliser: neighbouring levels get unrelated turns.
uint64_t Mix(uint64_t x) {
  x += 0x9e3779b97f4a7c15ull;
  x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
  x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
  return x ^ (x >> 31);
}
}  // namespace

int DrawnSection(int drawn, int count, int level, bool bonus, int slot) {
  if (count <= 0 || !CourseDrawRule::MixesLevel()) return drawn;
  // The fields occupy separate bits: level 2, slot 3 with bonus packs to 512 + 6 + 1 = 519.
  const uint64_t key = (static_cast<uint64_t>(static_cast<uint32_t>(level)) << 8) |
                       (static_cast<uint64_t>(slot & 0x7f) << 1) | (bonus ? 1u : 0u);
  const int turn = static_cast<int>(Mix(key) % static_cast<uint64_t>(count));
  // A rotation maps the range onto itself, so uniform draws stay uniform: 4 turned by 3 of 5 gives
  // 2.
  return (drawn % count + turn) % count;
}

}  // namespace sprint
