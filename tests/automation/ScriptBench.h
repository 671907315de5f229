/*
 * Gives script tests a small scene to act on and a way to see what happened. The constructor
 * builds the scene once and keeps pointers to the widgets in public fields; Run() then takes
 * script text through ParseScript and a ScriptRunner on the same engine. Scene state and the plays
 * count carry over from one Run() to the next on the same bench.
 */
#pragma once
// A headless engine with input first (as in the game), a 540 x 960 screen and a small settings
// panel: a localised "Start" button, a toggle, a slider, a name field, a hidden pause panel and
// a button under a cover. Run() parses and runs a script against it.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "TestEngine.h"
#include "language/LanguageReferenceScript.h"
#include "language/LanguageScript.h"
#include "platform/automation/ScriptRunner.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/UiBuilder.h"
#include "platform/ui/UiSystem.h"

namespace sprint::test {

inline EngineConfig ConfigIn(const std::string& language) {
  EngineConfig config = QuietConfig();
  config.language = language;
  return config;
}

struct ScriptBench {
  explicit ScriptBench(const std::string& language = "English") : engine(ConfigIn(language)) {
    engine.AddSystem(std::make_unique<InputSystem>());
    UiSystem::Of(engine).SetScreenSize(540, 960);
    GameObject::Create("LanguageScript")->AddComponent<LanguageScript>();
    GameObject* canvas = ui::MakeCanvas("Canvas");
    Image* panel = ui::Panel(canvas, ui::Anchors::Centre({900, 1400}));
    panel->gameObject().SetName("Settings");
    ui::Label(panel, "Settings", 70, ui::Anchors::Top(120, 40))->gameObject().SetName("Title");
    // The callback captures this, so a bench must stay where it was constructed. The caption is
    // empty because the LanguageReferenceScript added below, with index 0, provides it.
    play = ui::MakeButton(
        panel, "", [this] { ++plays; }, ui::Anchors::At({0.5f, 1}, {520, 150}, {0, -300}));
    play->gameObject().SetName("PlayButton");
    play->GetComponentInChildren<Text>()->gameObject().AddComponent<LanguageReferenceScript>(0);
    sound = ui::MakeToggle(&panel->gameObject(), "Sound", true,
                           ui::Anchors::At({0.5f, 1}, {600, 100}, {0, -480}));
    sound->gameObject().SetName("SoundToggle");
    volume = ui::MakeSlider(&panel->gameObject(), ui::Anchors::At({0.5f, 1}, {600, 60}, {0, -620}));
    volume->gameObject().SetName("VolumeSlider");
    name = ui::MakeInputField(&panel->gameObject(), "Your name",
                              ui::Anchors::At({0.5f, 1}, {600, 110}, {0, -760}));
    name->gameObject().SetName("NameField");
    // Shares the plays counter with PlayButton, so a tap that got through the cover would show up
    // as an extra play.
    covered = ui::MakeButton(
        panel, "Hidden away", [this] { ++plays; },
        ui::Anchors::At({0.5f, 0}, {400, 120}, {0, 200}));
    covered->gameObject().SetName("CoveredButton");
    // Same anchor and offset as the button but larger, 500 x 200 against 400 x 120, and made after
    // it.
    ui::Panel(panel, ui::Anchors::At({0.5f, 0}, {500, 200}, {0, 200}))
        ->gameObject()
        .SetName("Cover");
    Image* pause = ui::Panel(canvas, ui::Anchors::Fill(), ui::Palette::Dim, 0);
    pause->gameObject().SetName("PausePanel");
    ui::Label(pause, "Paused", 90, ui::Anchors::Centre({600, 200}));
    pause->gameObject().SetActive(false);
  }

  // A parse error is reported but does not stop the call, so the runner still gets the script. A
  // new runner serves each call, so nothing kept in the runner itself reaches the next one.
  std::optional<ScriptRunner::Failure> Run(const std::string& text) {
    Script script = ParseScript(text);
    EXPECT_TRUE(script.ok()) << script.error;
    return ScriptRunner(engine).Run(script);
  }

  Engine engine;
  int plays = 0;
  Button* play = nullptr;
  Button* covered = nullptr;
  Toggle* sound = nullptr;
  Slider* volume = nullptr;
  InputField* name = nullptr;
};

}  // namespace sprint::test
