/*
 * Checks that text loads by a path relative to the root, that paths leading out of it are refused
 * with a logged error, and in what order the root folder is chosen. Each test gets a fresh
 * temporary tree with one real level, a file outside the root and symlinks that lead out to it.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "TestEngine.h"
#include "platform/data/Resources.h"

namespace fs = std::filesystem;

namespace sprint {
namespace {

class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run side by side out of each other's tree.
    base = fs::temp_directory_path() / ("res-test-" + std::to_string(::getpid()));
    fs::remove_all(base);
    fs::create_directories(base / "root/Levels");
    std::ofstream(base / "root/Levels/level7.json") << R"({"ok":1})";
    std::ofstream(base / "secret.txt") << "outside";
    fs::create_symlink(base / "secret.txt", base / "root/Levels/sneaky.txt");
    // Through this link "up/secret" reaches the outside file without any ".." in the path.
    fs::create_directory_symlink(base, base / "root/up");
  }
  void TearDown() override { fs::remove_all(base); }
  fs::path base;
};

TEST_F(ResourcesTest, LoadsByPathWithTheExtensionAdded) {
  ResourceStore store((base / "root").string());
  EXPECT_EQ(store.LoadText("Levels/level7").value_or(""), R"({"ok":1})");
  EXPECT_FALSE(store.LoadText("Levels/level8").has_value());
}

TEST_F(ResourcesTest, PathsThatLeaveTheRootAreRefused) {
  EngineConfig config = test::QuietConfig();
  config.resourceDir = (base / "root").string();
  Engine engine(config);
  const char* refused[] = {"../secret",
                           "Levels/../../secret",
                           "/etc/passwd",
                           "Levels\\level7",
                           "Levels/sneaky",
                           "up/secret",
                           "",
                           "Levels/level7;rm"};
  for (const char* path : refused) {
    // Cleared for each path, so the single error counted below belongs to that path alone.
    engine.log().Clear();
    EXPECT_FALSE(Resources::LoadText(path).has_value()) << path;
    EXPECT_EQ(engine.log().Count(LogLevel::Error), 1u) << path;
  }
}

TEST_F(ResourcesTest, TheRootIsTheSettingThenTheInstalledLayoutThenTheSourceTree) {
  fs::create_directories(base / "usr/games");
  fs::create_directories(base / "usr/share/spotlight-sprint/Levels");
  fs::create_directories(base / "bare/bin");
  const std::string installed = (base / "usr/games/spotlight-sprint").string();
  const std::string bare = (base / "bare/bin/spotlight-sprint").string();
  const std::string tree = (base / "root").string();
  EXPECT_EQ(ResourceStore::RootFor(installed, "/set/by/hand", tree), "/set/by/hand");
  // The installed folder wins here although the source tree exists too.
  EXPECT_EQ(ResourceStore::RootFor(installed, "", tree),
            (base / "usr/share/spotlight-sprint").string());
  EXPECT_EQ(ResourceStore::RootFor(bare, "", tree), tree);
  // With neither an installed folder nor a source tree, the answer is "resources" beside the
  // program, even though that folder does not exist here.
  EXPECT_EQ(ResourceStore::RootFor(bare, "", (base / "gone").string()),
            (base / "bare/bin/resources").string());
}

}  // namespace
}  // namespace sprint
