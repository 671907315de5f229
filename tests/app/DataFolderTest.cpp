// The data folder a run plays on: every way it can fail is a reason in a few words (never an
// exception), and one game at a time writes it.
#include "app/DataFolder.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace sprint {
namespace {

namespace fs = std::filesystem;

class DataFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() /
           ("spotlight-folder-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root);
    fs::create_directories(root);
  }
  void TearDown() override {
    fs::permissions(root, fs::perms::owner_all, fs::perm_options::add);
    std::error_code ec;
    for (const auto& entry : fs::recursive_directory_iterator(root, ec))
      fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(root);
  }

  struct Run {
    int code = -1;
    std::string out, err;
  };
  // The game with these arguments and environment settings ("NAME=value ...").
  Run Game(const std::string& args, const std::string& environment = "") const {
    const fs::path out = root / "out.txt", err = root / "err.txt";
    std::string command = "env " + environment + " " + SPOTLIGHT_GAME_EXE + " " + args + " >" +
                          out.string() + " 2>" + err.string();
    int status = std::system(command.c_str());
    auto read = [](const fs::path& file) {
      std::ifstream in(file);
      std::stringstream text;
      text << in.rdbuf();
      return text.str();
    };
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, read(out), read(err)};
  }
  static size_t Count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
  }

  fs::path root;
};

TEST_F(DataFolderTest, EveryFolderThatCannotBeUsedSaysWhy) {
  fs::create_symlink(root / "loop-b", root / "loop-a");
  fs::create_symlink(root / "loop-a", root / "loop-b");
  fs::create_symlink(root / "gone", root / "dangling");
  std::ofstream(root / "file") << "x";
  struct Case {
    const char* what;
    fs::path folder;
    const char* reason;
  };
  const Case cases[] = {
      {"a loop of links", root / "loop-a", "cannot be reached (Too many levels of symbolic links)"},
      {"a folder under a loop", root / "loop-a" / "below", "Too many levels of symbolic links"},
      {"a name too long", root / std::string(300, 'n'), "File name too long"},
      {"a dangling link", root / "dangling", "symbolic link to"},
      {"a file", root / "file", "it is not a folder"},
      {"a folder under a file", root / "file" / "below", "Not a directory"},
  };
  for (const Case& c : cases) {
    std::string why = DataFolderProblem(c.folder.string());
    EXPECT_NE(why.find(c.reason), std::string::npos) << c.what << ": " << why;
  }
  EXPECT_NE(DataFolderProblem((root / "dangling").string()).find("which does not exist"),
            std::string::npos);
  EXPECT_EQ(DataFolderProblem((root / "fresh" / "folder").string()), "");
  if (::geteuid() != 0) {  // the superuser searches any folder
    fs::create_directories(root / "locked" / "inside");
    fs::permissions(root / "locked", fs::perms::owner_read);
    EXPECT_NE(DataFolderProblem((root / "locked" / "inside").string()).find("Permission denied"),
              std::string::npos);
  }
}

// Named with --data-dir, a folder that cannot be used stops the game with one line; the default
// folder lets it play on, saying once that progress will not be kept.
TEST_F(DataFolderTest, ABrokenNamedFolderStopsTheRunAndABrokenDefaultOneDoesNot) {
  fs::create_symlink(root / "loop-b", root / "loop-a");
  fs::create_symlink(root / "loop-a", root / "loop-b");
  Run named = Game("--headless --frames 1 --data-dir " + (root / "loop-a").string());
  EXPECT_EQ(named.code, 2);
  EXPECT_EQ(Count(named.err, "\n"), 1u) << named.err;
  EXPECT_NE(named.err.find("Too many levels of symbolic links"), std::string::npos);

  Run byDefault = Game("--headless --frames 60", "XDG_DATA_HOME=" + (root / "loop-a").string());
  EXPECT_EQ(byDefault.code, 0) << byDefault.err;
  EXPECT_EQ(Count(byDefault.err, "progress will not be kept"), 1u) << byDefault.err;
}

// A second game on a profile in use: named, it stops (exit 2); by default it plays on a read-only
// profile, writes nothing to the folder and says its saves failed.
TEST_F(DataFolderTest, ASecondGameOnAFolderInUseNeverWritesIt) {
  const fs::path named = root / "named";
  fs::create_directories(named);
  auto held = FolderLock::TryLock(named.string());
  ASSERT_TRUE(held->held());
  Run second = Game("--headless --frames 1 --data-dir " + named.string());
  EXPECT_EQ(second.code, 2);
  EXPECT_NE(second.err.find("in use by another game"), std::string::npos) << second.err;
  EXPECT_FALSE(fs::exists(named / "prefs.sqlite3"));

  const fs::path home = root / "home";
  const fs::path folder = home / "spotlight-sprint";
  fs::create_directories(folder);
  auto heldToo = FolderLock::TryLock(folder.string());
  ASSERT_TRUE(heldToo->held());
  Run race = Game("--headless --autoplay --seed 3", "XDG_DATA_HOME=" + home.string());
  EXPECT_EQ(race.code, 0) << race.err;
  EXPECT_NE(race.out.find("\"saved\":false"), std::string::npos) << race.out;
  EXPECT_EQ(Count(race.err, "progress will not be kept"), 1u) << race.err;
  for (const char* written : {"prefs.sqlite3", "analytics.jsonl", "replays"})
    EXPECT_FALSE(fs::exists(folder / written)) << written;

  // Once the first game has gone, the folder is free again.
  heldToo.reset();
  Run after = Game("--headless --frames 1 --data-dir " + folder.string());
  EXPECT_EQ(after.code, 0) << after.err;
  EXPECT_TRUE(fs::exists(folder / "prefs.sqlite3"));
}

}  // namespace
}  // namespace sprint
