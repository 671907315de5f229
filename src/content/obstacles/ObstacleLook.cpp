/*
 * Makes the plain-coloured materials and the placed mesh objects that obstacle models are put
 * together from. The paint functions keep nothing between calls, so parts are sure to share a
 * material only when the caller passes the same pointer.
 */
#include "content/obstacles/ObstacleLook.h"

#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/render/MeshRenderer.h"

namespace sprint::obstacle_look {

MaterialPtr HazardPaint() {
  return Material::Create(Color::Hex(0xff5a5f));
}

MaterialPtr HazardTrim() {
  return Material::Create(Color::Hex(0xffd166));
}

MaterialPtr VertexPaint() {
  return Material::Create(Color::white());
}

GameObject* Part(const std::string& name, Transform* parent, MeshPtr mesh, MaterialPtr material,
                 Vector3 localPosition, Vector3 localEuler) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform().SetLocalPosition(localPosition);
  go->transform().SetLocalEulerAngles(localEuler);
  go->AddComponent<MeshRenderer>(std::move(mesh), std::move(material));
  return go;
}

}  // namespace sprint::obstacle_look
