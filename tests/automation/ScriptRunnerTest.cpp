/*
 * Runs short text scripts against a small UI through ScriptBench and checks both what they change
 * and how they fail. Run gives back something that is false on success, and otherwise a failure
 * holding a line number counted from 1 and a message that begins with the step itself. Steps act
 * through pointer, keys and clock, and the tests then read the widgets, Input or the engine's
 * time. State lasts from one Run to the next on the same bench, so a later script starts where the
 * earlier one stopped.
 */
#include <gtest/gtest.h>

#include "ScriptBench.h"
#include "platform/Time.h"
#include "platform/input/Input.h"

namespace sprint::test {
namespace {

TEST(ScriptRunnerTest, TapFindsAButtonByNameOrByItsTextInTheLanguageInUse) {
  for (const auto& [language, label] : {std::pair{"English", "Start"}, {"French", "Jouer"}}) {
    // A new bench for each language starts its play count afresh, so the 2 below is one tap by
    // name plus one by label.
    ScriptBench bench(language);
    auto failure = bench.Run(std::string("expect PlayButton text ") + label +
                             "\ntap PlayButton\ntap " + label);
    EXPECT_FALSE(failure) << failure->message;
    EXPECT_EQ(bench.plays, 2) << language;
    // The other language's word is no element at all.
    failure =
        bench.Run(std::string("tap ") + (language == std::string("French") ? "Start" : "Jouer"));
    ASSERT_TRUE(failure);
    EXPECT_NE(failure->message.find("no element is named or reads"), std::string::npos);
    EXPECT_EQ(bench.plays, 2);
  }
}

TEST(ScriptRunnerTest, PointerKeyAndTextStepsGoThroughTheInputPath) {
  // The drag covers 345 - 120 = 225 pixels; as that is three quarters of the way, the whole track
  // is 300 pixels long.
  ScriptBench bench;
  // The toggle's row, by text; the slider dragged from its left end to three quarters.
  auto failure = bench.Run(R"(tap Sound
drag 120 440 345 440 0.2
tap NameField
type "Ad"
type "a!"
key Backspace
key Return
)");
  ASSERT_FALSE(failure) << failure->message;
  EXPECT_FALSE(bench.sound->isOn());
  EXPECT_NEAR(bench.volume->value(), 0.75f, 1e-3f);
  failure = bench.Run(
      "expect SoundToggle value off\nexpect VolumeSlider value 0.75\n"
      "expect NameField value Ada");
  EXPECT_FALSE(failure) << failure->message;
  // "Ad" and "a!" are appended to one another, Backspace takes the "!" off and Return ends the
  // editing.
  EXPECT_EQ(bench.name->text(), "Ada");
  EXPECT_FALSE(bench.name->isFocused());

  // hold presses the screen like a finger until release; a point tap lands on what is there.
  bench.Run("hold 270 300");
  EXPECT_TRUE(Input::GetMouseButton(0));
  // Scripts count y down from the top while Input counts it up from the bottom, so 300 reads back
  // as 660.
  EXPECT_EQ(Input::mousePosition().y, 960 - 300);
  bench.Run("hold\nrelease");
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_FALSE(bench.Run("tap 270 280"));  // the Start button's centre
  EXPECT_EQ(bench.plays, 1);
}

TEST(ScriptRunnerTest, FailedStepsNameTheirLineAndWhatWasFound) {
  struct Case {
    const char* script;
    int line;
    const char* message;
  };
  const Case cases[] = {
      {"wait 0.1\nexpect PlayButton text Go", 2, "expect PlayButton text Go: found \"Start\""},
      {"expect Title text Paused", 1, "expect Title text Paused: found \"Settings\""},
      {"expect Paused text Paused", 0, ""},
      {"expect PausePanel shown", 1,
       "expect PausePanel shown: \"PausePanel\" is not shown (inactive)"},
      {"expect Paused hidden\nexpect Settings hidden", 2,
       "expect Settings hidden: \"Settings\" is shown"},
      {"expect Nothing hidden", 0, ""},
      {"tap CoveredButton", 1,
       "tap CoveredButton: \"CoveredButton\" cannot be pressed (covered by "
       "\"Cover\")"},
      {"tap PausePanel", 1, "tap PausePanel: \"PausePanel\" is not shown (inactive)"},
      {"tap 540 100", 1, "tap 540 100: the point (540, 100) is outside the 540x960 screen"},
      {"type Ada", 1, "type Ada: no text field is being edited (tap one first)"},
      {"expect SoundToggle value on\nexpect SoundToggle value off", 2,
       "expect SoundToggle value off: found on"},
      {"expect NameField value Ada", 1, "expect NameField value Ada: found \"\""},
      {"expect Title value 1", 1, "expect Title value 1: \"Title\" has no value (a Text)"},
      {"\nwait-for PausePanel 0.5", 2,
       "wait-for PausePanel 0.5: after 0.5 s: \"PausePanel\" is not shown (inactive)"},
      {"wait-for Continue 0.25", 1,
       "wait-for Continue 0.25: after 0.25 s: no element is named or reads \"Continue\" (can be "
       "pressed now: \"PlayButton\", \"SoundToggle\", \"VolumeSlider\", \"NameField\")"},
  };
  for (const Case& c : cases) {
    ScriptBench bench;
    auto failure = bench.Run(c.script);
    if (c.line == 0) {
      EXPECT_FALSE(failure) << c.script << ": " << failure->message;
      continue;
    }
    ASSERT_TRUE(failure) << c.script;
    EXPECT_EQ(failure->line, c.line) << c.script;
    EXPECT_EQ(failure->message, c.message);
  }
}

TEST(ScriptRunnerTest, WaitsCountGameTimeAndRealTimeWhilePaused) {
  ScriptBench bench;
  bench.Run("wait 2");
  // Two seconds of waiting come on top of the frame of 1/60 s that had already run.
  EXPECT_NEAR(bench.engine.time().time, 2 + 1 / 60.0, 1e-6);  // plus the first frame
  // A wait-for gives up at its timeout, and a paused game does not make it wait for ever.
  Time::SetTimeScale(0);
  auto failure = bench.Run("wait 1\nwait-for PausePanel 1");
  ASSERT_TRUE(failure);
  // Real time is the first 2 s, the paused wait of 1 s and the timeout of 1 s, plus single frames;
  // game time has not moved since the pause.
  EXPECT_NEAR(bench.engine.time().unscaledTime, 4 + 2 / 60.0, 0.02);
  EXPECT_NEAR(bench.engine.time().time, 2 + 1 / 60.0, 1e-6);
}

}  // namespace
}  // namespace sprint::test
