#pragma once
// The designer's targets for the balance lab (scripts/balance), in
// resources/Balance/targets.json (the format is in resources/Balance/README.md): per range of
// levels the wanted band of knock-outs and race time of the median race and the least share of
// races won, how far one section may stand above the sections of its band, and how many races
// each skin should take. The game does not play by them; --validate-content reads them with this
// reader, so the lab never judges by a file with a typo in it.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/ContentProblem.h"

namespace sprint {

struct BalanceTargets {
  static constexpr const char* kFile = "Balance/targets.json";

  struct Band {
    int firstLevel = 1, lastLevel = 1;
    float knockoutsMin = 0, knockoutsMax = 0;  // of the median race
    float raceTimeMin = 0, raceTimeMax = 0;    // seconds, of the median race
    float finishRate = 0;                      // least share of races won (top three), 0-1
  };
  struct SkinPace {
    int firstSkin = 1, lastSkin = 1;   // skins in the order they are bought, 1 the first
    float racesMin = 0, racesMax = 0;  // races from the skin before
  };

  std::string pilot = "human";  // the pilot whose races are judged
  float sectionFactor = 3;      // a section's median knock-outs at most this times its band's
  float sectionFloor = 2;       // ... and never flagged under this many
  std::vector<Band> bands;      // in level order, not overlapping
  std::vector<SkinPace> racesPerSkin;
};

// Nothing when the text cannot be used; every problem is appended.
std::optional<BalanceTargets> ReadBalanceTargets(std::string_view text, ContentProblems& problems);

}  // namespace sprint
