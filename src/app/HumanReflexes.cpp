/*
 * Draws a player's delays from one seeded generator, so the order of calls matters as much as the
 * seed, and holds back each change a pilot sees until its drawn reaction is over.
 */
#include "app/HumanReflexes.h"

#include <algorithm>

namespace sprint {

HumanReflexes::HumanReflexes(uint64_t seed) : random_(seed ^ 0x9e3779b97f4a7c15ull) {}

float HumanReflexes::Uniform(float from, float to) {
  return std::uniform_real_distribution<float>(from, to)(random_);
}

float HumanReflexes::Reaction() {
  float drawn = std::normal_distribution<float>(kReactionMean, kReactionSpread)(random_);
  return std::clamp(drawn, kReactionMin, kReactionMax);
}

float HumanReflexes::StopForTheWatcher() {
  float reaction = Reaction();
  if (Uniform(0, 1) < kLapseChance) reaction += Uniform(kLapseMin, kLapseMax);
  return reaction;
}

std::optional<float> HumanReflexes::JumpTheGun() {
  if (Uniform(0, 1) >= kJumpChance) return std::nullopt;
  return Uniform(kJumpMin, kJumpMax);
}

float HumanReflexes::Patience() {
  return Uniform(kPatienceMin, kPatienceMax);
}

bool DelayedPercept::See(bool seen, float now, HumanReflexes& reflexes) {
  if (seen == believed_) {
    reacting_ = false;  // it went back before the player noticed
    return believed_;
  }
  // One draw per change: drawing again each frame would keep moving the moment. Seen at 10.0 with
  // 0.25 drawn, the belief changes on the first call at 10.25 or later.
  if (!reacting_) {
    reacting_ = true;
    noticeAt_ = now + reflexes.Reaction();
  }
  if (now >= noticeAt_) {
    believed_ = seen;
    reacting_ = false;
  }
  return believed_;
}

}  // namespace sprint
