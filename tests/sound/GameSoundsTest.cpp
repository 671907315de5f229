// The clips the game synthesises: clean at both ends, never clipped, loops without a seam; and
// their export as WAV files.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "content/sounds/GameSounds.h"
#include "content/sounds/SoundExport.h"

namespace sprint {
namespace {

TEST(GameSoundsTest, EffectsStartAndEndSilentAndNeverClip) {
  const GameSounds& sounds = GetGameSounds();
  std::set<std::string> names;
  for (const AudioClipPtr& clip : sounds.Effects()) {
    ASSERT_NE(clip, nullptr);
    SCOPED_TRACE(clip->name());
    EXPECT_TRUE(names.insert(clip->name()).second) << "two sounds share a name";
    ASSERT_GT(clip->sampleCount(), 100u);
    EXPECT_LT(std::abs(clip->samples().front()), 1e-3f);
    EXPECT_LT(std::abs(clip->samples().back()), 1e-3f);
    EXPECT_LT(clip->Peak(), 0.98f);
    EXPECT_GT(clip->Peak(), 0.1f);  // not a silent clip either
    EXPECT_LE(clip->length(), 2.5f);
  }
  EXPECT_EQ(sounds.jumps.size(), 3u);
}

// A sound device lets a clip's samples go once it holds its own copy; reading them again must
// give the very same sound, or a second pitch of a clip would differ from the first.
TEST(GameSoundsTest, ReleasedClipsRenderTheSameSamplesAgain) {
  const GameSounds& sounds = GetGameSounds();
  for (const AudioClipPtr& clip : {sounds.running, sounds.firework, sounds.jumps[1]}) {
    SCOPED_TRACE(clip->name());
    std::vector<float> first = clip->samples();
    clip->ReleaseSamples();
    EXPECT_FALSE(clip->isRendered());
    EXPECT_EQ(clip->samples(), first);
  }
}

TEST(GameSoundsTest, LoopsJoinWithoutASeam) {
  for (const AudioClipPtr& loop : GetGameSounds().Loops()) {
    ASSERT_NE(loop, nullptr);
    SCOPED_TRACE(loop->name());
    const auto& s = loop->samples();
    EXPECT_LT(loop->Peak(), 0.98f);
    // The jump from the last sample back to the first is no bigger than the wave's own steps.
    float largestStep = 0;
    for (size_t i = 1; i < s.size(); ++i)
      largestStep = std::max(largestStep, std::abs(s[i] - s[i - 1]));
    EXPECT_LE(std::abs(s.front() - s.back()), largestStep);
  }
  // Whole bars: the race loop is eight bars at 120 beats a minute.
  EXPECT_NEAR(GetGameSounds().raceMusic->length(), 16.f, 1e-3f);
}

TEST(GameSoundsTest, ExportWritesEveryClipAsWavAndRefusesAFolderItCannotMake) {
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / ("sprint-sounds-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  std::string error;
  ASSERT_TRUE(ExportGameSounds(dir.string(), error)) << error;
  const GameSounds& sounds = GetGameSounds();
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()),
            static_cast<long>(sounds.Effects().size() + sounds.Loops().size()));
  std::ifstream wav(dir / "Checkpoint.wav", std::ios::binary);
  char header[44];
  ASSERT_TRUE(wav.read(header, sizeof header));
  EXPECT_EQ(std::string(header, 4), "RIFF");
  EXPECT_EQ(std::string(header + 8, 8), "WAVEfmt ");
  EXPECT_EQ(fs::file_size(dir / "Checkpoint.wav"), 44 + 2 * sounds.checkpoint->sampleCount());

  // A file where the folder should be: a message, not a crash.
  std::ofstream(dir / "taken") << "x";
  EXPECT_FALSE(ExportGameSounds((dir / "taken" / "sounds").string(), error));
  EXPECT_NE(error.find("taken"), std::string::npos) << error;
  fs::remove_all(dir);
}

}  // namespace
}  // namespace sprint
