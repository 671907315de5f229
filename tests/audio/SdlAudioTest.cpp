#include <gtest/gtest.h>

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
  EXPECT_FALSE(backend.IsPlaying(stopped));
  EXPECT_EQ(renders, 3);
  for (const AudioClipPtr& clip : {music, effect, dropped}) EXPECT_FALSE(clip->isRendered());
  // A clip made once plays at once the next time.
  VoiceId again = audio.Play({effect, 1, 1.5f, false, AudioBus::Effects});
  EXPECT_TRUE(backend.IsPlaying(again));
  EXPECT_EQ(renders, 3);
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
}

}  // namespace
}  // namespace sprint
