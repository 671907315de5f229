/*
 * Builds a full-screen sample interface under a given canvas and returns pointers to the parts a
 * caller may want to inspect. Parts are created from back to front, the sky before the panel and
 * the panel before what stands on it, with the panel as parent of its texts and controls.
 */
#pragma once
// A settings-style panel used to look at the toolkit: a bold title, texts in Latin, Cyrillic,
// Japanese, Chinese and Korean, a field, a switch, a progress bar and a big button.
#include "platform/ui/UiBuilder.h"

namespace sprint::test {

// Plain pointers into the objects built under the canvas: the struct frees nothing, and its fields
// stay null until BuildSamplePanel() sets them.
struct SamplePanel {
  Image* panel = nullptr;
  Button* play = nullptr;
  Text* title = nullptr;
  Text* cyrillic = nullptr;
  Text* cjk = nullptr;
};

inline SamplePanel BuildSamplePanel(GameObject* canvas) {
  SamplePanel s;
  Image* sky = ui::Panel(canvas, ui::Anchors::Fill(), Color::Hex(0x6EC6FF), 0);
  sky->gradient = true;
  sky->gradientBottom = Color::Hex(0x2979FF);
  s.panel = ui::Panel(canvas, ui::Anchors::Centre({900, 1240}), ui::Palette::Panel, 56);
  Image* header = ui::Panel(s.panel, ui::Anchors::Top(190, -30, 90), ui::Palette::Accent, 50);
  s.title = ui::Label(header, "Ready to run?", 76, ui::Anchors::Fill(), Color::white(), true);
  s.title->outlineWidth = 3;
  s.title->outlineColor = Color::Hex(0xB26A00);
  ui::Label(s.panel, "Player name", 44, ui::Anchors::Top(70, 210, 70),
            ui::Palette::Ink.WithAlpha(0.6f))
      ->alignment = TextAnchor::MiddleLeft;
  ui::MakeInputField(&s.panel->gameObject(), "Type a name", ui::Anchors::Top(120, 290, 70))
      ->SetText("Zoë");
  s.cyrillic = ui::Label(s.panel, "Привет, бегун! Ёлка", 54, ui::Anchors::Top(80, 450, 60),
                         ui::Palette::Ink);
  s.cjk = ui::Label(s.panel, "ようこそ 选手 안녕하세요", 54, ui::Anchors::Top(80, 540, 60),
                    ui::Palette::Ink);
  ui::MakeToggle(&s.panel->gameObject(), "Vibration", true, ui::Anchors::Top(100, 650, 70));
  Image* bar = ui::Panel(s.panel, ui::Anchors::Top(44, 790, 70), ui::Palette::Field, 22);
  bar->shadow = false;
  // The fill spans the whole bar and is then cut to 65 % of it by fillAmount, not by its
  // rectangle.
  Image* fill = ui::Panel(bar, ui::Anchors::Fill(), ui::Palette::Go, 22);
  fill->shadow = false;
  fill->filled = true;
  fill->fillAmount = 0.65f;
  // The button gets no click handler, as it is here to be looked at.
  s.play = ui::MakeButton(s.panel, "PLAY", nullptr, ui::Anchors::Bottom({560, 170}, 80),
                          ui::Palette::Go);
  return s;
}

}  // namespace sprint::test
