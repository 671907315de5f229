/*
 * Sends analytics events through a running engine and checks what reaches the JSON-lines file or
 * the in-memory recorder, then checks the title animation frame by frame. Each test builds its own
 * Engine first, because the Analytics, Haptics and Services calls reach whatever that engine set
 * up or the test put in its place. File tests work in a temp folder with the process id in its
 * name, cleared before and after, so parallel runs don't read each other's events. Animation tests
 * move time on only through RunFrames.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <unistd.h>

#include "TestEngine.h"
#include "notices/TextAnimation.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/services/FileAnalytics.h"
#include "platform/services/Services.h"
#include "platform/ui/UiBuilder.h"

namespace sprint {
namespace {

namespace fs = std::filesystem;

TEST(AnalyticsTest, LinesParseBackToTheEventsSent) {
  fs::path dir = fs::temp_directory_path() / ("sprint-analytics-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  EngineConfig config = test::QuietConfig();
  config.dataDir = dir.string();
  config.usePrefsFile = true;  // a run with a profile keeps its events beside it
  {
    // The engine lives in its own block so that it is gone before the test appends to its file by
    // hand and reads it back.
    Engine engine{config};
    auto& analytics = Analytics::Get();
    analytics.ProgressionEvent(ProgressionStatus::Start, "00007");
    // The skipped third name leaves no entry behind: the event reads back with two names and score
    // 2. The shorter call below takes its number, 3, as the score too.
    analytics.ProgressionEvent(ProgressionStatus::Complete, "00007CheckpointsDeaths",
                               "00007CheckpointsDeaths_01", {}, 2);
    analytics.ProgressionEvent(ProgressionStatus::Complete, "00007", 3);
    analytics.LevelStart("00007");
    analytics.LevelComplete("00007", {{"rank", 1}, {"total_deaths", 4}});
    analytics.CustomEvent("skin_used", {{"skin_ID", 5}});
  }
  // A torn last line (a crash while writing) is skipped, the rest reads back.
  std::ofstream(dir / "analytics.jsonl", std::ios::app) << "{\"type\":\"cus";

  auto events = FileAnalytics::ReadAll((dir / "analytics.jsonl").string());
  // Six calls above give six events. The torn line would make a seventh if the reader took it, or
  // could cost the others if it stopped the read.
  ASSERT_EQ(events.size(), 6u);
  EXPECT_EQ(events[0], (AnalyticsEvent{"progression", "start", {"00007"}, std::nullopt, {}}));
  EXPECT_EQ(events[1], (AnalyticsEvent{"progression",
                                       "complete",
                                       {"00007CheckpointsDeaths", "00007CheckpointsDeaths_01"},
                                       2,
                                       {}}));
  EXPECT_EQ(events[2].score, 3);
  EXPECT_EQ(events[3], (AnalyticsEvent{"level_start", "", {"00007"}, std::nullopt, {}}));
  EXPECT_EQ(events[4].fields, (std::map<std::string, int>{{"rank", 1}, {"total_deaths", 4}}));
  EXPECT_EQ(events[5],
            (AnalyticsEvent{"custom", "", {"skin_used"}, std::nullopt, {{"skin_ID", 5}}}));
  fs::remove_all(dir);
}

// The file rotates at its size, across runs too: the folder keeps the last events, in two files
// of at most the rotation size, in the order they were sent.
TEST(AnalyticsTest, TheFileRotatesAtItsSizeKeepingTheLastEvents) {
  fs::path dir = fs::temp_directory_path() / ("sprint-rotation-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  EngineConfig config = test::QuietConfig();
  config.dataDir = dir.string();
  Engine engine{config};
  const std::string path = (dir / "analytics.jsonl").string();
  // Small enough that 120 short events outgrow one file, so the rotation really happens.
  constexpr std::uintmax_t kRotate = 2000;
  for (int run = 0; run < 3; ++run) {  // each run starts with the size the file has
    FileAnalytics analytics(path, kRotate);
    // Numbers run on across the runs: run 0 sends 0 to 39, run 1 starts at 40, and the last event
    // of run 2 is 2 * 40 + 39 = 119.
    for (int i = 0; i < 40; ++i) analytics.CustomEvent("n", {{"i", run * 40 + i}});
  }
  EXPECT_LE(fs::file_size(path), kRotate);
  EXPECT_LE(fs::file_size(FileAnalytics::OlderPath(path)), kRotate);
  // The current file alone is at most kRotate, so a larger sum means that the older file still
  // holds events.
  EXPECT_GT(fs::file_size(path) + fs::file_size(FileAnalytics::OlderPath(path)), kRotate);
  auto events = FileAnalytics::ReadAll(path);
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back().fields.at("i"), 119);
  // Steps of exactly one show that no event is lost, doubled or out of order where one file, or
  // one run, follows another. The first number isn't checked, as rotation may drop the oldest.
  for (size_t i = 1; i < events.size(); ++i)
    EXPECT_EQ(events[i].fields.at("i"), events[i - 1].fields.at("i") + 1);
  fs::remove_all(dir);
}

// Tests and benchmarks run without a profile file: the player's data folder (the default one,
// from the environment) stays untouched and the events stay in memory.
TEST(AnalyticsTest, ARunWithoutAProfileFileWritesNothingOutsideItsScratchFolder) {
  fs::path scratch =
      fs::temp_directory_path() / ("sprint-no-profile-" + std::to_string(::getpid()));
  fs::remove_all(scratch);
  fs::create_directories(scratch / "home");
  // Copies the value, since the pointer from getenv may not outlive the setenv calls below. An
  // unset variable stays nullopt, so that it is unset again at the end rather than set to an empty
  // text.
  auto saved = [](const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
  };
  const std::optional<std::string> xdg = saved("XDG_DATA_HOME"), home = saved("HOME");
  ::setenv("XDG_DATA_HOME", (scratch / "data").c_str(), 1);
  ::setenv("HOME", (scratch / "home").c_str(), 1);
  size_t recorded = 0;
  {
    Engine engine{test::QuietConfig()};
    Analytics::Get().LevelStart("00003");
    Analytics::Get().ProgressionEvent(ProgressionStatus::Complete, "00003", 2);
    // The cast gives null for any other kind of analytics, so it proves that this engine keeps its
    // events in memory. The count is copied out because the recorder is not to be used once the
    // engine is gone.
    auto* memory = dynamic_cast<RecordingAnalytics*>(&Analytics::Get());
    ASSERT_NE(memory, nullptr);
    recorded = memory->events.size();
  }
  for (auto [name, value] : {std::pair{"XDG_DATA_HOME", xdg}, std::pair{"HOME", home}})
    value ? ::setenv(name, value->c_str(), 1) : ::unsetenv(name);
  EXPECT_EQ(recorded, 2u);
  // Only "home" was created beforehand, so "data" must not exist at all, while "home" must exist
  // and be empty.
  EXPECT_FALSE(fs::exists(scratch / "data"));
  EXPECT_TRUE(fs::is_empty(scratch / "home"));
  fs::remove_all(scratch);
}

TEST(AnalyticsTest, FakesRecordInMemory) {
  Engine engine{test::QuietConfig()};
  // Services takes ownership and hands back a reference of the fake's own type, through which the
  // test reads what the game-side calls recorded.
  auto& analytics = Services::Current().SetAnalytics(std::make_unique<RecordingAnalytics>());
  auto& haptics = Services::Current().SetHaptics(std::make_unique<RecordingHaptics>());
  Analytics::Get().CustomEvent("skin_used", {{"skin_ID", 2}});
  Haptics::Light();
  Haptics::Light();
  ASSERT_EQ(analytics.events.size(), 1u);
  EXPECT_EQ(analytics.events[0].fields.at("skin_ID"), 2);
  EXPECT_EQ(haptics.lightImpulses, 2);
}

TEST(TextAnimationTest, GrowsInFromItsStartEachTimeItPlays) {
  Engine engine{test::QuietConfig()};
  auto* title = GameObject::Create("LevelText");
  // A scale other than 1 shows that the animation multiplies the object's own scale: it begins at
  // 2 * startScale and comes to rest at 2, not 1.
  title->transform().SetLocalScale({2, 2, 2});
  auto* animation = title->AddComponent<TextAnimation>();
  EXPECT_NEAR(title->transform().localScale().x, 2 * animation->startScale, 1e-4f);
  engine.RunFrames(60);
  EXPECT_FALSE(animation->isPlaying());
  EXPECT_FLOAT_EQ(title->transform().localScale().x, 2.f);
  animation->Play();
  // Three frames into the second play the scale is above its resting 2, so callers can't take the
  // final size as the largest one.
  engine.RunFrames(3);
  EXPECT_TRUE(animation->isPlaying());
  EXPECT_GT(title->transform().localScale().x, 2.f);
}

TEST(TextAnimationTest, FadesTheTitleInOnACanvas) {
  Engine engine{test::QuietConfig()};
  GameObject* canvas = ui::MakeCanvas("Canvas");
  Text* title = ui::Label(canvas, "Level 7", 90);
  auto* animation = title->gameObject().AddComponent<TextAnimation>();
  // No frame has run yet: adding the component is enough to hide the title, so it never shows at
  // full strength before its fade.
  EXPECT_NEAR(title->color.a, 0.f, 1e-4f);
  engine.RunFrames(6);
  EXPECT_GT(title->color.a, 0.f);
  EXPECT_LT(title->color.a, 1.f);
  engine.RunFrames(60);
  EXPECT_FALSE(animation->isPlaying());
  EXPECT_FLOAT_EQ(title->color.a, 1.f);
}

}  // namespace
}  // namespace sprint
