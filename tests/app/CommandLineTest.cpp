/*
 * Checks how the game's options are read, first in this process and then by running the real
 * executable. The first tests turn argument lists, address queries and locale names into options
 * or an error text. The later ones start the game and judge it by its exit code: 0 for a good run,
 * 2 for a refusal, and 128 plus the signal number for an orderly stop. Those that need a usable
 * data folder put the process id in its name, so parallel runs do not share one.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "language/GameLanguages.h"

namespace fs = std::filesystem;

namespace sprint {
namespace {

// A value may follow as the next argument or after an equals sign, and both forms can be mixed in
// one call.
TEST(CommandLineTest, GoodOptionsAreRead) {
  auto r = ParseCommandLine({"--headless", "--frames", "600", "--seed=42", "--language", "German",
                             "--cohort", "hiding", "--scene", "GameScene", "--data-dir", "/tmp/x"});
  ASSERT_TRUE(r.ok()) << r.error;
  EXPECT_TRUE(r.options.headless);
  EXPECT_EQ(r.options.frames, 600);
  EXPECT_EQ(r.options.seed, 42u);
  EXPECT_EQ(r.options.language, "German");
  EXPECT_EQ(r.options.cohort, "hiding");
  EXPECT_EQ(r.options.scene, "GameScene");
  EXPECT_EQ(r.options.dataDir, "/tmp/x");
  // --bonus is accepted here because --level is given too; alone it is refused, as the table of
  // bad options shows.
  auto level = ParseCommandLine({"--level", "12", "--bonus", "--validate-content"});
  ASSERT_TRUE(level.ok()) << level.error;
  EXPECT_EQ(level.options.level, 12);
  // Every level a profile can reach can be started.
  auto highest = ParseCommandLine({"--level", "999999"});
  ASSERT_TRUE(highest.ok()) << highest.error;
  EXPECT_EQ(highest.options.level, 999999);
  EXPECT_TRUE(level.options.bonus);
  EXPECT_TRUE(level.options.validateContent);

  r = ParseCommandLine({"--script", "menu.script", "--ads", "close", "--consent=yes"});
  ASSERT_TRUE(r.ok()) << r.error;
  EXPECT_EQ(r.options.scriptPath, "menu.script");
  EXPECT_EQ(r.options.ads, "close");
  EXPECT_EQ(r.options.consent, true);

  // Likewise --pilot needs --autoplay beside it.
  r = ParseCommandLine({"--headless", "--autoplay", "--pilot", "human"});
  ASSERT_TRUE(r.ok()) << r.error;
  EXPECT_EQ(r.options.pilot, "human");
}

// The browser build reads its options from the page's address.
TEST(CommandLineTest, AddressQueriesBecomeTheSameOptions) {
  struct Case {
    std::string query;
    std::vector<std::string> args;
  };
  // Each name gets leading dashes. For a switch, 1 or true becomes the bare option and 0 leaves it
  // out. Percent codes and plus signs are decoded, and empty pieces between ampersands are
  // skipped. A broken code such as %zz is passed on as it stands.
  const std::vector<Case> cases = {
      {"level=5&seed=3&language=Japanese", {"--level=5", "--seed=3", "--language=Japanese"}},
      {"headless&autoplay=1&bonus=true&fullscreen=0", {"--headless", "--autoplay", "--bonus"}},
      {"script=%2Fe2e%2Fa%20b.script&cohort=a+b", {"--script=/e2e/a b.script", "--cohort=a b"}},
      {"&&scene=GameScene&", {"--scene=GameScene"}},
      {"level=&bad%zz=1", {"--level=", "--bad%zz=1"}},  // refused below, not dropped
      {"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(ArgsFromQuery(c.query), c.args) << c.query;

  // headless=yes works in an address because ArgsFromQuery turns it into the bare switch. Given
  // directly as --headless=yes, the parser refuses it.
  auto r = ParseCommandLine(ArgsFromQuery("level=5&seed=3&headless=yes"));
  ASSERT_TRUE(r.ok()) << r.error;
  EXPECT_EQ(r.options.level, 5);
  EXPECT_TRUE(r.options.headless);
  EXPECT_NE(ParseCommandLine(ArgsFromQuery("level=0")).error.find("--level"), std::string::npos);
  EXPECT_NE(ParseCommandLine(ArgsFromQuery("speed=9")).error.find("unknown option"),
            std::string::npos);
  // A value that is neither yes nor no stays attached to the switch, so the parser is the one to
  // refuse it.
  EXPECT_NE(ParseCommandLine(ArgsFromQuery("headless=maybe")).error.find("takes no value"),
            std::string::npos);
  // What Watch writes into an address reads back as it was.
  EXPECT_EQ(ArgsFromQuery("replay=" + QueryValue("/saves/replays/race 1&2.json")),
            std::vector<std::string>{"--replay=/saves/replays/race 1&2.json"});
}

TEST(CommandLineTest, BadOptionsSayWhatIsWrong) {
  struct Case {
    std::vector<std::string> args;
    const char* fragment;
  };
  // Each row is matched by a fragment, so the rest of the message can be reworded freely. Rows
  // that test a value include the options it depends on: --at -1 comes with --screenshot, so the
  // number is what fails and not the missing partner. Likewise 10x10 is well formed but too small,
  // while 540x-9 is not a size at all.
  const Case cases[] = {
      {{"--fly"}, "unknown option"},
      {{"--frames"}, "needs a value"},
      {{"--frames", "ten"}, "whole number"},
      {{"--frames", "-3"}, "whole number"},
      {{"--seed", "1x"}, "whole number"},
      {{"--language", "Klingon"}, "unknown language"},
      {{"--headless=yes"}, "takes no value"},
      {{"--window", "540"}, "WIDTHxHEIGHT"},
      {{"--window", "10x10"}, "64 to 8192"},
      {{"--window", "540x-9"}, "WIDTHxHEIGHT"},
      {{"--screenshot", "shot.jpg"}, "ending in .png"},
      {{"--screenshot", "a.png", "--at", "-1"}, "seconds"},
      {{"--at", "2"}, "goes with --screenshot"},
      {{"--level", "0"}, "level number from 1"},
      {{"--level", "two"}, "level number from 1"},
      {{"--level", "1000000"}, "level number from 1 to 999999"},
      {{"--bonus"}, "goes with --level"},
      {{"--ads", "skip"}, "complete, close or unavailable"},
      {{"--consent", "maybe"}, "yes or no"},
      {{"--autoplay", "--pilot", "sloppy"}, "careful, human or reckless"},
      {{"--pilot", "human"}, "goes with --autoplay"},
      {{"--script", "a.script", "--frames", "9"}, "not --frames"},
      {{"--script", "a.script", "--screenshot", "a.png"}, "not --screenshot"},
  };
  for (const auto& c : cases) {
    auto r = ParseCommandLine(c.args);
    // Every row needs at least one argument, since the first one labels a failure.
    EXPECT_FALSE(r.ok()) << c.args[0];
    EXPECT_NE(r.error.find(c.fragment), std::string::npos) << r.error;
  }
}

TEST(CommandLineTest, LanguageFromLocale) {
  struct Case {
    const char* locale;
    const char* language;
  };
  // The language part decides and the country is ignored, as with es_MX, except for Chinese, where
  // CN and TW choose the script. Anything unknown, including C and an empty locale, falls back to
  // English.
  const Case cases[] = {{"fr_FR.UTF-8", "French"},
                        {"de_DE", "German"},
                        {"ru_RU.UTF-8", "Russian"},
                        {"es_MX", "Spanish"},
                        {"ja_JP.UTF-8", "Japanese"},
                        {"zh_CN.UTF-8", "ChineseSimplified"},
                        {"zh_TW.UTF-8", "ChineseTraditional"},
                        {"it_IT", "Italian"},
                        {"pt_BR", "Portuguese"},
                        {"en_GB.UTF-8", "English"},
                        {"C", "English"},
                        {"", "English"},
                        {"fy_NL", "English"}};
  for (const auto& c : cases) EXPECT_EQ(LanguageFromLocale(c.locale), c.language) << c.locale;
}

// Runs the game with these arguments (or, without the program's name, a whole command line).
int RunGame(const std::string& args, bool withProgram = true) {
  // Without the program's name the caller can put environment settings in front of it, where the
  // shell expects them. Output is thrown away, so the exit code is all a test sees.
  std::string cmd = (withProgram ? std::string(SPOTLIGHT_GAME_EXE) + " " : std::string()) + args +
                    " >/dev/null 2>&1";
  int status = std::system(cmd.c_str());
  return WEXITSTATUS(status);
}

TEST(GameExecutableTest, RunsHeadlessAndRejectsBadFlags) {
  std::string data = "--data-dir /tmp/spotlight-exe-test-" + std::to_string(::getpid());
  EXPECT_EQ(RunGame("--headless --frames 600 " + data), 0);
  EXPECT_EQ(RunGame("--headless --frames 10 --scene GameScene " + data), 0);
  // A scene can be given by number as well as by name.
  EXPECT_EQ(RunGame("--headless --frames 10 --scene 2 " + data), 0);
  EXPECT_EQ(RunGame("--headless --scene Nowhere " + data), 2);
  EXPECT_EQ(RunGame("--bogus"), 2);
  EXPECT_EQ(RunGame("--help"), 0);
  std::system(("rm -rf /tmp/spotlight-exe-test-" + std::to_string(::getpid())).c_str());
}

// A scene that is not there is a clear refusal in every kind of run, never a crash.
TEST(GameExecutableTest, AnUnknownSceneIsRefusedInEveryKindOfRun) {
  const std::string dir = "/tmp/spotlight-exe-scene-" + std::to_string(::getpid());
  const std::string data = "--data-dir " + dir;
  // Headless, windowed and screenshot runs, each tried with an unknown name and an unknown number.
  // The SDL settings let the windowed ones run without a screen or sound device.
  const std::string modes[] = {"--headless", "", "--screenshot " + dir + "/shot.png"};
  for (const std::string& mode : modes)
    for (const char* scene : {"Nowhere", "99"})
      EXPECT_EQ(RunGame(std::string("SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen ") +
                            SPOTLIGHT_GAME_EXE + " --scene " + scene + " " + mode + " " + data,
                        false),
                2)
          << "mode \"" << mode << "\", scene " << scene;
  std::system(("rm -rf " + dir).c_str());
}

TEST(GameExecutableTest, ADataFolderThatCannotBeUsedStopsBeforeTheGameStarts) {
  // A device file, a path below that file, and a place in /proc where no folder can be made.
  for (const char* folder : {"/dev/null", "/dev/null/below", "/proc/spotlight-sprint"})
    EXPECT_EQ(RunGame(std::string("--headless --frames 1 --data-dir ") + folder), 2) << folder;
}

// Starts the game, waits until it is running its first scene, sends the signal and returns how
// the process ended. The first scene's first save says the game is ready: the menu saves the
// keys of a fresh profile at its start, and --save-copies copies every save into a folder.
int StopWithSignal(const std::vector<std::string>& args, const fs::path& data, int signal) {
  fs::remove_all(data);
  // The copies go beside the data folder, not inside it. They must start out empty: a save-1 left
  // by an earlier run would look like readiness, and the signal would be sent too early.
  const fs::path copies = data.string() + "-copies";
  fs::remove_all(copies);
  fs::create_directories(copies);
  pid_t child = ::fork();
  // The child becomes the game. execv comes back only if it fails, and _exit then ends the child
  // without running the test program's own exit handlers. No save appears in that case, so the
  // caller gets -2.
  if (child == 0) {
    std::vector<std::string> all = {SPOTLIGHT_GAME_EXE, "--data-dir", data.string(),
                                    "--save-copies", copies.string()};
    all.insert(all.end(), args.begin(), args.end());
    // The pointers refer to the strings in all, which must not change from here on. execv needs
    // the null at the end to know where the list stops.
    std::vector<char*> argv;
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ::freopen("/dev/null", "w", stderr);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  int status = 0;
  bool signalled = false;
  for (int tick = 0; tick < 1200; ++tick) {  // a minute at most
    // WNOHANG makes this a poll, so the loop can also watch for the first save. 1200 rounds of 50
    // ms make up the minute.
    if (::waitpid(child, &status, WNOHANG) == child) break;
    if (!signalled && fs::exists(copies / "save-1.sqlite3")) {
      ::kill(child, signal);
      signalled = true;
    }
    ::usleep(50'000);
    // In the last round the game is killed and then waited for, so that no dead child process is
    // left behind.
    if (tick == 1199) {
      ::kill(child, SIGKILL);
      ::waitpid(child, &status, 0);
      return -1;
    }
  }
  fs::remove_all(data);
  fs::remove_all(copies);
  if (!signalled) return -2;  // it ended before it was ready
  // Exit codes count only for a process that ended by itself. One killed outright by the signal
  // gives -1, which keeps it apart from a game that caught the signal and left with 128 plus its
  // number.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(GameExecutableTest, InterruptAndTerminateEndEveryKindOfRunTheOrderlyWay) {
  const fs::path data =
      fs::temp_directory_path() / ("spotlight-signal-" + std::to_string(::getpid()));
  const fs::path png = data.string() + ".png";
  // The picture is due after 3000 seconds, far beyond the minute StopWithSignal waits, so the
  // signal comes first and no file may appear. SIGTERM is 15, so the expected code is 143.
  EXPECT_EQ(StopWithSignal({"--screenshot", png.string(), "--at", "3000"}, data, SIGTERM),
            128 + SIGTERM);
  EXPECT_FALSE(fs::exists(png));
  // With no --frames the headless run has no frame limit set here, and the interrupt is what ends
  // it: SIGINT is 2, giving 130.
  EXPECT_EQ(StopWithSignal({"--headless"}, data, SIGINT), 128 + SIGINT);
}

}  // namespace
}  // namespace sprint
