#pragma once
// The table of obstacle classes that course-section files may name. For each class it holds the
// builder of its model and components and its named, typed fields. The section loader, the
// content validator and the obstacle gallery all read this one table, so a class added here is
// at once placeable in a section file, checked by --validate-content and shown in the gallery.
//
// A section file sets only the fields that differ from the class's defaults; a field's setter
// receives a value of exactly the field's declared type (the loader converts and range-checks
// before it calls the setter, and reports a wrong type instead of calling it).
//
// What a builder gives the section loader (resources/Platforms/README.md has the file side):
// - The root it returns becomes a direct child of the section. Put the obstacle's Hazard on that
//   root where it can be (an obstacle made of several, such as a propeller's blades, has them
//   further down). The loader sets the base fields a file may give every obstacle
//   (canBeReversed, playerShouldRun, playerShouldStop, shouldBeHiddenIfCameraInFront,
//   distanceToDeactivate) on every Hazard of the obstacle, and a mirrored section mirrors the
//   root of an obstacle with a Hazard that allows it, wherever that Hazard sits. Set
//   mirrorTurnsRound on the Hazards of an obstacle that acts along its own x axis (across the
//   track, from one edge), so that its mirror image faces the track too.
// - The loader places the root (local position and rotation) after `build` and the setters ran;
//   build the model around the root's origin, on the track's surface (y = 0).
// - Paint the parts that take the level's colours with CourseMaterials::Hazard() (main colour)
//   and CourseMaterials::SubHazard() (second colour), from level/CourseMaterials.h.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/math/Vector3.h"

namespace sprint {

class GameObject;
class Transform;

enum class ObstacleFieldType { Float, Int, Bool, Vector3, Text };

using ObstacleFieldValue = std::variant<float, int, bool, Vector3, std::string>;

struct ObstacleField {
  std::string name;  // as written in section files (the component's field name, camelCase)
  ObstacleFieldType type = ObstacleFieldType::Float;
  std::string help;  // unit and meaning, for the validator's messages and the format docs
  // Optional inclusive range for Float and Int fields; min > max means unbounded.
  float min = 1;
  float max = 0;
  // Applies the value to a freshly built obstacle (the root that `build` returned).
  std::function<void(GameObject& root, const ObstacleFieldValue& value)> set;
};

struct ObstacleClass {
  std::string name;    // the class name used in section files, e.g. "WreckingBall"
  std::string family;  // "contact", "timed", "projectile", "zone": groups the gallery rows
  // Builds the obstacle (model, colliders, components) under parent and returns its root.
  std::function<GameObject*(Transform* parent)> build;
  std::vector<ObstacleField> fields;
  // Size of the obstacle's footprint on the track (x, z), for the validator's on-track check.
  float footprintX = 2;
  float footprintZ = 2;
  // The footprint is track to run on while the obstacle stands (a tile that fills a gap of the
  // track): the section check counts it as covering the running lanes.
  bool coversGap = false;

  const ObstacleField* Field(std::string_view fieldName) const {
    for (const ObstacleField& f : fields)
      if (f.name == fieldName) return &f;
    return nullptr;
  }
};

class ObstacleCatalog {
 public:
  // Adds a class; a class of the same name is replaced.
  void Add(ObstacleClass cls) {
    std::string key = cls.name;
    classes_.insert_or_assign(std::move(key), std::move(cls));
  }
  const ObstacleClass* Find(std::string_view className) const {
    auto it = classes_.find(className);
    return it == classes_.end() ? nullptr : &it->second;
  }
  // In name order, so the gallery and the validator list them the same way on every run.
  const std::map<std::string, ObstacleClass, std::less<>>& classes() const { return classes_; }

 private:
  std::map<std::string, ObstacleClass, std::less<>> classes_;
};

}  // namespace sprint
