#pragma once
// What every obstacle model is made of. An obstacle paints its dangerous parts with the course's
// shared hazard material and its second colour with the shared second hazard material
// (CourseMaterials), which level building recolours per palette, so a palette recolours every
// obstacle at once. Parts that keep their own colours (chains, posts) use vertex colours on a
// white material, made once per engine so tests never share it.
#include <string>

#include "platform/math/Vector3.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshBuilder.h"

namespace sprint {

class GameObject;
class Rigidbody;
class Transform;

// The course's shared obstacle materials (CourseMaterials::Hazard and SubHazard).
MaterialPtr HazardMaterial();
MaterialPtr SubHazardMaterial();
// White: the mesh's own vertex colours show as they are.
MaterialPtr VertexColourMaterial();

// Colours of the fixed parts.
inline constexpr uint32_t kSteelColour = 0x8d99ae;
inline constexpr uint32_t kDarkSteelColour = 0x4a5568;
inline constexpr uint32_t kWhitePaint = 0xf5f7fa;
inline constexpr uint32_t kFlagRed = 0xe63946;

namespace obstacle_parts {

// A model in three paints: parts in the hazard colour, parts in the second hazard colour, and
// parts that keep their own (vertex) colours. One mesh with a sub-mesh per paint used.
struct PaintedModel {
  MeshBuilder hazard, subHazard, fixed;
  GameObject* Make(const std::string& name, Transform* parent,
                   Vector3 localPosition = Vector3::zero(),
                   Vector3 localEuler = Vector3::zero()) const;
};

// A child object with a mesh and a material at a local placement.
GameObject* Part(const std::string& name, Transform* parent, MeshPtr mesh, MaterialPtr material,
                 Vector3 localPosition = Vector3::zero(), Vector3 localEuler = Vector3::zero());
// An object without a mesh at a local placement.
GameObject* Pivot(const std::string& name, Transform* parent,
                  Vector3 localPosition = Vector3::zero(), Vector3 localEuler = Vector3::zero());
// A kinematic body without gravity: the obstacle's moving colliders gather under it, and its
// contacts reach the components of its object.
Rigidbody* KinematicBody(GameObject& object);
// A trigger box (a child of the hazard's object) in which AI racers are warned.
void DangerZone(GameObject& hazardObject, Vector3 centre, Vector3 size);
void SolidBox(GameObject& object, Vector3 size, Vector3 centre = Vector3::zero());
void SolidSphere(GameObject& object, float radius, Vector3 centre = Vector3::zero());

}  // namespace obstacle_parts

}  // namespace sprint
