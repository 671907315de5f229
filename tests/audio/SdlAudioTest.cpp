#include <gtest/gtest.h>

#include <cstdlib>

#include "TestEngine.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/Synth.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlAudioBackend.h"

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

}  // namespace
}  // namespace sprint
