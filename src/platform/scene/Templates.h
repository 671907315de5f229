#pragma once
// Named object templates ("Platforms/Platform_7", a racer model per skin, pooled kinds) and
// Instantiate: a fresh tree is built and all its Awake/OnEnable steps run at once.
#include <functional>
#include <string>
#include <unordered_map>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace sprint {

class GameObject;
class Transform;

class Templates {
 public:
  // Builds the template's root under parent (which may be null) and returns it.
  using Builder = std::function<GameObject*(Transform* parent)>;

  void Register(std::string name, Builder builder);
  bool Has(const std::string& name) const { return builders_.count(name) > 0; }
  // Null (with an error line) for an unknown template.
  GameObject* Instantiate(const std::string& name, Transform* parent = nullptr);
  GameObject* Instantiate(const std::string& name, Vector3 position, Quaternion rotation,
                          Transform* parent = nullptr);

 private:
  GameObject* Build(const std::string& name, Transform* parent, const Vector3* position,
                    const Quaternion* rotation);
  std::unordered_map<std::string, Builder> builders_;
};

GameObject* Instantiate(const std::string& templateName, Transform* parent = nullptr);
GameObject* Instantiate(const std::string& templateName, Vector3 position, Quaternion rotation,
                        Transform* parent = nullptr);

}  // namespace sprint
