/*
 * Runs a builder found by name between the engine's BeginConstruction and EndConstruction, so the
 * new root can be placed before its Awake steps. Both Instantiate members end in Build, the one
 * without a pose passing null pointers for it. The free functions forward to the current engine's
 * own templates.
 */
#include "platform/scene/Templates.h"

#include "platform/Contract.h"
#include "platform/Log.h"
#include "platform/scene/Engine.h"

namespace sprint {

void Templates::Register(std::string name, Builder builder) {
  // Registering a name again replaces its earlier builder.
  builders_[std::move(name)] = std::move(builder);
}

// position and rotation must be both given or both null: only position is tested before the two
// are dereferenced.
GameObject* Templates::Build(const std::string& name, Transform* parent, const Vector3* position,
                             const Quaternion* rotation) {
  auto it = builders_.find(name);
  Engine* engine = Engine::Current();
  if (it == builders_.end() || !engine) {
    Log::Error("no object template named \"" + name + "\"");
    return nullptr;
  }
  engine->BeginConstruction();
  GameObject* root = it->second(parent);
  // Placed before its Awake steps run, as if the template had been made there.
  if (root && position) root->transform().SetPositionAndRotation(*position, *rotation);
  // Reached for a null root too, so each BeginConstruction here is paired when the builder returns
  // normally.
  engine->EndConstruction();
  return root;
}

GameObject* Templates::Instantiate(const std::string& name, Transform* parent) {
  return Build(name, parent, nullptr, nullptr);
}

GameObject* Templates::Instantiate(const std::string& name, Vector3 position, Quaternion rotation,
                                   Transform* parent) {
  return Build(name, parent, &position, &rotation);
}

GameObject* Instantiate(const std::string& templateName, Transform* parent) {
  Engine* e = Engine::Current();
  SPOTLIGHT_EXPECT(e, "templates are built in a running engine", nullptr);
  return e->templates().Instantiate(templateName, parent);
}

GameObject* Instantiate(const std::string& templateName, Vector3 position, Quaternion rotation,
                        Transform* parent) {
  Engine* e = Engine::Current();
  SPOTLIGHT_EXPECT(e, "templates are built in a running engine", nullptr);
  return e->templates().Instantiate(templateName, position, rotation, parent);
}

}  // namespace sprint
