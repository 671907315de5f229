#pragma once
// The racers' procedural humanoid: hips, torso, head, arms and legs made of mesh primitives,
// painted in a skin's colours and wearing its accessory. Limbs are separate child objects so the
// racer's animations can swing them; the paths below are what the clips address.
#include "content/racers/RacerSkins.h"

namespace sprint {

class GameObject;
class Transform;

namespace racer_paths {
inline constexpr const char* kModel = "Model";
inline constexpr const char* kHips = "Model/Hips";
inline constexpr const char* kTorso = "Model/Hips/Torso";
inline constexpr const char* kHead = "Model/Hips/Torso/Head";
inline constexpr const char* kArmL = "Model/Hips/Torso/ArmL";
inline constexpr const char* kArmR = "Model/Hips/Torso/ArmR";
inline constexpr const char* kLegL = "Model/Hips/LegL";
inline constexpr const char* kLegR = "Model/Hips/LegR";
}  // namespace racer_paths

// Height of the hips above the feet, model units (the model's feet are at its origin).
inline constexpr float kHipHeight = 0.85f;

// Builds "Model" under parent, feet at the parent's origin, facing +z, scaled uniformly.
GameObject* BuildRacerModel(Transform* parent, const RacerSkin& skin, float scale = 1);
// A gold crown, to float above a racer's head.
GameObject* BuildCrown(Transform* parent);

}  // namespace sprint
