// Contact events. After each step every manifold is read; each contact point is resolved to the
// pair of colliders it joins (compound children by the point's child index, looked up now since
// removals reorder children). A pair touches while one of its points has a distance <= 0, or,
// if it touched last step, while it still has points at all (so resting contacts do not
// flicker). The touching set is diffed against the last step's; the callbacks are sent after
// the whole set is known, and every handle is checked again after every call, because
// handlers may switch off or destroy anything. TouchesOf reads the touching set back for one
// body, with the points of the manifolds as they are now, and sends nothing.
#include <algorithm>

#include "platform/physics/Rigidbody.h"
#include "platform/physics/internal/PhysicsWorldImpl.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace sprint {

using namespace physics_detail;

namespace {

struct PointRecord {
  ContactPair key;
  Collider* first = nullptr;  // smaller id
  Collider* second = nullptr;
  float distance = 0;
  ContactPoint point;  // normal points from second towards first
};

struct PairEvent {
  ContactPair key;
  Ref<Collider> first;
  Ref<Collider> second;
  bool trigger = false;
  std::vector<ContactPoint> contacts;  // as seen by first
};

bool InWorld(const Ref<Collider>& c) {
  return c && c->inWorld();
}

bool IsDynamic(const Collider& c) {
  Rigidbody* rb = c.attachedRigidbody();
  return rb && !rb->isKinematic();
}

// Calls fn on every enabled component of the receiver's object, and of its body's object when
// that is another one, while both colliders stay in the world.
template <class Fn>
void SendTo(const Ref<Collider>& receiver, const Ref<Collider>& other, Fn fn) {
  if (!InWorld(receiver) || !InWorld(other)) return;
  GameObject* own = &receiver->gameObject();
  Rigidbody* body = receiver->attachedRigidbody();
  GameObject* bodyObject = body && &body->gameObject() != own ? &body->gameObject() : nullptr;
  for (GameObject* target : {own, bodyObject}) {
    if (!target) continue;
    std::vector<Ref<Component>> components;
    for (auto& owned : target->components()) components.emplace_back(owned.get());
    for (auto& component : components) {
      if (!InWorld(receiver) || !InWorld(other)) return;
      Component* c = component.get();
      if (c && c->hasAwoken() && c->isActiveAndEnabled()) fn(*c, *other);
    }
  }
}

Collision MakeCollision(Collider& receiver, Collider& other, const std::vector<ContactPoint>& seen,
                        bool flip) {
  Collision collision;
  collision.collider = &other;
  collision.rigidbody = other.attachedRigidbody();
  collision.gameObject =
      collision.rigidbody ? &collision.rigidbody->gameObject() : &other.gameObject();
  collision.transform = &collision.gameObject->transform();
  collision.contacts = seen;
  if (flip)
    for (ContactPoint& p : collision.contacts) p.normal = -p.normal;
  collision.relativeVelocity = PhysicsWorld::Impl::ApproachVelocity(collision.rigidbody) -
                               PhysicsWorld::Impl::ApproachVelocity(receiver.attachedRigidbody());
  return collision;
}

// Every contact point of the last step, resolved to its pair of colliders, in key order.
std::vector<PointRecord> ReadPoints(btCollisionDispatcher& dispatcher) {
  std::vector<PointRecord> points;
  int manifolds = dispatcher.getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
    const btCollisionObject* o0 = manifold->getBody0();
    const btCollisionObject* o1 = manifold->getBody1();
    for (int j = 0; j < manifold->getNumContacts(); ++j) {
      const btManifoldPoint& pt = manifold->getContactPoint(j);
      Collider* c0 = ResolveCollider(o0, pt.m_index0);
      Collider* c1 = ResolveCollider(o1, pt.m_index1);
      if (!c0 || !c1 || c0 == c1) continue;
      PointRecord r;
      r.key = ContactPair::Of(c0->id(), c1->id());
      bool swapped = r.key.first != c0->id();
      r.first = swapped ? c1 : c0;
      r.second = swapped ? c0 : c1;
      r.distance = pt.getDistance();
      Vector3 normal = FromBt(pt.m_normalWorldOnB);  // from o1 towards o0
      r.point.normal = swapped ? -normal : normal;
      r.point.point = FromBt((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f);
      r.point.separation = r.distance;
      points.push_back(r);
    }
  }
  std::stable_sort(points.begin(), points.end(),
                   [](const PointRecord& a, const PointRecord& b) { return a.key < b.key; });
  return points;
}

}  // namespace

Vector3 PhysicsWorld::Impl::ApproachVelocity(const Rigidbody* body) {
  return body && body->binding_ ? FromBt(body->binding_->velocityBeforeStep) : Vector3::zero();
}

void PhysicsWorld::Impl::CollectAndDispatchContacts() {
  std::vector<PointRecord> points = ReadPoints(dispatcher);

  auto wasTouching = [this](ContactPair key) {
    auto it = std::lower_bound(touching.begin(), touching.end(), key,
                               [](const TouchRecord& r, ContactPair k) { return r.key < k; });
    return it != touching.end() && it->key == key;
  };

  std::vector<PairEvent> now;
  for (size_t i = 0; i < points.size();) {
    size_t end = i;
    float nearest = points[i].distance;
    while (end < points.size() && points[end].key == points[i].key)
      nearest = std::min(nearest, points[end++].distance);
    Collider& a = *points[i].first;
    Collider& b = *points[i].second;
    bool trigger = a.isTrigger() || b.isTrigger();
    bool reported = trigger || IsDynamic(a) || IsDynamic(b);
    if (reported && (nearest <= 0 || wasTouching(points[i].key))) {
      PairEvent e{points[i].key, &a, &b, trigger, {}};
      for (size_t k = i; k < end; ++k) e.contacts.push_back(points[k].point);
      now.push_back(std::move(e));
    }
    i = end;
  }

  std::vector<ContactPair> previousKeys, currentKeys;
  for (auto& r : touching) previousKeys.push_back(r.key);
  for (auto& e : now) currentKeys.push_back(e.key);
  ContactDiff diff = DiffContactPairs(previousKeys, currentKeys);

  std::vector<TouchRecord> exited;
  for (ContactPair key : diff.exited) {
    auto it = std::lower_bound(touching.begin(), touching.end(), key,
                               [](const TouchRecord& r, ContactPair k) { return r.key < k; });
    if (it != touching.end() && it->key == key) exited.push_back(*it);
  }
  std::vector<PairEvent> entered;
  for (ContactPair key : diff.entered) {
    auto it = std::lower_bound(now.begin(), now.end(), key,
                               [](const PairEvent& e, ContactPair k) { return e.key < k; });
    entered.push_back(*it);
  }
  touching.clear();
  for (auto& e : now) touching.push_back({e.key, e.first, e.second, e.trigger});

  // Handlers below may remove colliders; that drops their records from `touching` too.
  for (auto& r : exited) {
    if (!r.trigger) continue;
    SendTo(r.first, r.second, [](Component& c, Collider& o) { c.OnTriggerExit(o); });
    SendTo(r.second, r.first, [](Component& c, Collider& o) { c.OnTriggerExit(o); });
  }
  for (auto& e : entered) {
    if (e.trigger) {
      SendTo(e.first, e.second, [](Component& c, Collider& o) { c.OnTriggerEnter(o); });
      SendTo(e.second, e.first, [](Component& c, Collider& o) { c.OnTriggerEnter(o); });
      continue;
    }
    SendTo(e.first, e.second, [&e](Component& c, Collider& o) {
      c.OnCollisionEnter(MakeCollision(*e.first, o, e.contacts, false));
    });
    SendTo(e.second, e.first, [&e](Component& c, Collider& o) {
      c.OnCollisionEnter(MakeCollision(*e.second, o, e.contacts, true));
    });
  }
}

std::vector<ContactTouch> PhysicsWorld::TouchesOf(const Rigidbody& body) {
  std::vector<ContactTouch> touches;
  std::vector<PointRecord> points;
  bool pointsRead = false;
  for (const TouchRecord& r : impl_->touching) {
    if (!InWorld(r.first) || !InWorld(r.second)) continue;
    const bool firstIsOwn = r.first->attachedRigidbody() == &body;
    if (!firstIsOwn && r.second->attachedRigidbody() != &body) continue;
    Collider& own = firstIsOwn ? *r.first : *r.second;
    Collider& other = firstIsOwn ? *r.second : *r.first;
    if (&other == &own || other.attachedRigidbody() == &body) continue;  // its own parts
    ContactTouch touch{&own, &other, r.trigger, {}};
    if (!r.trigger) {
      if (!pointsRead) points = ReadPoints(impl_->dispatcher);
      pointsRead = true;
      std::vector<ContactPoint> seen;  // as seen by the pair's first collider
      for (const PointRecord& p : points)
        if (p.key == r.key) seen.push_back(p.point);
      touch.seenByOther = MakeCollision(other, own, seen, /*flip=*/firstIsOwn);
    }
    touches.push_back(std::move(touch));
  }
  return touches;
}

}  // namespace sprint
