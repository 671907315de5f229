#pragma once
// The look shared by the game scene's interface: outlined headline words and buttons whose word
// comes from the string table.
#include <functional>
#include <string>

#include "platform/ui/UiBuilder.h"

namespace sprint {

inline constexpr Color kInkOutline{0.08f, 0.12f, 0.22f, 0.85f};

// A big word with a dark outline, on one line.
Text* Headline(GameObject* parent, const std::string& text, float size, const ui::Anchors& anchors,
               Color colour = Color::white());

// A button whose word comes from the string table.
Button* TextButton(GameObject* parent, int textId, std::function<void()> onClick,
                   const ui::Anchors& anchors, Color colour);
inline Button* TextButton(Component* parent, int textId, std::function<void()> onClick,
                          const ui::Anchors& anchors, Color colour) {
  return TextButton(&parent->gameObject(), textId, std::move(onClick), anchors, colour);
}

// Gives a button's label the word "Skip" with its play sign, in the language in use, shrunk to
// fit the button.
void LocaliseSkipWord(Text* label);

}  // namespace sprint
