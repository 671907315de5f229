#pragma once
// One seeded random source for the whole game (--seed makes a run reproducible).
// Range(int, int) is half-open [min, max); Range(float, float) is closed [min, max].
#include <array>
#include <cstdint>

namespace sprint {

class RandomSource {
 public:
  explicit RandomSource(uint64_t seed = 1) { Seed(seed); }
  void Seed(uint64_t seed);
  uint32_t NextU32();
  int Range(int minInclusive, int maxExclusive);
  float Range(float minInclusive, float maxInclusive);
  float Value() { return Range(0.f, 1.f); }
  // The whole generator state: a recorded race restores it to draw the same numbers again.
  using State = std::array<uint64_t, 4>;
  State state() const { return {state_[0], state_[1], state_[2], state_[3]}; }
  void SetState(const State& state);

 private:
  uint64_t state_[4];
};

// Static front door to the current engine's source.
class Random {
 public:
  static int Range(int minInclusive, int maxExclusive);
  static float Range(float minInclusive, float maxInclusive);
  static float value();
  static void InitState(uint64_t seed);
};

}  // namespace sprint
