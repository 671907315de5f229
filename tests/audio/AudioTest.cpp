/*
 * Checks sound from the samples up to the voices a scene starts. The synth tests render short
 * waveforms at known rates and compare lengths, peaks and single samples with values worked out by
 * hand. The source tests run an engine whose audio backend plays nothing aloud but records what it
 * was asked to play, with clip, volume, bus and pan. They drive sources through scene objects and
 * frames, then read that record, which keeps growing within a test.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "TestEngine.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/audio/SpatialSound.h"
#include "platform/audio/Synth.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace sprint {
namespace {

TEST(SynthTest, NoteNamesAndToneShape) {
  EXPECT_FLOAT_EQ(Synth::Note("A4"), 440.f);
  EXPECT_NEAR(Synth::Note("C4"), 261.63f, 0.01f);
  // C sharp and D flat are one pitch under two names. An unknown letter or a missing octave gives
  // 0 rather than an error.
  EXPECT_NEAR(Synth::Note("C#5"), Synth::Note("Db5"), 1e-3f);
  EXPECT_EQ(Synth::Note("H2"), 0.f);
  EXPECT_EQ(Synth::Note("A"), 0.f);

  // A 100 Hz square over 0.1 s: ten cycles, so the sign changes twenty times (the band-limited
  // wave starts from zero, mid-way through its first rise).
  Envelope flat{0, 0, 1, 0};
  auto clip = Synth(8000).Tone(Waveform::Square, 100, 0.1f, 0.5f, 0, flat).Build("Square");
  ASSERT_EQ(clip->sampleCount(), 800u);
  int flips = 0;
  // Zero counts as not positive, so leaving the silent first sample is the first flip. The 19
  // changes between the 20 half cycles make up the rest.
  for (size_t i = 1; i < clip->sampleCount(); ++i)
    flips += (clip->samples()[i] > 0) != (clip->samples()[i - 1] > 0);
  EXPECT_EQ(flips, 20);
  EXPECT_NEAR(clip->Peak(), 0.5f, 1e-4f);
}

TEST(SynthTest, EnvelopeSequenceAndMixStayInRange) {
  Envelope env{0.1f, 0.1f, 0.5f, 0.1f};
  EXPECT_FLOAT_EQ(env.LevelAt(0.05f, 1), 0.5f);      // half-way up the attack
  EXPECT_FLOAT_EQ(env.LevelAt(0.5f, 1), 0.5f);       // sustain
  // The release takes the last 0.1 s of a 1 s note, so at 0.95 s half of the 0.5 sustain level is
  // left.
  EXPECT_NEAR(env.LevelAt(0.95f, 1), 0.25f, 1e-5f);  // half-way through the release
  EXPECT_EQ(env.LevelAt(1.f, 1), 0.f);

  Synth loud;
  loud.Chord(Waveform::Saw, {220, 277, 330}, 0.3f, 3.f).Noise(0.3f, 2.f, 0.1f, 2000);
  // Three notes of 0.1 s starting at 0.4 s end at 0.7 s, which sets the whole length. The middle
  // one, frequency 0, is a rest from 0.5 to 0.6 s, and 0.55 s falls inside it.
  loud.Sequence(Waveform::Triangle, {440, 0, 660}, 0.1f, 1.f, 0.4f);
  EXPECT_NEAR(loud.length(), 0.7f, 1e-5f);
  auto clip = loud.Build("Loud", 0.9f);
  // Levels of 3 and 2 go far past full scale, so the peak must be brought under the limit given to
  // Build, yet not be squashed to a whisper.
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
  // Needs the engine to be running on the recording backend, since the pointer is dereferenced
  // without a check.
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
  // These 60 frames are more than the 40 that finish the clip below, so a pause that let time run
  // on would leave nothing to resume.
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
  // Voice ids count up from 1 in play order here, so the number of plays is also the latest
  // voice's id. Muting silences the voice but keeps it running.
  EXPECT_EQ(backend().voiceVolume(backend().played().size()), 0.f);
  source->gameObject().SetActive(false);
  EXPECT_EQ(backend().activeVoiceCount(), 0u);
}

TEST_F(AudioSourceTest, PlayOnAwakeClipAtPointAndBusVolumes) {
  auto& audio = engine.GetOrAddSystem<AudioSystem>();
  audio.SetMusicVolume(0.25f);
  audio.SetEffectsVolume(2.f);
  auto* go = GameObject::Create("Music");
  // Kept inactive until clip, flag and bus are set, because activation is what starts a
  // play-on-awake source.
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

TEST_F(AudioSourceTest, ClipsAtAPointArePannedAndFadeWithDistanceFromTheCamera) {
  GameObject* cameraObject = GameObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->AddComponent<Camera>();
  struct Case {
    const char* where;
    float yaw;  // of the camera
    Vector3 position;
    float pan;   // expected sign: -1 left, 0 centre, +1 right
    float gain;  // < 0: somewhere strictly between 0 and 1
  };
  const Case cases[] = {
      {"ahead, near", 0, {0, 0, 5}, 0, 1},
      {"ahead and left", 0, {-5, 0, 5}, -1, 1},
      {"ahead and right", 0, {5, 0, 5}, 1, 1},
      {"far ahead", 0, {0, 0, 40}, 0, -1},
      {"out of earshot", 0, {0, 0, 400}, 0, 0},
      {"ahead, camera turned right", 90, {0, 0, 5}, -1, 1},
      {"at the camera", 0, {0, 0, 0}, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    cameraObject->transform().SetEulerAngles({0, c.yaw, 0});
    // Earlier cases stay in the record, so only the growth since this point tells whether this
    // clip was started.
    size_t before = backend().played().size();
    AudioSource::PlayClipAtPoint(beep, c.position, 0.5f);
    if (c.gain == 0) {
      EXPECT_EQ(backend().played().size(), before);
      continue;
    }
    ASSERT_EQ(backend().played().size(), before + 1);
    const auto& p = backend().played().back();
    if (c.pan == 0) {
      EXPECT_NEAR(p.pan, 0, 1e-4f);
    }
    if (c.pan != 0) {
      // Multiplying by the expected sign makes one test serve both sides: a pan of -0.5 with -1
      // expected gives 0.5.
      EXPECT_GT(p.pan * c.pan, 0.3f);
    }
    EXPECT_LT(std::abs(p.pan), 0.9f);  // never wholly in one ear
    if (c.gain > 0) {
      EXPECT_FLOAT_EQ(p.volume, 0.5f * c.gain);
    }
    if (c.gain < 0) {
      EXPECT_TRUE(p.volume > 0.02f && p.volume < 0.2f) << p.volume;
    }
  }
  // Farther is quieter, all the way out.
  float last = 1;
  // The first step must already fall below 1, so full gain has to end before 10 units, though the
  // cases above still expect it at 5.
  for (float z = 10; z < 90; z += 10) {
    float gain = Spatialise({}, Quaternion::identity(), {0, 0, z}).gain;
    EXPECT_LT(gain, last) << z;
    last = gain;
  }
}

TEST_F(AudioSourceTest, LazyClipRendersOnceAndOnlyWhenItsSamplesAreRead) {
  int renders = 0;
  auto lazy = std::make_shared<AudioClip>("Lazy", 4410, 44100, [&renders] {
    ++renders;
    return std::vector<float>(100, 0.25f);  // short: padded to the promised length
  });
  EXPECT_FLOAT_EQ(lazy->length(), 0.1f);
  AudioSource::PlayClipAtPoint(lazy, {}, 1);  // the recording backend needs only name and length
  engine.RunFrames(3);
  EXPECT_EQ(renders, 0);
  EXPECT_EQ(backend().CountPlayed("Lazy"), 1u);
  // Reading the samples triggers the one render. The 100 values returned are followed by zeros up
  // to 4410, hence the silent last sample.
  ASSERT_EQ(lazy->samples().size(), 4410u);
  EXPECT_FLOAT_EQ(lazy->Peak(), 0.25f);
  EXPECT_EQ(lazy->samples()[4409], 0.f);
  EXPECT_EQ(renders, 1);
}

TEST(SynthTest, LoopFoldsItsTailIntoItsStart) {
  // A note that rings past the loop's end comes back at its start, so the joint has no gap.
  Envelope flat{0, 0, 1, 0};
  Synth s(1000);
  s.Tone(Waveform::Square, 10, 1.5f, 0.5f, 0, flat);
  // The note has 1500 samples and the loop 1000, so samples 1000 to 1499 are added onto 0 to 499.
  // Sample 10 becomes 0.5 + 0.5, while 725 lies past the fold and keeps 0.5.
  std::vector<float> loop = s.RenderLoop(1.f, 0);
  ASSERT_EQ(loop.size(), 1000u);
  EXPECT_FLOAT_EQ(loop[10], 1.f);    // the first half second twice over
  EXPECT_FLOAT_EQ(loop[725], 0.5f);  // the rest once
  EXPECT_TRUE(s.RenderLoop(0).empty());
}

}  // namespace
}  // namespace sprint
