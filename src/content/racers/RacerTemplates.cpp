/*
 * Assembles the racers out of skin, model, physics parts and effects, and registers a builder for
 * each under a string name. The registered lambdas hold just a skin id and build a whole object
 * under the parent they are given. Player and AI go through the shared BuildRacer, which adds the
 * racer component after the body, the animator and the push triggers, then fills in its fields.
 * The watcher takes the same model and animator controller but gets no physics.
 */
#include "content/racers/RacerTemplates.h"

#include "content/racers/RacerAnimations.h"
#include "content/racers/RacerEffects.h"
#include "content/racers/RacerModel.h"
#include "platform/animation/Animator.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/particles/TrailRenderer.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "platform/scene/Transform.h"
#include "racers/AIController.h"
#include "racers/PlayerController.h"
#include "tuning/Tunings.h"

namespace sprint {

namespace {

using namespace racer_tuning;

// The child itself is given no position: the box is placed through its centre, so size and centre
// both read as offsets from the racer's feet.
GameObject* PushTrigger(const char* name, Transform* parent, int layer, Vector3 size,
                        Vector3 centre) {
  GameObject* go = GameObject::Create(name, parent);
  go->SetTag("PlayerBody");
  go->SetLayer(layer);
  auto* box = go->AddComponent<BoxCollider>();
  box->SetTrigger(true);
  box->SetSize(size);
  box->SetCenter(centre);
  go->SetActive(false);  // switched on at the racer's first activation
  return go;
}

// The parts every racer shares; the racer component goes on last so that its creation step
// finds the animator and the rigid body.
template <class RacerT>
RacerT* BuildRacer(const char* name, int skinId, Transform* parent) {
  // at() throws for an id outside the skin list, before any object exists. A negative id turns
  // into a huge size_t and throws as well.
  const RacerSkin& skin = RacerSkins().at(static_cast<size_t>(skinId));
  GameObject* root = GameObject::Create(name, parent);
  auto* body = root->AddComponent<Rigidbody>();
  body->SetMass(kMass);
  body->SetDrag(kDrag);
  body->SetAngularDrag(kAngularDrag);
  body->SetConstraints(Character::kRacingConstraints);  // upright while waiting for the start
  auto* capsule = root->AddComponent<CapsuleCollider>();
  capsule->SetRadius(kBodyRadius);
  capsule->SetHeight(kBodyHeight);
  // Centred half its height up, so the capsule spans 0 to 1.75 and its bottom meets the model's
  // feet at the origin.
  capsule->SetCenter({0, kBodyHeight / 2, 0});
  BuildRacerModel(&root->transform(), skin);
  // On the root because the clip paths start at "Model", the child built just above.
  root->AddComponent<Animator>(RacerAnimatorController());

  // 0.3 * 2 + 0.4 makes the box 1.0 wide, so it sticks out 0.2 past the capsule on either side.
  GameObject* side = PushTrigger("SidePush", &root->transform(), Character::kSidePushLayer,
                                 {kBodyRadius * 2 + 0.4f, 1.0f, 0.45f}, {0, 0.9f, 0});
  // Spans z -0.75 to -0.35, wholly behind the capsule, whose back is at -0.3.
  GameObject* back = PushTrigger("BackPush", &root->transform(), Character::kBackPushLayer,
                                 {kBodyRadius * 2, 1.0f, 0.4f}, {0, 0.9f, -0.55f});
  GameObject* crown = BuildCrown(&root->transform());
  crown->transform().SetLocalPosition({0, 2.68f, 0});  // over the name tag

  RacerT* racer = root->AddComponent<RacerT>();
  // These fields are set after AddComponent, so the racer's creation step can't rely on the
  // tuning, the triggers, the crown or the effects.
  const RacerTuning& tuning = Tunings::Current().racers;
  racer->maxMoveSpeed = tuning.runSpeed;
  racer->pushedExtraSpeed = tuning.pushedExtraSpeed;
  racer->speedBoostTime = tuning.pushedSeconds;
  racer->jumpDuration = tuning.jumpSeconds;
  racer->swipeColliders = {side, back};
  racer->crown = crown;
  RacerEffects effects = BuildRacerEffects(&root->transform(), skin);
  racer->trailRenderer = effects.trail;
  racer->stopSmoke = effects.stopSmoke;
  racer->detectedEmote = effects.detectedEmote;
  racer->pushedTrail = effects.pushedTrail;
  return racer;
}

GameObject* BuildPlayer(int skinId, Transform* parent) {
  auto* player = BuildRacer<PlayerController>("Player", skinId, parent);
  for (auto& confetti : BuildConfetti(&player->transform())) player->confettis.push_back(confetti);
  return &player->gameObject();
}

GameObject* BuildAI(int skinId, Transform* parent) {
  return &BuildRacer<AIController>("AI", skinId, parent)->gameObject();
}

// Only the model is scaled, not the root: the hips end up at 0.85 * 2.4 = 2.04. Child names stay
// the same, so the racers' clips still find their limbs.
GameObject* BuildWatcher(int skinId, Transform* parent) {
  GameObject* root = GameObject::Create("Watcher", parent);
  BuildRacerModel(&root->transform(), RacerSkins().at(static_cast<size_t>(skinId)), kWatcherScale);
  root->AddComponent<Animator>(RacerAnimatorController());
  return root;
}

}  // namespace

// Registration and spawning both go through this function, so the two spellings can't drift apart.
// The id isn't checked here.
std::string PlayerTemplateName(int skinId) {
  return "Racers/Player_" + std::to_string(skinId);
}
std::string AITemplateName(int skinId) {
  return "Racers/AI_" + std::to_string(skinId);
}
std::string WatcherTemplateName(int skinId) {
  return "Racers/Watcher_" + std::to_string(skinId);
}
int RacerSkinCount() {
  return static_cast<int>(RacerSkins().size());
}

// The id is captured by value because the loop variable is gone by the time a stored lambda runs.
void RegisterRacerTemplates(Templates& templates) {
  for (int id = 0; id < RacerSkinCount(); ++id) {
    templates.Register(PlayerTemplateName(id), [id](Transform* p) { return BuildPlayer(id, p); });
    templates.Register(AITemplateName(id), [id](Transform* p) { return BuildAI(id, p); });
    templates.Register(WatcherTemplateName(id), [id](Transform* p) { return BuildWatcher(id, p); });
  }
  templates.Register("PlayerHit", [](Transform* p) { return BuildPlayerHit(p); });
  templates.Register("SmokePuff", [](Transform* p) { return BuildSmokePuff(p); });
}

// Three calls cover every pairing of the two push layers: side with side, back with back, and side
// with back.
void ConfigureRacerLayers() {
  Physics::IgnoreLayerCollision(Character::kSidePushLayer, Character::kSidePushLayer);
  Physics::IgnoreLayerCollision(Character::kBackPushLayer, Character::kBackPushLayer);
  Physics::IgnoreLayerCollision(Character::kSidePushLayer, Character::kBackPushLayer);
}

}  // namespace sprint
