#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>

#include "TestEngine.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/Synth.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlAudioBackend.h"
#include "platform/sdl/SdlClipConverter.h"
#include "platform/sdl/SdlMusicLoops.h"

namespace sprint {
namespace {

// Under SDL_AUDIODRIVER=dummy the mixer runs without a sound card.
TEST(SdlAudioTest, MixerBackendPlaysConvertedChunks) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 0);
  Engine engine{test::QuietConfig()};
  if (!InstallSdlAudio(engine)) GTEST_SKIP() << "no audio device";
  auto& audio = engine.GetOrAddSystem<AudioSystem>();
  ASSERT_NE(audio.GetBackend<SdlAudioBackend>(), nullptr);
  auto clip = Synth().Tone(Waveform::Sine, 440, 0.3f).Build("Beep");
  VoiceId voice = audio.Play({clip, 0.5f, 1.5f, true, AudioBus::Effects});
  ASSERT_NE(voice, 0u);
  EXPECT_TRUE(audio.backend().IsPlaying(voice));
  audio.SetEffectsVolume(0.2f);
  // A panned one-shot takes a channel of its own, with its panning set.
  VoiceId left = audio.Play({clip, 0.5f, 1, false, AudioBus::Effects, -0.8f});
  ASSERT_NE(left, 0u);
  EXPECT_NE(left, voice);
  EXPECT_TRUE(audio.backend().IsPlaying(left));
  audio.backend().Stop(voice);
  EXPECT_FALSE(audio.backend().IsPlaying(voice));
  EXPECT_FALSE(audio.backend().IsPlaying(voice + 100));
}

// Run frames until every clip asked for is made and converted (a few seconds at most).
bool Settle(Engine& engine, SdlAudioBackend& backend) {
  for (int i = 0; i < 500 && !backend.Settled(); ++i) {
    engine.Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  engine.Step();
  return backend.Settled();
}

// Clips are made in the background once the first frame is over; a voice asked for before its
// clip is ready counts as playing at once and starts when the clip is; a voice stopped while it
// waits never starts. Once converted, a lazy clip's own samples are let go.
TEST(SdlAudioTest, VoicesWaitForClipsMadeInTheBackground) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 0);
  Engine engine{test::QuietConfig()};
  if (!InstallSdlAudio(engine)) GTEST_SKIP() << "no audio device";
  auto& audio = engine.GetOrAddSystem<AudioSystem>();
  auto& backend = *audio.GetBackend<SdlAudioBackend>();
  std::atomic<int> renders = 0;
  auto lazy = [&renders](const char* name) {
    return std::make_shared<AudioClip>(name, 4410, 44100, [&renders] {
      ++renders;
      return Synth().Tone(Waveform::Sine, 440, 0.1f).Render();
    });
  };
  AudioClipPtr music = lazy("Music"), effect = lazy("Effect"), dropped = lazy("Dropped");
  audio.Preload(effect, 1.5f);
  VoiceId playing = audio.Play({music, 0.5f, 1, true, AudioBus::Music});
  VoiceId stopped = audio.Play({dropped, 0.5f, 1, true, AudioBus::Effects});
  ASSERT_NE(playing, 0u);
  ASSERT_NE(stopped, 0u);
  EXPECT_TRUE(backend.IsPlaying(playing));
  backend.Stop(stopped);
  EXPECT_FALSE(backend.IsPlaying(stopped));
  EXPECT_EQ(renders, 0) << "nothing is made before the first frame is over";

  ASSERT_TRUE(Settle(engine, backend));
  EXPECT_TRUE(backend.IsPlaying(playing));
  // The music loop plays from the mixer's music hook: paused still counts, stopped does not.
  backend.SetPaused(playing, true);
  EXPECT_TRUE(backend.IsPlaying(playing));
  backend.SetPaused(playing, false);
  EXPECT_FALSE(backend.IsPlaying(stopped));
  EXPECT_EQ(renders, 3);
  for (const AudioClipPtr& clip : {music, effect, dropped}) EXPECT_FALSE(clip->isRendered());
  // A clip made once plays at once the next time.
  VoiceId again = audio.Play({effect, 1, 1.5f, false, AudioBus::Effects});
  EXPECT_TRUE(backend.IsPlaying(again));
  EXPECT_EQ(renders, 3);
  backend.Stop(playing);
  EXPECT_FALSE(backend.IsPlaying(playing));
}

// The device's copy is the clip's 16-bit samples, in the device's channels (SDL goes through
// floats on the way, so a sample may move by one step).
TEST(SdlAudioTest, ConversionKeepsTheSamplesInEachChannel) {
  auto clip = Synth().Tone(Waveform::Square, 300, 0.05f).Build("Square");
  auto result = SdlClipConverter::Convert(clip, 100, DeviceFormat::Requested());
  ASSERT_TRUE(result.error.empty()) << result.error;
  std::vector<int16_t> expected = clip->ToInt16();
  ASSERT_EQ(result.bytes, expected.size() * 4);
  std::vector<int16_t> stereo(expected.size() * 2);
  std::memcpy(stereo.data(), result.pcm.data(), result.bytes);
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NEAR(stereo[2 * i], expected[i], 1) << i;
    EXPECT_EQ(stereo[2 * i + 1], stereo[2 * i]) << i;
  }
  // Pitch resamples: half the speed, twice the frames.
  auto slow = SdlClipConverter::Convert(clip, 50, DeviceFormat::Requested());
  EXPECT_NEAR(static_cast<double>(slow.bytes), 2.0 * result.bytes, 64.0);
}

// A quit does not wait for a clip being made: Stop() returns while the clip's renderer is still
// blocked (were it waited for, this test would hang), and the thread finishes it alone,
// converting nothing after the stop.
TEST(SdlAudioTest, StopLeavesTheClipBeingMadeToTheThread) {
  auto rendering = std::make_shared<std::atomic<bool>>(false);
  auto release = std::make_shared<std::atomic<bool>>(false);
  auto clip = std::make_shared<AudioClip>("Slow", 64, AudioClip::kDefaultSampleRate, [=] {
    rendering->store(true);
    while (!release->load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return std::vector<float>(64, 0.5f);
  });
  std::weak_ptr<AudioClip> watched = clip;
  {
    SdlClipConverter converter(DeviceFormat::Requested());
    converter.Request(clip, 100, false);
    converter.Start();
    while (!rendering->load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    converter.Stop();
    EXPECT_TRUE(converter.TakeFinished().empty());
  }
  clip.reset();
  release->store(true);
  // The thread lets the clip go once it has made it.
  for (int i = 0; i < 5000 && !watched.expired(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_TRUE(watched.expired());
}

// Long clips convert piece by piece: the bytes are the same as converting the whole clip at once.
TEST(SdlAudioTest, ConversionInPiecesMatchesConversionInOneGo) {
  std::vector<float> samples(40000);  // two whole pieces and a part
  for (size_t i = 0; i < samples.size(); ++i)
    samples[i] = std::sin(static_cast<float>(i) * 0.01f) * (i % 7 == 0 ? 1.2f : 0.8f);
  auto clip = std::make_shared<AudioClip>("Long", samples);
  const DeviceFormat device = DeviceFormat::Requested();
  auto result = SdlClipConverter::Convert(clip, 100, device);
  ASSERT_TRUE(result.error.empty()) << result.error;

  auto whole = SdlClipConverter::Convert(clip, 100, device, samples.size());
  ASSERT_GT(samples.size(), 2 * SdlClipConverter::kPieceSamples);
  ASSERT_EQ(result.bytes, whole.bytes);
  EXPECT_TRUE(result.pcm == whole.pcm);
  // A music loop keeps the first channel only: the same samples as the left side.
  auto left = SdlClipConverter::Convert(clip, 100, device, SdlClipConverter::kPieceSamples, true);
  ASSERT_TRUE(left.firstChannel);
  ASSERT_EQ(left.bytes * 2, result.bytes);
  std::vector<int16_t> stereo(result.bytes / 2), mono(left.bytes / 2);
  std::memcpy(stereo.data(), result.pcm.data(), result.bytes);
  std::memcpy(mono.data(), left.pcm.data(), left.bytes);
  size_t differ = 0;
  for (size_t i = 0; i < mono.size(); ++i) differ += mono[i] != stereo[2 * i];
  EXPECT_EQ(differ, 0u);
  // At another pitch the rate changes: the device's channels stay.
  EXPECT_FALSE(SdlClipConverter::Convert(clip, 150, device, 16384, true).firstChannel);
}

// A music loop mixes from one channel: each side gets its samples at the voice's level on top of
// what is there, the loop wraps round, a paused voice is silent but playing, and a stopped one
// fades out within a few milliseconds and is gone.
TEST(SdlAudioTest, MusicLoopsMixFromOneChannel) {
  const DeviceFormat device = DeviceFormat::Requested();
  SdlMusicLoops loops(device.format, 2, device.frequency);
  auto clip = std::make_shared<AudioClip>("Loop", std::vector<float>(3, 0.f));
  loops.Store(clip, {1000, -2000, 3000});
  ASSERT_TRUE(loops.Start(7, clip.get(), 0.5f, false));
  EXPECT_TRUE(loops.IsPlaying(7));
  auto mix = [&](std::vector<int16_t>& frames) {
    loops.Mix(reinterpret_cast<uint8_t*>(frames.data()), static_cast<int>(frames.size() * 2));
  };
  std::vector<int16_t> out(2 * 8, 100);
  mix(out);
  const int16_t expected[] = {600, -900, 1600, 600, -900, 1600, 600, -900};  // level 64 of 128
  for (size_t f = 0; f < 8; ++f) {
    EXPECT_EQ(out[2 * f], expected[f]) << f;
    EXPECT_EQ(out[2 * f + 1], expected[f]) << f;
  }
  loops.SetPaused(7, true);
  std::vector<int16_t> silent(2 * 8, 0);
  mix(silent);
  EXPECT_EQ(silent, std::vector<int16_t>(2 * 8, 0));
  EXPECT_TRUE(loops.IsPlaying(7));
  loops.SetPaused(7, false);
  loops.Stop(7);
  EXPECT_FALSE(loops.IsPlaying(7));
  std::vector<int16_t> fade(2 * static_cast<size_t>(device.frequency) / 50, 0);  // 20 ms
  mix(fade);
  EXPECT_EQ(fade[0], 1500);  // where the loop was, at the level it had
  EXPECT_TRUE(std::all_of(fade.end() - 200, fade.end(), [](int16_t s) { return s == 0; }));
  std::vector<int16_t> after(2 * 8, 0);
  mix(after);
  EXPECT_EQ(after, std::vector<int16_t>(2 * 8, 0));
}

}  // namespace
}  // namespace sprint
