/*
 * Supplies the shared paints and the small helpers that obstacle models are put together from.
 * Pivot creates and places an object, and both Part and PaintedModel::Make hang a renderer on what
 * it returns. The hazard paints come from CourseMaterials, while the white one lives in an engine
 * system. The other helpers give an existing object a body, colliders or a warning trigger.
 */
#include "content/obstacles/ObstacleAssets.h"

#include <utility>
#include <vector>

#include "level/CourseMaterials.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace sprint {

namespace {

// The engine's own white material.
class ObstacleMaterials : public EngineSystem {
 public:
  MaterialPtr vertexColour = Material::Create(Color::white());
};

}  // namespace

MaterialPtr HazardMaterial() {
  return CourseMaterials::Hazard();
}
MaterialPtr SubHazardMaterial() {
  return CourseMaterials::SubHazard();
}
// The first call adds the system to the current engine and later calls find it again, so an engine
// must be current here.
MaterialPtr VertexColourMaterial() {
  return Engine::Current()->GetOrAddSystem<ObstacleMaterials>().vertexColour;
}

namespace obstacle_parts {

GameObject* Part(const std::string& name, Transform* parent, MeshPtr mesh, MaterialPtr material,
                 Vector3 localPosition, Vector3 localEuler) {
  GameObject* go = Pivot(name, parent, localPosition, localEuler);
  go->AddComponent<MeshRenderer>(std::move(mesh), std::move(material));
  return go;
}

GameObject* PaintedModel::Make(const std::string& name, Transform* parent, Vector3 localPosition,
                               Vector3 localEuler) const {
  MeshBuilder all;
  std::vector<MaterialPtr> paints;
  const std::pair<const MeshBuilder*, MaterialPtr> layers[] = {{&hazard, HazardMaterial()},
                                                               {&subHazard, SubHazardMaterial()},
                                                               {&fixed, VertexColourMaterial()}};
  // Sub-mesh n is drawn with material n, so meshes and paints must grow in the same order and skip
  // the same empty layers. With hazard and fixed parts but no second hazard parts, the fixed ones
  // are sub-mesh 1 and take paints[1].
  for (const auto& [builder, material] : layers) {
    if (builder->empty()) continue;
    // The first layer used fills the sub-mesh the builder starts with; opening another for it
    // would shift each paint by one.
    if (!paints.empty()) all.BeginSubMesh();
    all.Add(*builder->Build());
    paints.push_back(material);
  }
  GameObject* go = Pivot(name, parent, localPosition, localEuler);
  auto* renderer = go->AddComponent<MeshRenderer>(
      all.Build(), paints.empty() ? VertexColourMaterial() : paints.front());
  if (paints.size() > 1) renderer->materials = std::move(paints);
  return go;
}

GameObject* Pivot(const std::string& name, Transform* parent, Vector3 localPosition,
                  Vector3 localEuler) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform().SetLocalPosition(localPosition);
  go->transform().SetLocalEulerAngles(localEuler);
  return go;
}

Rigidbody* KinematicBody(GameObject& object) {
  auto* body = object.AddComponent<Rigidbody>();
  body->SetUseGravity(false);
  body->SetKinematic(true);
  return body;
}

// The zone sits at the hazard's origin, so centre is in the hazard's local space and the trigger
// moves with it.
void DangerZone(GameObject& hazardObject, Vector3 centre, Vector3 size) {
  GameObject* zone = GameObject::Create("DangerZone", &hazardObject.transform());
  auto* box = zone->AddComponent<BoxCollider>();
  box->SetTrigger(true);
  box->SetCenter(centre);
  box->SetSize(size);
}

void SolidBox(GameObject& object, Vector3 size, Vector3 centre) {
  auto* box = object.AddComponent<BoxCollider>();
  box->SetSize(size);
  box->SetCenter(centre);
}

void SolidSphere(GameObject& object, float radius, Vector3 centre) {
  auto* sphere = object.AddComponent<SphereCollider>();
  sphere->SetRadius(radius);
  sphere->SetCenter(centre);
}

}  // namespace obstacle_parts

}  // namespace sprint
