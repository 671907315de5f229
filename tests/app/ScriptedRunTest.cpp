/*
 * Checks what the ads and consent options do to the local publisher, then runs whole scripts
 * through the game binary. The first test works in this process and steps the engine to see when
 * each answer arrives. The second hands script text to RunScriptFile, which starts the game and
 * collects its output. There exit code 0 means passed, 1 a failed expectation or wait, and 2 a
 * script that was refused.
 */
#include "app/ScriptedRun.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "TestEngine.h"
#include "platform/services/RewardedVideoOverlay.h"
#include "platform/services/Services.h"

namespace sprint::test {
namespace {

TEST(ScriptedRunTest, AdsAndConsentOptionsChangeWhatThePublisherStandInAnswers) {
  struct Case {
    const char* ads;
    bool available;
    // What the callback has said by that moment; nullopt means that it has not been called yet.
    std::optional<bool> answerAtOnce, answerNextFrame, answerAfterSixSeconds;
  };
  const Case cases[] = {
      {"", true, std::nullopt, std::nullopt, true},  // the countdown a player sits through
      {"complete", true, std::nullopt, true, true},
      {"close", true, std::nullopt, false, false},
      {"unavailable", false, false, false, false},
  };
  for (const Case& c : cases) {
    Engine engine{QuietConfig()};
    AppOptions options;
    options.ads = c.ads;
    auto& sdk = Services::Current().SetPublisher(
        std::make_unique<LocalPublisherSdk>(PublisherSettingsFor(options)));
    EXPECT_EQ(sdk.IsRewardedVideoAvailable(), c.available) << c.ads;
    std::optional<bool> watched;
    // Counted apart from the value, because a second call with the same answer would leave
    // `watched` unchanged.
    int calls = 0;
    sdk.ShowRewardedVideo([&](bool w) {
      watched = w;
      ++calls;
    });
    EXPECT_EQ(watched, c.answerAtOnce) << c.ads;
    engine.Step();
    EXPECT_EQ(watched, c.answerNextFrame) << c.ads;
    // 360 further steps, which is six seconds at 60 steps a second.
    engine.RunFrames(6 * 60);
    EXPECT_EQ(watched, c.answerAfterSixSeconds) << c.ads;
    EXPECT_EQ(calls, 1) << c.ads;
    EXPECT_EQ(sdk.currentVideo(), nullptr) << c.ads;
  }

  for (auto [consent, applies] :
       {std::pair{std::optional<bool>{}, false}, {true, true}, {false, false}}) {
    Engine engine{QuietConfig()};
    AppOptions options;
    options.consent = consent;
    LocalPublisherSdk sdk(PublisherSettingsFor(options));
    std::optional<bool> answer;
    // No engine step follows, so the answer has to come during the call itself.
    sdk.IsConsentApplicable([&](bool a) { answer = a; });
    EXPECT_EQ(answer, applies);
  }
}

// Runs the game binary headless on a script file from a fresh profile; returns the exit code and
// what it printed.
std::pair<int, std::string> RunScriptFile(const std::string& text, std::string path = "") {
  // One folder per process: other checkouts may run this test at the same time.
  auto dir = std::filesystem::temp_directory_path() /
             ("spotlight-script-test-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  // A path given by the caller is used as it is, and `text` is then ignored. Otherwise the
  // temporary stream closes at the end of its statement, so the script is complete on disk before
  // the game opens it.
  if (path.empty()) {
    path = (dir / "steps.script").string();
    std::ofstream(path) << text;
  }
  // The fixed seed keeps runs alike. Error output joins standard output because popen reads only
  // the latter.
  std::string command = std::string(SPOTLIGHT_GAME_EXE) + " --headless --seed 3 --data-dir " +
                        dir.string() + " --script " + path + " 2>&1";
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return {-1, ""};
  // The output is read to its end before pclose, as a child with more to print than the pipe holds
  // would otherwise block.
  std::array<char, 4096> buffer{};
  while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) out.append(buffer.data(), n);
  int status = pclose(pipe);
  std::filesystem::remove_all(dir);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

TEST(ScriptedRunTest, ExitCodeTellsPassedFailedOrRefused) {
  struct Case {
    const char* script;
    int code;
    const char* output;
  };
  const Case cases[] = {
      {"expect PlayButton text Start\nexpect PlayButton shown\n", 0, ""},
      {"wait-for PlayButton\n\nexpect PlayButton text Go\n", 1,
       "steps.script: line 3: expect PlayButton text Go: found \"Start\"\n"},
      {"wait 0.5\nwait-for NextButton 0.5\n", 1, "steps.script: line 2: wait-for NextButton 0.5"},
      {"tap PlayButton\nscene Moon\n", 2, "steps.script: line 2: no scene \"Moon\""},
  };
  for (const Case& c : cases) {
    auto [code, output] = RunScriptFile(c.script);
    EXPECT_EQ(code, c.code) << c.script << output;
    EXPECT_NE(output.find(c.output), std::string::npos) << output;
  }
  // A folder is no script.
  auto [code, output] = RunScriptFile("", "/");
  EXPECT_EQ(code, 2);
  EXPECT_NE(output.find("cannot read the script \"/\""), std::string::npos) << output;
}

}  // namespace
}  // namespace sprint::test
