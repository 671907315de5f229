/*
 * Checks what ParseScript makes of script text, without running any step. One test reads a script
 * of good lines and looks at the resulting steps by index; the other goes through a table of bad
 * scripts and compares the whole error message. Both parse against the same kContext, so the scene
 * names and the extra command there decide part of what is accepted.
 */
#include <gtest/gtest.h>

#include "platform/automation/Script.h"

namespace sprint {
namespace {

using Kind = ScriptStep::Kind;

// Two scenes make 0 and 1 the valid scene numbers, which is why the bad table uses 2. The autoplay
// command is known through this context and also appears at the end of the step list in the
// unknown-step message.
const ScriptContext kContext{{"MenuScene", "GameScene"}, {{"autoplay", {"on", "off"}, "", {}}}};

TEST(ScriptParseTest, GoodLinesBecomeSteps) {
  Script script = ParseScript(R"(# a comment, then a blank line

tap PlayButton
tap "Button Resume"   # a trailing comment
tap 270 480.5
hold
release
hold 10 20
release
drag 100 800 400 800 0.5
key Escape
key f11
type "Zo\"e \\ 1"
wait 1.5
wait-for NextButton
wait-for NextButton 30
expect Title text "Level 2"
expect Title text ""
expect SoundToggle value off
expect PausePanel shown
expect PausePanel hidden
screenshot shots/end.png
dump ui.json
scene GameScene
scene 0
autoplay on
)",
                              kContext);
  // Both assertions are fatal, so the indexing up to s[23] below cannot run past the end.
  ASSERT_TRUE(script.ok()) << script.error;
  const auto& s = script.steps;
  ASSERT_EQ(s.size(), 24u);
  EXPECT_EQ(s[0].kind, Kind::TapElement);
  EXPECT_EQ(s[0].target, "PlayButton");
  EXPECT_EQ(s[0].line, 3);
  EXPECT_EQ(s[1].target, "Button Resume");
  // The source keeps the line as written, with quotes and trailing comment, while target holds the
  // unquoted name.
  EXPECT_EQ(s[1].source, "tap \"Button Resume\"   # a trailing comment");
  EXPECT_EQ(s[2].kind, Kind::TapPoint);
  EXPECT_EQ(s[2].from, (Vector2{270, 480.5f}));
  EXPECT_FALSE(s[3].hasPoint);
  EXPECT_TRUE(s[5].hasPoint);
  EXPECT_EQ(s[5].from, (Vector2{10, 20}));
  EXPECT_EQ(s[7].to, (Vector2{400, 800}));
  EXPECT_DOUBLE_EQ(s[7].seconds, 0.5);
  EXPECT_EQ(s[8].key, KeyCode::Escape);
  // The script says f11 in lower case, so key names do not have to match the case of the enum.
  EXPECT_EQ(s[9].key, KeyCode::F11);
  EXPECT_EQ(s[10].value, "Zo\"e \\ 1");
  EXPECT_DOUBLE_EQ(s[11].seconds, 1.5);
  EXPECT_DOUBLE_EQ(s[12].seconds, kDefaultWaitForSeconds);
  EXPECT_DOUBLE_EQ(s[13].seconds, 30);
  EXPECT_EQ(s[14].check, ScriptStep::Check::Text);
  EXPECT_EQ(s[14].value, "Level 2");
  // A quoted empty string is a real expected value; leaving the value out is an error, as the bad
  // table shows.
  EXPECT_EQ(s[15].value, "");
  EXPECT_EQ(s[16].check, ScriptStep::Check::Value);
  EXPECT_EQ(s[16].value, "off");
  EXPECT_EQ(s[17].check, ScriptStep::Check::Shown);
  EXPECT_EQ(s[18].check, ScriptStep::Check::Hidden);
  EXPECT_EQ(s[19].kind, Kind::Screenshot);
  EXPECT_EQ(s[20].kind, Kind::Dump);
  // A scene given by number stays text in target and is not replaced by the scene's name.
  EXPECT_EQ(s[22].target, "0");
  EXPECT_EQ(s[23].kind, Kind::Command);
  EXPECT_EQ(s[23].value, "on");
}

TEST(ScriptParseTest, BadLinesAreRefusedWithTheirLineNumber) {
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"tapp Play",
       "line 1: unknown step \"tapp\" (steps: tap, hold, release, drag, key, pad, type, "
       "wait, wait-for, expect, screenshot, dump, scene, autoplay)"},
      {"wait 1\n\ntap", "line 3: usage: tap NAME | tap X Y"},
      {"tap 10 abc", "line 1: \"abc\" is not a screen coordinate (pixels, 0 to 100000)"},
      {"tap -5 10", "line 1: \"-5\" is not a screen coordinate (pixels, 0 to 100000)"},
      {"hold 1 2e45", "line 1: \"2e45\" is not a screen coordinate (pixels, 0 to 100000)"},
      {"tap \"Play", "line 1: a quote is not closed"},
      {"hold 10", "line 1: hold takes no point or a whole one (X Y)"},
      {"drag 1 2 3 4", "line 1: usage: drag X1 Y1 X2 Y2 SECONDS"},
      {"drag 1 2 3 4 -1", "line 1: \"-1\" is not a number of seconds (0 to 3600)"},
      {"key Hyper", "line 1: unknown key \"Hyper\""},
      {"pad a 2", "line 1: pad takes a value from -1 to 1, not \"2\""},
      {"pad a 0.5", "line 1: pad a takes 1 (press) or 0 (let go)"},
      {"pad thumb 1", "line 1: unknown pad button or axis \"thumb\""},
      {"pad connected -1", "line 1: pad connected takes 1 or 0"},
      {"type", "line 1: usage: type TEXT"},
      {"wait soon", "line 1: \"soon\" is not a number of seconds (0 to 3600)"},
      {"wait inf", "line 1: \"inf\" is not a number of seconds (0 to 3600)"},
      {"wait-for Next 0", "line 1: \"0\" is not a number of seconds (above 0 to 3600)"},
      {"expect Title", "line 1: usage: expect NAME text|value VALUE | expect NAME shown|hidden"},
      {"expect Title colour red",
       "line 1: expect checks text, value, shown or hidden, not \"colour\""},
      {"expect SoundToggle value", "line 1: expect ... value needs the expected value"},
      {"\xEF\xBB\xBFwait 1\nwait x", "line 2: \"x\" is not a number of seconds (0 to 3600)"},
      {"expect Title text", "line 1: expect ... text needs the expected text"},
      {"expect Title shown yes", "line 1: expect ... shown takes no value"},
      {"screenshot shot.jpg",
       "line 1: screenshot needs a file name ending in .png, not "
       "\"shot.jpg\""},
      {"scene Moon", "line 1: no scene \"Moon\" (scenes: MenuScene, GameScene)"},
      {"scene 2", "line 1: no scene \"2\" (scenes: MenuScene, GameScene)"},
      {"autoplay maybe", "line 1: usage: autoplay on|off"},
      {"release", "line 1: release without a hold"},
      {"hold\nhold", "line 2: hold while already holding"},
      {"hold\ntap Play", "line 2: tap while holding: release first"},
      {"hold\ndrag 1 2 3 4 1", "line 2: drag while holding: release first"},
  };
  for (const Case& c : cases) {
    Script script = ParseScript(c.text, kContext);
    EXPECT_EQ(script.error, c.error) << c.text;
    // One bad line discards the whole script: "wait 1\n\ntap" has a good first step, yet no step
    // may be left.
    EXPECT_TRUE(script.steps.empty()) << c.text;
  }
}

}  // namespace
}  // namespace sprint
