#pragma once
// What the timed and projectile obstacles are made of: their materials and small helpers to
// place parts. The two hazard materials are where a level palette recolours the obstacles; every
// danger part of these models uses them and nothing else decides their colour.
#include <string>

#include "platform/Color.h"
#include "platform/Quaternion.h"
#include "platform/Vector3.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace sprint {

class GameObject;
class Transform;

namespace obstacle_look {

// The main colour of the dangerous parts (hammer heads, canons, bombs' bands).
MaterialPtr HazardPaint();
// The second colour of the dangerous parts (stripes, rims, warning edges).
MaterialPtr HazardTrim();
// A white material for meshes that carry their own vertex colours.
MaterialPtr VertexPaint();

// A child object with a mesh renderer, placed in its parent's space.
GameObject* Part(const std::string& name, Transform* parent, MeshPtr mesh, MaterialPtr material,
                 Vector3 localPosition = Vector3::zero(), Vector3 localEuler = Vector3::zero());

// Colours of the fixed parts.
inline constexpr Color kWood = Color::Hex(0xb07a4a);
inline constexpr Color kWoodDark = Color::Hex(0x8a5a33);
inline constexpr Color kMetal = Color::Hex(0x6d7b86);
inline constexpr Color kMetalDark = Color::Hex(0x3c4650);
inline constexpr Color kStone = Color::Hex(0x9aa0a8);
inline constexpr Color kStoneDark = Color::Hex(0x767c85);
inline constexpr Color kGrass = Color::Hex(0x79c257);

}  // namespace obstacle_look

}  // namespace sprint
