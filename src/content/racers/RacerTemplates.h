#pragma once
// The racers' object templates, one per skin and kind: "Racers/Player_<id>" (a PlayerController),
// "Racers/AI_<id>" (an AIController) and "Racers/Watcher_<id>" (the larger watcher model, with an
// animator and no racer behaviour: the watcher's own component is added by its scene). Also the
// racers' pooled effects "PlayerHit" and "SmokePuff".
//
// A racer's root carries the rigid body, the body capsule and the animator; two trigger children
// tagged "PlayerBody" make the pushes (side, layer 16; back, layer 15), switched on when the racer
// first becomes active.
#include <string>

namespace sprint {

class GameObject;
class Templates;
class Transform;

namespace racer_tuning {
// Light and nearly frictionless in the air: a one-step 200 up launch rises about 0.8 and a
// one-step 350 sideways push throws the racer clean off the lane.
inline constexpr float kMass = 1;
inline constexpr float kDrag = 0.4f;
inline constexpr float kAngularDrag = 2;
inline constexpr float kBodyRadius = 0.3f;
inline constexpr float kBodyHeight = 1.75f;
inline constexpr float kWatcherScale = 2.4f;
}  // namespace racer_tuning

std::string PlayerTemplateName(int skinId);
std::string AITemplateName(int skinId);
std::string WatcherTemplateName(int skinId);
int RacerSkinCount();

void RegisterRacerTemplates(Templates& templates);
// Sets the layer pairs that push triggers must never meet (triggers of two racers only act
// through the other racer's body).
void ConfigureRacerLayers();

}  // namespace sprint
