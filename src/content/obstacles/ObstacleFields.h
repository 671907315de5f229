#pragma once
// Building blocks for the catalog's named fields: a field that sets one member of every
// component of a type in the obstacle's tree (so a propeller's three blades share their
// settings), and the fields every obstacle shares through its hazard base.
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "obstacles/Hazard.h"
#include "obstacles/ObstacleCatalog.h"
#include "platform/GameObject.h"

namespace sprint {

template <class V>
constexpr ObstacleFieldType FieldTypeOf() {
  if constexpr (std::is_same_v<V, float>) return ObstacleFieldType::Float;
  if constexpr (std::is_same_v<V, int>) return ObstacleFieldType::Int;
  if constexpr (std::is_same_v<V, bool>) return ObstacleFieldType::Bool;
  if constexpr (std::is_same_v<V, Vector3>) return ObstacleFieldType::Vector3;
  if constexpr (std::is_same_v<V, std::string>) return ObstacleFieldType::Text;
}

// A field named like the member it sets; min > max leaves a number unbounded.
template <class T, class V>
ObstacleField MemberField(std::string name, V T::*member, std::string help, float min = 1,
                          float max = 0) {
  ObstacleField field;
  field.name = std::move(name);
  field.type = FieldTypeOf<V>();
  field.help = std::move(help);
  field.min = min;
  field.max = max;
  field.set = [member](GameObject& root, const ObstacleFieldValue& value) {
    const V* v = std::get_if<V>(&value);
    if (!v) return;
    for (T* component : root.GetComponentsInChildren<T>(true)) component->*member = *v;
  };
  return field;
}

// playerShouldRun, playerShouldStop, canBeReversed, shouldBeHiddenIfCameraInFront and
// distanceToDeactivate, followed by the class's own fields.
inline std::vector<ObstacleField> HazardFields(std::vector<ObstacleField> own = {}) {
  std::vector<ObstacleField> fields = {
      MemberField("playerShouldRun", &Hazard::playerShouldRun,
                  "AI racers that enter the obstacle's zone run out of it"),
      MemberField("playerShouldStop", &Hazard::playerShouldStop,
                  "AI racers that enter the obstacle's zone wait in front of it"),
      MemberField("canBeReversed", &Hazard::canBeReversed,
                  "the obstacle is mirrored in a mirrored section"),
      MemberField("shouldBeHiddenIfCameraInFront", &Hazard::shouldBeHiddenIfCameraInFront,
                  "hide the obstacle while the camera is close behind it"),
      MemberField("distanceToDeactivate", &Hazard::distanceToDeactivate,
                  "hiding distance along the course, in units", 0, 100),
  };
  for (ObstacleField& f : own) fields.push_back(std::move(f));
  return fields;
}

}  // namespace sprint
