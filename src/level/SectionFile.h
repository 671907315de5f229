#pragma once
// Course sections as data. A section file (resources/Platforms/Platform_<id>.json, format in
// resources/Platforms/README.md) lists the section's track pieces and obstacles by class name,
// with their placement and the fields that differ from the class's defaults, its coins and its
// checkpoint. ParseSectionFile checks a file against the piece and obstacle catalogs and turns it
// into a plan; BuildSection creates the section's objects from a plan, as often as it is used.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "obstacles/ObstacleCatalog.h"
#include "platform/data/ContentProblem.h"
#include "platform/math/Vector3.h"

namespace sprint {

class GameObject;
class Transform;

// Everything a section is made from: the catalogs, the checkpoint's model, the coin's template.
struct SectionKit {
  const ObstacleCatalog* pieces = nullptr;
  const ObstacleCatalog* obstacles = nullptr;
  // Builds a checkpoint (a Checkpoint component with its flags and line) across a track of the
  // given width, under parent.
  std::function<GameObject*(Transform* parent, float trackWidth)> buildCheckpoint;
  std::string coinTemplate = "Coin";  // coins are left out while no such template exists
};

// One piece or obstacle of a plan, ready to build.
struct PlacedClass {
  const ObstacleClass* cls = nullptr;
  Vector3 position;
  Vector3 rotation;  // Euler angles, degrees
  std::vector<std::pair<const ObstacleField*, ObstacleFieldValue>> fields;
  // Fields of the obstacle base that every obstacle class takes (see HazardBaseFields).
  std::vector<std::pair<std::string, ObstacleFieldValue>> hazardFields;
  int line = 1;
};

struct SectionPlan {
  std::string id;
  std::string file;
  std::vector<PlacedClass> pieces;
  std::vector<PlacedClass> obstacles;
  float checkpointZ = 0;
  float checkpointWidth = 6;
  std::vector<Vector3> coins;
};

namespace section_format {
inline constexpr int kFormat = 1;
// A section fills one slot of the course: z from 0 to kLength, the track's surface at y = 0.
inline constexpr float kLength = 26;
// Obstacles may stand this far beside the track pieces (canons, water guns on the bank).
inline constexpr float kSideMargin = 4;
// Every placement lies in the section's box: track pieces within x -kHalfWidth to kHalfWidth (the
// widest floor, centred) and z 0 to kLength along their whole length, obstacles up to
// kSideMargin across beyond that and 1 along, everything from kMinY to kMaxY in height, and
// every angle within a turn either way.
inline constexpr float kHalfWidth = 10;
inline constexpr float kMinY = -10;
inline constexpr float kMaxY = 20;
inline constexpr float kMaxAngle = 360;
// Racers start at x -1.6 to 1.6 and run straight unless steered: the track covers these lanes
// along the whole section, and no block stands in them.
inline constexpr float kLaneHalfWidth = 1.9f;
inline constexpr size_t kMaxPieces = 64;
inline constexpr size_t kMaxObstacles = 64;
inline constexpr size_t kMaxCoins = 200;
inline constexpr size_t kMaxFields = 32;
inline constexpr size_t kMaxText = 256;
}  // namespace section_format

// The obstacle base's fields, which a file may set on every obstacle with a Hazard (on its root or
// further down: they go to every Hazard of the obstacle).
const std::vector<ObstacleField>& HazardBaseFields();

// The plan, or nothing when the file cannot be used at all (not JSON, another format, no
// checkpoint). Every problem found is appended, including those of parts that were left out of
// the plan (an unknown class, a field of the wrong type).
std::optional<SectionPlan> ParseSectionFile(std::string_view text, const std::string& id,
                                            const std::string& file, const SectionKit& kit,
                                            ContentProblems& problems);

// Creates the section "Platform_<id>" under parent. Obstacles are direct children of the section,
// and its checkpoint is the direct child named "Checkpoint". A problem that only shows while
// building (an obstacle whose root has no Hazard for a base field) is appended when given.
GameObject* BuildSection(const SectionPlan& plan, const SectionKit& kit, Transform* parent,
                         ContentProblems* problems = nullptr);

}  // namespace sprint
