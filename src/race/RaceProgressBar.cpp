/*
 * Turns each racer's distance to the finish line into a marker position and the player's place,
 * afresh every frame. Update gathers the runners by racer id; PlaceOf and Fraction work from their
 * arguments alone.
 */
#include "race/RaceProgressBar.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "race/GameManager.h"
#include "racers/Character.h"

namespace sprint {

int RaceProgressBar::PlaceOf(const std::vector<Runner>& runners) {
  if (runners.empty()) return 1;
  const Runner& player = runners[0];
  int ahead = 0;
  for (size_t i = 1; i < runners.size(); ++i) {
    const Runner& r = runners[i];
    if (!r.racing) continue;
    // The comparison is strict, so a tie keeps the player in front: with 40 m left against
    // unfinished rivals at 30, 40 and 50, the place is 2.
    if (r.finished || (!player.finished && r.remaining < player.remaining)) ++ahead;
  }
  return ahead + 1;
}

float RaceProgressBar::Fraction(float remaining, float total) {
  // The negated test also turns away a NaN total, along with zero and negative ones.
  if (!(total > 0)) return 0;
  return std::clamp(1 - remaining / total, 0.f, 1.f);
}

void RaceProgressBar::Update() {
  GameManager* gm = game.get();
  RectTransform* bar = track.get();
  if (!gm || !bar || !gm->endLineTransform) return;
  const float endZ = gm->endLineTransform->position().z;
  const float total = gm->progressionSlider ? gm->progressionSlider->maxValue : 0;
  const float width = bar->sizeDelta().x;
  std::vector<Runner> runners;
  for (size_t id = 0; id < gm->characterScripts.size(); ++id) {
    Character* racer = gm->characterScripts[id];
    Runner r;
    r.racing = racer && racer->gameObject().activeInHierarchy();
    if (racer) {
      // Beyond the line this distance grows again, so the finished flag pins the marker to the
      // bar's end.
      r.remaining = std::abs(endZ - racer->transform().position().z);
      r.finished = racer->HasWon();
    }
    // Added before the marker check, so racers without a marker still count towards the place.
    runners.push_back(r);
    if (id >= markers.size() || !markers[id]) continue;
    RectTransform* marker = markers[id].get();
    marker->gameObject().SetActive(r.racing);
    float x = (r.finished ? 1 : Fraction(r.remaining, total)) * width;
    marker->SetAnchoredPosition({x, marker->anchoredPosition().y});
  }
  if (placeText) placeText->SetText("#" + std::to_string(PlaceOf(runners)));
}

}  // namespace sprint
