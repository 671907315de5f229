#include "platform/math/Random.h"

#include "platform/Contract.h"
#include "platform/scene/Engine.h"

namespace sprint {

// xoshiro256** seeded through splitmix64: fast, and the same sequence on every platform.
static uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

static uint64_t Rotl(uint64_t x, int k) {
  return (x << k) | (x >> (64 - k));
}

void RandomSource::Seed(uint64_t seed) {
  for (auto& s : state_) s = SplitMix(seed);
}

void RandomSource::SetState(const State& state) {
  for (size_t i = 0; i < state.size(); ++i) state_[i] = state[i];
  // An all-zero state would draw zeros for ever.
  if (state_[0] == 0 && state_[1] == 0 && state_[2] == 0 && state_[3] == 0) Seed(0);
}

uint32_t RandomSource::NextU32() {
  uint64_t result = Rotl(state_[1] * 5, 7) * 9;
  uint64_t t = state_[1] << 17;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = Rotl(state_[3], 45);
  return static_cast<uint32_t>(result >> 32);
}

int RandomSource::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
  // Multiply-shift maps 32 random bits onto the span without a division.
  uint64_t pick = (static_cast<uint64_t>(NextU32()) * span) >> 32;
  return static_cast<int>(minInclusive + static_cast<int64_t>(pick));
}

float RandomSource::Range(float minInclusive, float maxInclusive) {
  double unit = NextU32() / 4294967295.0;  // closed [0, 1]
  return static_cast<float>(minInclusive + (maxInclusive - minInclusive) * unit);
}

static RandomSource& Source() {
  static RandomSource orphan;  // what a release build draws from once the contract has failed
  Engine* e = Engine::Current();
  SPOTLIGHT_EXPECT(e, "Random needs a running engine (its seeded source)", orphan);
  return e->random();
}

int Random::Range(int minInclusive, int maxExclusive) {
  return Source().Range(minInclusive, maxExclusive);
}
float Random::Range(float minInclusive, float maxInclusive) {
  return Source().Range(minInclusive, maxInclusive);
}
float Random::value() {
  return Source().Value();
}
void Random::InitState(uint64_t seed) {
  Source().Seed(seed);
}

}  // namespace sprint
