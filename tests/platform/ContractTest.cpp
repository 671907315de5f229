/*
 * Checks what happens when a caller breaks a contract: depending on the failure action, the
 * process aborts or an error is logged and the function returns early. Two small functions use the
 * contract macro directly, and a table then calls the engine's static entry points with no engine
 * running. The logging tests share a fixture that switches the action and the process log for the
 * length of a test and puts both back.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/Application.h"
#include "platform/Contract.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/data/Resources.h"
#include "platform/math/Random.h"
#include "platform/save/DateTime.h"
#include "platform/save/PlayerPrefs.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Templates.h"

namespace sprint {
namespace {

// The form for functions with a result: the last argument, -1, is returned when the check fails,
// so the null pointer is never read.
int Halve(const int* value) {
  SPOTLIGHT_EXPECT(value, "Halve is given a value", -1);
  return *value / 2;
}

// The form for void functions: a failed check leaves the counter alone and returns.
void Count(int* counter) {
  SPOTLIGHT_EXPECT(counter, "Count is given a counter");
  ++*counter;
}

// The logging path, whatever the build's own choice is; with no engine the process sink hears it.
class ContractLogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(Engine::Current(), nullptr);
    // The setter hands back the action that was in force, which TearDown needs to restore the
    // build's own choice.
    old_ = SetContractFailureAction(ContractFailureAction::LogAndReturn);
    Log::Sink().Clear();
    // The errors here are expected, so they are kept out of the test output.
    Log::Sink().SetEchoEnabled(false);
  }
  void TearDown() override {
    SetContractFailureAction(old_);
    Log::Sink().SetEchoEnabled(true);
    Log::Sink().Clear();
  }
  ContractFailureAction old_{};
};

TEST_F(ContractLogTest, AFailureLogsWhereAndWhatThenReturns) {
  int two = 2;
  EXPECT_EQ(Halve(&two), 1);
  EXPECT_EQ(Log::Sink().Count(LogLevel::Error), 0u);
  EXPECT_EQ(Halve(nullptr), -1);
  int counter = 0;
  Count(nullptr);
  Count(&counter);
  EXPECT_EQ(counter, 1);
  // One error from Halve and one from Count, both called with null; the valid calls add none.
  ASSERT_EQ(Log::Sink().Count(LogLevel::Error), 2u);
  const std::string& first = Log::Sink().Lines()[0].text;
  EXPECT_NE(first.find("tests/platform/ContractTest.cpp:"), std::string::npos) << first;
  EXPECT_NE(first.find("Halve is given a value"), std::string::npos) << first;
}

// The engine layer's front doors need a running engine: without one each says so (and a
// release build still answers as it did: nothing found, a standing clock, defaults).
TEST_F(ContractLogTest, FrontDoorsWithoutAnEngineAreContractFailures) {
  // The name is both the label of the row and a text the logged message must contain. The lambdas
  // capture nothing, so they convert to plain function pointers.
  struct Case {
    const char* name;
    void (*call)();
  } cases[] = {
      {"Random", [] { EXPECT_EQ(Random::Range(3, 4), 3); }},
      {"PlayerPrefs", [] { EXPECT_EQ(PlayerPrefs::GetInt("Coins", 7), 7); }},
      {"Time", [] { EXPECT_EQ(Time::deltaTime(), 0.f); }},
      {"time of day", [] { EXPECT_GT(DateTimeNow::UtcNow().ticks, 0); }},
      {"Resources", [] { (void)Resources::LoadText("Levels/level1"); }},
      {"Application", [] { EXPECT_FALSE(Application::isPaused()); }},
      {"objects are made", [] { EXPECT_EQ(GameObject::Create("x"), nullptr); }},
      {"templates", [] { EXPECT_EQ(Instantiate("Coin"), nullptr); }},
      {"scene loads", [] { SceneManager::LoadScene(1); }},
  };
  for (const Case& c : cases) {
    // Emptied for each row, or the message of an earlier row could satisfy the checks of a later
    // one.
    Log::Sink().Clear();
    c.call();
    EXPECT_TRUE(Log::Sink().Contains("contract failed")) << c.name;
    EXPECT_TRUE(Log::Sink().Contains(c.name)) << c.name;
  }
}

#ifdef SPOTLIGHT_SANITIZE
// Death tests run the call in a child process and match its error output against the pattern, so
// the abort does not end the test run.
TEST(ContractDeathTest, TheSanitizerBuildAbortsOnAFailure) {
  EXPECT_EQ(contractFailureAction(), ContractFailureAction::Abort);
  EXPECT_DEATH(Count(nullptr), "contract failed at .*ContractTest.cpp:[0-9]+: Count is given");
  EXPECT_DEATH(Random::value(), "Random needs a running engine");
}
#else
TEST(ContractDeathTest, AReleaseBuildLogsAndReturns) {
  EXPECT_EQ(contractFailureAction(), ContractFailureAction::LogAndReturn);
}
#endif

}  // namespace
}  // namespace sprint
