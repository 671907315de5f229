#pragma once
// Catalog fields that write straight into a member of the obstacle's component, wherever in the
// built obstacle that component sits:
//   FloatField<Hammer>("startingTime", &Hammer::startingTime, "phase of the smash, 0-1", 0, 1)
#include <string>
#include <variant>

#include "obstacles/ObstacleCatalog.h"
#include "platform/GameObject.h"

namespace sprint::obstacle_fields {

template <class C, class V>
ObstacleField Field(std::string name, ObstacleFieldType type, V C::*member, std::string help,
                    float min, float max) {
  ObstacleField field;
  field.name = std::move(name);
  field.type = type;
  field.help = std::move(help);
  field.min = min;
  field.max = max;
  field.set = [member](GameObject& root, const ObstacleFieldValue& value) {
    if (C* component = root.GetComponentInChildren<C>(true))
      if (const V* v = std::get_if<V>(&value)) component->*member = *v;
  };
  return field;
}

template <class C>
ObstacleField FloatField(std::string name, float C::*member, std::string help, float min = 1,
                         float max = 0) {
  return Field(std::move(name), ObstacleFieldType::Float, member, std::move(help), min, max);
}

template <class C>
ObstacleField IntField(std::string name, int C::*member, std::string help, float min = 1,
                       float max = 0) {
  return Field(std::move(name), ObstacleFieldType::Int, member, std::move(help), min, max);
}

template <class C>
ObstacleField BoolField(std::string name, bool C::*member, std::string help) {
  return Field(std::move(name), ObstacleFieldType::Bool, member, std::move(help), 1, 0);
}

template <class C>
ObstacleField VectorField(std::string name, Vector3 C::*member, std::string help) {
  return Field(std::move(name), ObstacleFieldType::Vector3, member, std::move(help), 1, 0);
}

}  // namespace sprint::obstacle_fields
