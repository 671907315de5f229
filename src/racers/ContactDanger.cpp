/*
 * Presents a racer's ongoing contacts to the dangers behind them, so that a touch spared during
 * protection can still count. It gathers the components of each touch before calling any, then
 * tests them again one by one, because a callback may remove or disable what comes next.
 */
#include "racers/ContactDanger.h"

#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "racers/Character.h"

namespace sprint {

void ContactDanger::MeetDangersStillTouched(Character& racer) {
  Rigidbody* body = racer.ownRigidbody;
  if (!body || racer.HasLost() || racer.IsInvincible()) return;
  for (const ContactTouch& touch : Physics::TouchesOf(*body)) {
    Ref<Collider> own = touch.own;
    Ref<Collider> other = touch.other;
    // The dangers on the other collider's object and on its body's object, as contact events
    // reach both.
    std::vector<Ref<Component>> components;
    GameObject* colliderObject = &other->gameObject();
    Rigidbody* otherBody = other->attachedRigidbody();
    GameObject* bodyObject = otherBody ? &otherBody->gameObject() : nullptr;
    // When collider and body share one object, it is visited once, so its dangers are not called
    // twice.
    for (GameObject* object : {colliderObject, bodyObject == colliderObject ? nullptr : bodyObject})
      if (object)
        for (auto& owned : object->components()) components.emplace_back(owned.get());
    for (const Ref<Component>& component : components) {
      // Gives up on this touch only; the loop continues with the next one.
      if (!own || !other || !own->inWorld() || !other->inWorld()) break;
      if (!component || !component->hasAwoken() || !component->isActiveAndEnabled()) continue;
      auto* danger = dynamic_cast<ContactDanger*>(component.get());
      if (!danger) continue;
      if (touch.trigger)
        danger->OnStillInside(*own);
      else
        danger->OnStillTouching(touch.seenByOther);
      // One knock-out is enough, and later dangers must not act on a racer already out.
      if (racer.HasLost()) return;
    }
  }
}

}  // namespace sprint
