// Section files: any text is checked against the game's piece and obstacle catalogs; a plan that
// comes out is built into objects, as the game would build it for a race, and taken down again.
// Every problem names a line of the file.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string_view>

#include "FuzzTargets.h"
#include "content/GameContent.h"
#include "content/level/TrackPieces.h"
#include "level/SectionFile.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace sprint::fuzz {

namespace {

// One engine for the whole run: building sections needs the game's content registered.
Engine& FuzzEngine() {
  static Engine* engine = [] {
    EngineConfig config;
    config.usePrefsFile = false;
    config.echoLog = false;
    auto* e = new Engine(config);
    RegisterGameContent(*e);
    return e;
  }();
  return *engine;
}

}  // namespace

int FuzzSectionFile(const uint8_t* data, size_t size) {
  Engine& engine = FuzzEngine();
  static const std::shared_ptr<const SectionKit> kit = GameSectionKit();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  ContentProblems problems;
  std::optional<SectionPlan> plan =
      ParseSectionFile(text, "fuzz", "Platforms/Platform_fuzz.json", *kit, problems);
  Expect(plan || !problems.empty(), "a refused file says why");
  const auto lines = 1 + std::count(text.begin(), text.end(), '\n');
  if (plan) {
    Expect(plan->pieces.size() <= section_format::kMaxPieces, "pieces within their limit");
    Expect(plan->obstacles.size() <= section_format::kMaxObstacles, "obstacles within their limit");
    Expect(plan->coins.size() <= section_format::kMaxCoins, "coins within their limit");
    namespace fmt = section_format;
    for (const auto* placed : {&plan->pieces, &plan->obstacles})
      for (const PlacedClass& p : *placed)
        Expect(std::abs(p.position.x) <= fmt::kHalfWidth + fmt::kSideMargin &&
                   p.position.y >= fmt::kMinY && p.position.y <= fmt::kMaxY && p.position.z >= -1 &&
                   p.position.z <= fmt::kLength + 1 && std::abs(p.rotation.x) <= fmt::kMaxAngle &&
                   std::abs(p.rotation.y) <= fmt::kMaxAngle &&
                   std::abs(p.rotation.z) <= fmt::kMaxAngle,
               "everything placed inside the section");
    GameObject* scratch = GameObject::Create("FuzzSection");
    BuildSection(*plan, *kit, &scratch->transform(), &problems);
    Destroy(scratch);
    engine.Step();
  }
  for (const ContentProblem& p : problems)
    Expect(p.line >= 1 && p.line <= lines, "every problem's line is in the file");
  engine.log().Clear();
  return 0;
}

}  // namespace sprint::fuzz
