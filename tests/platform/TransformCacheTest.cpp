// Cached world placement against the values recomputed through the parent chain, after moves,
// turns, scalings and reparenting anywhere in a small tree, read in between in every order.
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>
#include <vector>

#include "TestEngine.h"
#include "platform/math/Random.h"
#include "platform/render/RenderMath.h"
#include "platform/scene/Transform.h"

namespace sprint {
namespace {

struct Recomputed {
  Vector3 position;
  Quaternion rotation;
  Vector3 scale;
  glm::mat4 matrix;
  uint64_t version;
};

// The placement from the local values alone, the way an uncached transform works it out.
Recomputed Recompute(const Transform& t) {
  Recomputed r{t.localPosition(), t.localRotation(), t.localScale(),
               TrsMatrix(t.localPosition(), t.localRotation(), t.localScale()), t.version()};
  if (const Transform* p = t.parent()) {
    Recomputed up = Recompute(*p);
    r.position = up.position + up.rotation * Vector3::Scale(up.scale, t.localPosition());
    r.rotation = up.rotation * t.localRotation();
    r.scale = Vector3::Scale(up.scale, t.localScale());
    r.matrix = up.matrix * r.matrix;
    r.version = std::max(r.version, up.version);
  }
  return r;
}

void ExpectCacheMatches(const std::vector<Transform*>& all) {
  for (Transform* t : all) {
    SCOPED_TRACE(t->gameObject().name());
    Recomputed r = Recompute(*t);
    // The same arithmetic in the same order: the same floats, not merely close ones.
    EXPECT_EQ(t->position(), r.position);
    EXPECT_EQ(t->rotation(), r.rotation);
    EXPECT_EQ(t->lossyScale(), r.scale);
    EXPECT_EQ(t->hierarchyVersion(), r.version);
    for (int c = 0; c < 4; ++c)
      EXPECT_TRUE(glm::all(glm::epsilonEqual(t->localToWorldMatrix()[c], r.matrix[c], 1e-4f)));
  }
}

TEST(TransformCacheTest, MatchesTheRecomputedPlacementThroughRandomEdits) {
  Engine engine(test::QuietConfig());
  RandomSource random(7);
  // root -> a -> b -> c, root -> d, and a second root e.
  std::vector<Transform*> all;
  auto make = [&](const char* name, Transform* parent) {
    all.push_back(&GameObject::Create(name, parent)->transform());
    return all.back();
  };
  Transform* root = make("root", nullptr);
  Transform* a = make("a", root);
  Transform* b = make("b", a);
  make("c", b);
  make("d", root);
  make("e", nullptr);
  auto randomVector = [&](float lo, float hi) {
    return Vector3{random.Range(lo, hi), random.Range(lo, hi), random.Range(lo, hi)};
  };
  for (int round = 0; round < 300; ++round) {
    Transform* t = all[static_cast<size_t>(random.Range(0, static_cast<int>(all.size())))];
    switch (random.Range(0, 6)) {
      case 0:
        t->SetLocalPosition(randomVector(-5, 5));
        break;
      case 1:
        t->SetLocalEulerAngles(randomVector(0, 360));
        break;
      case 2:
        t->SetLocalScale(randomVector(0.5f, 2));
        break;
      case 3:
        t->SetPosition(randomVector(-5, 5));
        break;
      case 4: {
        Transform* p = all[static_cast<size_t>(random.Range(0, static_cast<int>(all.size())))];
        t->SetParent(p == t ? nullptr : p, random.Range(0, 2) == 1);  // cycles are refused
        break;
      }
      default:
        t->Rotate(randomVector(-30, 30));
        break;
    }
    // Read some of the tree only, so that stale and fresh parts mix before the next edit.
    if (round % 3 == 0) (void)all[static_cast<size_t>(random.Range(0, 6))]->position();
    if (round % 10 == 0) ExpectCacheMatches(all);
  }
  ExpectCacheMatches(all);
}

}  // namespace
}  // namespace sprint
