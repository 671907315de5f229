#pragma once
// What every obstacle model is made of. The two shared hazard materials are the ones level
// building recolours per course palette (LevelInitializer's hazardMaterial and
// subHazardMaterial): an obstacle paints its dangerous parts with HazardMaterial() and its
// second colour with SubHazardMaterial(), so a palette recolours every obstacle at once. Parts
// that keep their own colours (chains, posts, sand) use vertex colours on a white material.
// Materials are made once per engine, so tests and runs never share one.
#include <string>

#include "platform/Vector3.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshBuilder.h"

namespace sprint {

class GameObject;
class Rigidbody;
class Transform;

// Default look of the hazards before a palette is applied: warm red and sunny yellow.
inline constexpr uint32_t kHazardColour = 0xff4f5e;
inline constexpr uint32_t kSubHazardColour = 0xffc23c;
inline constexpr uint32_t kSandColour = 0xf2d29b;

MaterialPtr HazardMaterial();
MaterialPtr SubHazardMaterial();
// Sand sculptures take the course's sand colour: level building may recolour it with the ground.
MaterialPtr SandMaterial();
// White: the mesh's own vertex colours show as they are.
MaterialPtr VertexColourMaterial();

// Colours of the fixed parts.
inline constexpr uint32_t kSteelColour = 0x8d99ae;
inline constexpr uint32_t kDarkSteelColour = 0x4a5568;
inline constexpr uint32_t kWhitePaint = 0xf5f7fa;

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
