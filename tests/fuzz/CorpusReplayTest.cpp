// Every saved fuzz input, replayed through its target in the regular (sanitizer) build: inputs
// that once found a fault stay in the corpus and must keep passing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "FuzzTargets.h"
#include "TestEngine.h"

namespace fs = std::filesystem;

namespace sprint::fuzz {
namespace {

struct Target {
  const char* name;
  int (*run)(const uint8_t*, size_t);
};

const Target kTargets[] = {
    {"TranslationFile", FuzzTranslationFile},
    {"PrefsValue", FuzzPrefsValue},
    {"TimeStamp", FuzzTimeStamp},
    {"CommandLine", FuzzCommandLine},
    {"LevelFile", FuzzLevelFile},
    {"SectionFile", FuzzSectionFile},
    {"ReplayFile", FuzzReplayFile},
    {"RewardTable", FuzzRewardTable},
    {"PaletteTable", FuzzPaletteTable},
    {"SectionLists", FuzzSectionLists},
    {"Script", FuzzScript},
    {"TuningFile", FuzzTuningFile},
};

class CorpusReplayTest : public ::testing::TestWithParam<Target> {};

TEST_P(CorpusReplayTest, EverySavedInputPasses) {
  // The readers may log; a quiet engine keeps the lines off the test output.
  Engine engine{test::QuietConfig()};
  const fs::path folder = fs::path(SPOTLIGHT_FUZZ_CORPUS_DIR) / GetParam().name;
  ASSERT_TRUE(fs::is_directory(folder)) << folder;
  size_t replayed = 0;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
    SCOPED_TRACE(entry.path().string());
    GetParam().run(bytes.data(), bytes.size());
    ++replayed;
  }
  EXPECT_GT(replayed, 0u) << "the corpus of " << GetParam().name << " is empty";
}

INSTANTIATE_TEST_SUITE_P(Fuzz, CorpusReplayTest, ::testing::ValuesIn(kTargets),
                         [](const ::testing::TestParamInfo<Target>& target) {
                           return std::string(target.param.name);
                         });

}  // namespace
}  // namespace sprint::fuzz
