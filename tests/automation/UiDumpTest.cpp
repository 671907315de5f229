/*
 * Builds a small panel with the UI builder, runs one frame and compares the inspector's JSON dump
 * with a complete expected tree. Since the whole tree is compared, a change in the builder's child
 * objects, names or sizes shows up here as well as a change in the inspector.
 */
#include <gtest/gtest.h>

#include "TestEngine.h"
#include "platform/ui/UiBuilder.h"
#include "platform/ui/UiInspector.h"
#include "platform/ui/UiSystem.h"

namespace sprint::test {
namespace {

// A card on a 540 x 960 screen (half the reference layout): a title, a switch that is on, a
// slider at a quarter and a hint that is switched off.
TEST(UiDumpTest, SmallPanelDumpsAsExpected) {
  Engine engine{QuietConfig()};
  UiSystem::Of(engine).SetScreenSize(540, 960);
  GameObject* canvas = ui::MakeCanvas("Canvas");
  // At half scale the card is 300 x 250 pixels; centred, its corner lies at (540 - 300) / 2 = 120
  // and (960 - 250) / 2 = 355.
  Image* card = ui::Panel(canvas, ui::Anchors::Centre({600, 500}));
  card->gameObject().SetName("Card");
  ui::Label(card, "Hello", 60, ui::Anchors::Top(100))->gameObject().SetName("Title");
  ui::MakeToggle(&card->gameObject(), "Music", true, ui::Anchors::Centre({400, 100}));
  Slider* slider = ui::MakeSlider(&card->gameObject(), ui::Anchors::Bottom({400, 60}, 40));
  slider->SetValue(0.25f);
  // A slider that cannot be used stays shown but must be dumped as not pressable, unlike the
  // toggle.
  slider->interactable = false;
  // An inactive element is still part of the dump, with its rectangle, and only its shown flag is
  // false.
  ui::Label(card, "Hold to run", 40, ui::Anchors::Bottom({400, 40}))->gameObject().SetActive(false);
  engine.Step();

  // Rectangles are x, y, width and height, with y growing downwards and one decimal kept: the
  // slider's bar starts at 570 - 5.25 = 564.75, dumped as 564.8. At a value of 0.25 the fill is 50
  // of 200 pixels wide and the handle is centred on its end, 170 + 50 = 220.
  nlohmann::json expected = nlohmann::json::parse(R"({
  "screen": {"width": 540.0, "height": 960.0},
  "canvases": [
   {"name": "Canvas", "type": "Canvas", "shown": true, "pressable": false,
    "rect": [0.0, 0.0, 540.0, 960.0], "children": [
    {"name": "Card", "type": "Image", "shown": true, "pressable": false,
     "rect": [120.0, 355.0, 300.0, 250.0], "children": [
     {"name": "Title", "type": "Text", "text": "Hello", "shown": true, "pressable": false,
      "rect": [120.0, 355.0, 300.0, 50.0]},
     {"name": "Toggle Music", "type": "Toggle", "text": "Music", "shown": true, "pressable": true,
      "rect": [170.0, 455.0, 200.0, 50.0], "value": true, "children": [
      {"name": "Panel", "type": "Image", "shown": true, "pressable": false,
       "rect": [172.5, 460.0, 40.0, 40.0], "children": [
       {"name": "Panel", "type": "Image", "shown": true, "pressable": false,
        "rect": [179.5, 467.0, 26.0, 26.0]}]},
      {"name": "Label", "type": "Text", "text": "Music", "shown": true, "pressable": false,
       "rect": [222.5, 455.0, 147.5, 50.0]}]},
     {"name": "Slider", "type": "Slider", "shown": true, "pressable": false,
      "rect": [170.0, 555.0, 200.0, 30.0], "value": 0.25, "children": [
      {"name": "Panel", "type": "Image", "shown": true, "pressable": false,
       "rect": [170.0, 564.8, 200.0, 10.5], "children": [
       {"name": "Panel", "type": "Image", "shown": true, "pressable": false,
        "rect": [170.0, 564.8, 50.0, 10.5]}]},
      {"name": "Panel", "type": "Image", "shown": true, "pressable": false,
       "rect": [205.0, 555.0, 30.0, 30.0]}]},
     {"name": "Label", "type": "Text", "text": "Hold to run", "shown": false, "pressable": false,
      "rect": [170.0, 585.0, 200.0, 20.0]}]}]}]})");
  nlohmann::json dump = UiInspector(engine).Dump();
  EXPECT_EQ(dump, expected) << dump.dump(1);
}

}  // namespace
}  // namespace sprint::test
