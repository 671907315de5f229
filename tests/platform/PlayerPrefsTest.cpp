#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "TestEngine.h"
#include "platform/PlayerPrefs.h"

namespace fs = std::filesystem;

namespace sprint {
namespace {

class PlayerPrefsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("prefs-test-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  EngineConfig Config() {
    EngineConfig c = test::QuietConfig();
    c.usePrefsFile = true;
    c.dataDir = dir.string();
    return c;
  }
  fs::path dir;
};

TEST_F(PlayerPrefsTest, SavedValuesSurviveAKilledProcessAndUnsavedOnesDoNot) {
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    Engine engine(Config());
    PlayerPrefs::SetInt("Coins", 120);
    PlayerPrefs::SetString("Name", "Zoë");
    PlayerPrefs::SetInt("Doomed", 1);
    PlayerPrefs::DeleteKey("Doomed");
    PlayerPrefs::Save();
    PlayerPrefs::SetInt("Coins", 999);  // never saved
    PlayerPrefs::SetInt("Level", 5);
    ::kill(::getpid(), SIGKILL);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status));

  Engine engine(Config());
  EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 120);
  EXPECT_EQ(PlayerPrefs::GetString("Name", "Player"), "Zoë");
  EXPECT_FALSE(PlayerPrefs::HasKey("Level"));
  EXPECT_FALSE(PlayerPrefs::HasKey("Doomed"));
  EXPECT_EQ(PlayerPrefs::GetInt("Level", 1), 1);
}

TEST_F(PlayerPrefsTest, QuitSavesAndTypesKeepTheirDefaults) {
  {
    Engine engine(Config());
    PlayerPrefs::SetInt("Level", 3);
    PlayerPrefs::SetString("LastSpinTime", "5248");
    PlayerPrefs::SetFloat("Volume", 0.5f);
    engine.Shutdown();
  }
  Engine engine(Config());
  EXPECT_EQ(PlayerPrefs::GetInt("Level", 1), 3);
  EXPECT_EQ(PlayerPrefs::GetString("LastSpinTime"), "5248");
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Volume"), 0.5f);
  EXPECT_EQ(PlayerPrefs::GetInt("LastSpinTime", -1), -1);  // a string key read as int: the default
  PlayerPrefs::DeleteAll();
  PlayerPrefs::Save();
  EXPECT_FALSE(PlayerPrefs::HasKey("Level"));
}

TEST_F(PlayerPrefsTest, CorruptFileIsMovedAsideAndDefaultsAreRead) {
  const char* contents[] = {"this is not a database at all, just text", ""};
  for (const char* text : contents) {
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "prefs.sqlite3") << text << std::string(4096, '\x7f');
    Engine engine(Config());
    EXPECT_EQ(PlayerPrefs::GetInt("Coins", 0), 0);
    EXPECT_EQ(engine.log().Count(LogLevel::Error), 1u);
    EXPECT_TRUE(engine.log().Contains("moved aside"));
    EXPECT_FALSE(engine.prefs().movedAsidePath().empty());
    EXPECT_TRUE(fs::exists(engine.prefs().movedAsidePath()));
    PlayerPrefs::SetInt("Coins", 4);
    EXPECT_TRUE(PlayerPrefs::Save());
  }
  Engine engine(Config());
  EXPECT_EQ(PlayerPrefs::GetInt("Coins", 0), 4);
}

TEST_F(PlayerPrefsTest, UnwritableFolderReportsFailureInsteadOfSuccess) {
  EngineConfig c = Config();
  c.dataDir = "/proc/spotlight-no-such-place";
  Engine engine(c);
  PlayerPrefs::SetInt("Coins", 3);
  EXPECT_FALSE(PlayerPrefs::Save());
  EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 3);  // still in memory, nothing lost this run
  EXPECT_GE(engine.log().Count(LogLevel::Error), 1u);
}

}  // namespace
}  // namespace sprint
