#include <gtest/gtest.h>

#include <cmath>

#include "TestEngine.h"
#include "platform/GameObject.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/audio/Synth.h"

namespace sprint {
namespace {

TEST(SynthTest, NoteNamesAndToneShape) {
  EXPECT_FLOAT_EQ(Synth::Note("A4"), 440.f);
  EXPECT_NEAR(Synth::Note("C4"), 261.63f, 0.01f);
  EXPECT_NEAR(Synth::Note("C#5"), Synth::Note("Db5"), 1e-3f);
  EXPECT_EQ(Synth::Note("H2"), 0.f);
  EXPECT_EQ(Synth::Note("A"), 0.f);

  // A 100 Hz square over 0.1 s: ten cycles, so the sign changes twenty times (minus the start).
  Envelope flat{0, 0, 1, 0};
  auto clip = Synth(8000).Tone(Waveform::Square, 100, 0.1f, 0.5f, 0, flat).Build("Square");
  ASSERT_EQ(clip->sampleCount(), 800u);
  int flips = 0;
  for (size_t i = 1; i < clip->sampleCount(); ++i)
    flips += (clip->samples()[i] > 0) != (clip->samples()[i - 1] > 0);
  EXPECT_EQ(flips, 19);
  EXPECT_NEAR(clip->Peak(), 0.5f, 1e-4f);
}

TEST(SynthTest, EnvelopeSequenceAndMixStayInRange) {
  Envelope env{0.1f, 0.1f, 0.5f, 0.1f};
  EXPECT_FLOAT_EQ(env.LevelAt(0.05f, 1), 0.5f);      // half-way up the attack
  EXPECT_FLOAT_EQ(env.LevelAt(0.5f, 1), 0.5f);       // sustain
  EXPECT_NEAR(env.LevelAt(0.95f, 1), 0.25f, 1e-5f);  // half-way through the release
  EXPECT_EQ(env.LevelAt(1.f, 1), 0.f);

  Synth loud;
  loud.Chord(Waveform::Saw, {220, 277, 330}, 0.3f, 3.f).Noise(0.3f, 2.f, 0.1f, 2000);
  loud.Sequence(Waveform::Triangle, {440, 0, 660}, 0.1f, 1.f, 0.4f);
  EXPECT_NEAR(loud.length(), 0.7f, 1e-5f);
  auto clip = loud.Build("Loud", 0.9f);
  EXPECT_LE(clip->Peak(), 0.9f + 1e-5f);
  EXPECT_GT(clip->Peak(), 0.5f);
  // The rest in the sequence is silent.
  size_t rest = static_cast<size_t>(0.55f * 44100);
  EXPECT_EQ(clip->samples()[rest], 0.f);
  // Same notes, same seed: the same samples.
  EXPECT_EQ(loud.Render(), Synth(loud).Render());
  auto pcm = clip->ToInt16();
  EXPECT_EQ(AudioClip::FromInt16("Back", pcm)->sampleCount(), clip->sampleCount());
}

class AudioSourceTest : public ::testing::Test {
 protected:
  Engine engine{test::QuietConfig()};
  AudioClipPtr beep = Synth().Tone(Waveform::Sine, 440, 0.5f).Build("Beep");
  NullAudioBackend& backend() {
    return *engine.GetOrAddSystem<AudioSystem>().GetBackend<NullAudioBackend>();
  }
};

TEST_F(AudioSourceTest, SourcePlaysStopsAndEndsWithItsClip) {
  auto* source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
  source->clip = beep;
  source->volume = 0.4f;
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  ASSERT_EQ(backend().played().size(), 1u);
  EXPECT_EQ(backend().played()[0].clip, "Beep");
  EXPECT_FLOAT_EQ(backend().played()[0].volume, 0.4f);

  source->Pause();
  engine.RunFrames(60);
  EXPECT_FALSE(source->isPlaying());
  source->UnPause();
  EXPECT_TRUE(source->isPlaying());
  engine.RunFrames(40);  // 0.5 s clip ends
  EXPECT_FALSE(source->isPlaying());

  source->loop = true;
  source->Play();
  source->mute = true;
  engine.RunFrames(120);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(backend().voiceVolume(backend().played().size()), 0.f);
  source->gameObject().SetActive(false);
  EXPECT_EQ(backend().activeVoiceCount(), 0u);
}

TEST_F(AudioSourceTest, PlayOnAwakeClipAtPointAndBusVolumes) {
  auto& audio = engine.GetOrAddSystem<AudioSystem>();
  audio.SetMusicVolume(0.25f);
  audio.SetEffectsVolume(2.f);
  auto* go = GameObject::Create("Music");
  go->SetActive(false);
  auto* music = go->AddComponent<AudioSource>();
  music->clip = beep;
  music->playOnAwake = true;
  music->bus = AudioBus::Music;
  go->SetActive(true);
  AudioSource::PlayClipAtPoint(beep, {1, 2, 3}, 0.7f);

  ASSERT_EQ(backend().played().size(), 2u);
  EXPECT_EQ(backend().played()[0].bus, AudioBus::Music);
  EXPECT_FLOAT_EQ(backend().played()[0].busVolume, 0.25f);
  EXPECT_FLOAT_EQ(backend().played()[1].volume, 0.7f);
  EXPECT_FLOAT_EQ(backend().played()[1].busVolume, 1.f);  // clamped
}

}  // namespace
}  // namespace sprint
