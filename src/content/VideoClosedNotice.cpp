#include "content/VideoClosedNotice.h"

#include "content/game/LocalisedLabel.h"
#include "notices/TimedNotice.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"

namespace sprint {

namespace {
constexpr int kWatchTheWholeVideoText = 51;
constexpr int kSortingOrder = 500;  // above the race's and the menu's panels, below notices
}  // namespace

TimedNotice* BuildVideoClosedNotice() {
  GameObject* canvas = ui::MakeCanvas("VideoClosedCanvas", kSortingOrder);
  Image* card = ui::Panel(canvas, ui::Anchors::Centre({940, 170}, {0, -320}),
                          Color(0.1f, 0.12f, 0.2f, 0.9f), 60);
  card->raycastTarget = false;  // it only tells; presses go to what lies under it
  card->gameObject().SetName("VideoClosedNotice");
  Text* words = ui::Label(card, "", 46, ui::Anchors::Fill(24), Color::white(), true);
  words->raycastTarget = false;
  words->wrap = true;
  words->bestFit = true;
  Localise(words, kWatchTheWholeVideoText);
  auto* notice = card->gameObject().AddComponent<TimedNotice>();
  card->gameObject().SetActive(false);
  return notice;
}

}  // namespace sprint
