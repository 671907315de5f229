#include "content/sounds/SoundShapes.h"

#include <algorithm>
#include <cmath>

namespace sprint::sound {

namespace {

// Every level is set 6 dB under full scale, so that the loudest moments of the game (the watcher
// turning while feet run and music plays, a jump on a coin) still add up below clipping.
constexpr float kHeadroom = 0.5f;

std::vector<float> Finish(std::vector<float> samples, float rmsDb, float ceiling) {
  ceiling *= kHeadroom;
  double sum = 0;
  for (float s : samples) sum += static_cast<double>(s) * s;
  float rms = samples.empty() ? 0.f : static_cast<float>(std::sqrt(sum / samples.size()));
  float gain = rms > 0 ? kHeadroom * std::pow(10.f, rmsDb / 20) / rms : 0.f;
  // Above the knee, the level bends smoothly towards the ceiling and never reaches it.
  const float knee = 0.7f * ceiling, room = ceiling - knee;
  for (float& s : samples) {
    float v = s * gain, a = std::abs(v);
    if (a > knee) v = std::copysign(knee + room * std::tanh((a - knee) / room), v);
    s = v;
  }
  return samples;
}

}  // namespace

// Clips render when first heard: a headless run, which only records what played, makes none.
AudioClipPtr Leveled(const Synth& synth, std::string name, float rmsDb, float ceiling) {
  return std::make_shared<AudioClip>(
      std::move(name), synth.RenderedSampleCount(), synth.sampleRate(),
      [synth, rmsDb, ceiling] { return Finish(synth.Render(0), rmsDb, ceiling); });
}

AudioClipPtr LeveledLoop(const Synth& synth, std::string name, float loopSeconds, float rmsDb,
                         float ceiling) {
  return std::make_shared<AudioClip>(std::move(name), synth.LoopSampleCount(loopSeconds),
                                     synth.sampleRate(), [synth, loopSeconds, rmsDb, ceiling] {
                                       return Finish(synth.RenderLoop(loopSeconds, 0), rmsDb,
                                                     ceiling);
                                     });
}

}  // namespace sprint::sound
