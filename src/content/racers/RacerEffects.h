#pragma once
// The racers' effects: running trail, stop dust, the "caught!" emote, the push streak, the
// finish confetti, and the pooled side-push hit and landing puff.
#include <vector>

#include "content/racers/RacerSkins.h"
#include "platform/scene/Object.h"

namespace sprint {

class GameObject;
class ParticleSystem;
class TrailRenderer;
class Transform;

struct RacerEffects {
  TrailRenderer* trail = nullptr;
  ParticleSystem* stopSmoke = nullptr;
  ParticleSystem* detectedEmote = nullptr;
  ParticleSystem* pushedTrail = nullptr;
};

RacerEffects BuildRacerEffects(Transform* racer, const RacerSkin& skin);
std::vector<ParticleSystem*> BuildConfetti(Transform* racer);
GameObject* BuildPlayerHit(Transform* parent);
GameObject* BuildSmokePuff(Transform* parent);

}  // namespace sprint
