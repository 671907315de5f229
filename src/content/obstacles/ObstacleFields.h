#pragma once
// A catalog field that sets one member of every component of a type in the obstacle's tree (so
// a propeller's blades share their settings). The fields of the hazard base come from the section
// loader.
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "obstacles/ObstacleCatalog.h"
#include "platform/scene/GameObject.h"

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

// The own fields of a class derived from Hazard. The section loader adds the base fields
// (canBeReversed, playerShouldRun, playerShouldStop, shouldBeHiddenIfCameraInFront,
// distanceToDeactivate) to every obstacle class and sets them on every Hazard of the obstacle,
// so they are not repeated here.
inline std::vector<ObstacleField> HazardFields(std::vector<ObstacleField> own = {}) {
  return own;
}

}  // namespace sprint
