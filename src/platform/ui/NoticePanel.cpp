/*
 * Builds a notice on a canvas of its own: a dimmed full-screen panel, a card, two labels and a
 * button. Show closes any notice with the same title first, and sets the new title before Build,
 * which reads it for the heading. The button ends in Close as well.
 */
#include "platform/ui/NoticePanel.h"

#include "platform/scene/Engine.h"
#include "platform/ui/UiBuilder.h"

namespace sprint {

NoticePanel* NoticePanel::Find(const std::string& title) {
  for (NoticePanel* panel : FindObjectsOfType<NoticePanel>())
    if (panel->title_ == title) return panel;
  return nullptr;
}

NoticePanel* NoticePanel::Show(const std::string& title, const std::string& body,
                               const std::string& buttonLabel) {
  if (NoticePanel* old = Find(title)) old->Close();
  GameObject* go = ui::MakeCanvas("Notice: " + title, kSortingOrder);
  DontDestroyOnLoad(go);
  auto* panel = go->AddComponent<NoticePanel>();
  panel->title_ = title;
  panel->Build(body, buttonLabel);
  return panel;
}

void NoticePanel::Build(const std::string& body, const std::string& buttonLabel) {
  Image* screen = ui::Panel(&gameObject(), ui::Anchors::Fill(), ui::Palette::Dim, 0);
  Image* card = ui::Panel(screen, ui::Anchors::Centre({900, 640}), ui::Palette::Panel);
  ui::Label(card, title_, 60, ui::Anchors::Top(170, 40), ui::Palette::Ink, true);
  ui::Label(card, body, 40, ui::Anchors::Centre({780, 200}, {0, 10}), ui::Palette::Ink);
  // The callback tests this reference before using it, since the button's click may outlive the
  // panel.
  Ref<NoticePanel> self = this;
  ui::MakeButton(
      card, buttonLabel,
      [self] {
        if (self) self->Close();
      },
      ui::Anchors::Bottom({520, 130}, 50));
}

void NoticePanel::Close() {
  gameObject().SetActive(false);
  Destroy(&gameObject());
}

}  // namespace sprint
