/*
 * Dresses the race scene for playing back a recording: it adds a caption band to the canvas and
 * reduces the end screen to one closing button. The band is built in any case, the rest only if
 * the race has an end panel. The race code is left to run as usual; a small component on the end
 * panel switches the unwanted buttons off again each time they appear.
 */
#include "content/game/ReplayWindowLook.h"

#include <vector>

#include "content/ReplayWords.h"
#include "content/game/HudStyle.h"
#include "content/menu/MenuLanguage.h"
#include "language/RaceWords.h"
#include "platform/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/UiBuilder.h"
#include "progress/SavedKeys.h"
#include "race/GameManager.h"

namespace sprint {

namespace {

using ui::Anchors;
namespace Palette = ui::Palette;

// Keeps the end screen's own buttons away in a replay (the race shows them as it goes on).
class ReplayEndScreen : public Behaviour {
 public:
  std::vector<Ref<GameObject>> hidden;
  // Hiding them once would not last, since the race can activate them at any later moment, so the
  // list is gone through every frame. Empty references are skipped, so a button the scene lacks
  // does no harm.
  void LateUpdate() override {
    for (const Ref<GameObject>& object : hidden)
      if (object && object->activeSelf()) object->SetActive(false);
  }
};

}  // namespace

void BuildReplayWindowLook(GameObject* canvas, GameManager& gm, const std::string& recordedAt) {
  Image* band = ui::Panel(canvas, Anchors::At({0.5f, 0}, {1080, 84}, {0, 42}),
                          Color(0.78f, 0.11f, 0.16f, 0.92f), 0);
  band->gameObject().SetName("ReplayBand");
  band->raycastTarget = false;
  Text* words = Headline(&band->gameObject(), "", 40, Anchors::Fill(12), Color::white());
  words->gameObject().SetName("ReplayCaption");
  words->bestFit = true;
  // The level is the race's own: the replay put its saved keys back before the scene was built.
  Ref<Text> caption(words);
  // The date is captured by value because the callback can run after the caller's string is gone.
  OnMenuWake(&band->gameObject(), [caption, recordedAt] {
    if (!caption) return;
    std::string text = "\xE2\x97\x8F " + ReplayWord(ReplayWordId::Replay);
    // Without a date its separator is left out too, so the caption is just the replay word and the
    // level title.
    if (!recordedAt.empty()) text += " \xC2\xB7 " + recordedAt;
    text +=
        " \xC2\xB7 " + GameManager::LevelTitle(SavedKeys::BonusLevel.Has(), SavedKeys::Level.Get());
    caption->SetText(text);
  });

  GameObject* screen = gm.endGamePanel.get();
  // With no end panel there is nothing to hide and no place for the closing button; the band
  // stays.
  if (!screen) return;
  auto* keeper = screen->AddComponent<ReplayEndScreen>();
  keeper->hidden = {gm.nextButton,
                    gm.restartButton,
                    gm.skipButton,
                    gm.skinText,
                    gm.wheelPanel,
                    gm.tripleRewardButton,
                    gm.tripleRewardButtonMonet,
                    gm.triangleIndicator};
  // This button is looked up by its object name among the panel's children, so renaming it there
  // would leave it visible in a replay.
  if (Transform* home = screen->transform().Find("MenuButton"))
    keeper->hidden.emplace_back(&home->gameObject());
  // Closing ends the whole application, not just the scene.
  Button* close = ui::MakeButton(
      screen, "", [] { Application::Quit(); }, Anchors::Centre({400, 150}, {0, -430}),
      Palette::Primary);
  close->gameObject().SetName("ReplayCloseButton");
  Ref<Text> word(close->GetComponentInChildren<Text>());
  OnMenuWake(&close->gameObject(), [word] {
    if (word) word->SetText(RaceWord(RaceWordId::Close));
  });
}

}  // namespace sprint
