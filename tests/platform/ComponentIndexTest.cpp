// The per-type component lists against a plain walk over every object: after each step of a
// scenario (add, enable, disable, deactivate, reparent, destroy, scene unload) the lists must
// give what the walk gives, in the same order.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "TestEngine.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"

namespace sprint {
namespace {

// These types carry no behaviour and exist to be searched for. A SpecialMarker is also a Marker,
// so a search for Marker must return both; Other is unrelated to them.
class Marker : public Behaviour {};
class SpecialMarker : public Marker {};
class Other : public Behaviour {};
// Not a component: found through a cross-cast, as event handlers are.
struct Listener {
  virtual ~Listener() = default;
};
// Can be found as Other through its component base and as Listener by a cast across to its second
// base.
class ListeningOther : public Other, public Listener {};

// The reference answer, worked out from scratch on each call: objects in the engine's order, and
// within an object its components in their own order. The lists under test must match it element
// by element.
template <class T>
std::vector<T*> Walk(const Engine& engine, bool includeInactive) {
  std::vector<T*> out;
  for (auto& go : engine.objects()) {
    // Destroyed objects are skipped in both modes, inactive ones unless they were asked for.
    if (!go->alive() || (!includeInactive && !go->activeInHierarchy())) continue;
    // A component can be destroyed while its object lives on, so its own alive flag is checked
    // too. Whether it is enabled is not asked, so disabled components count.
    for (auto& c : go->components())
      if (auto* t = dynamic_cast<T*>(c.get()); t && c->alive()) out.push_back(t);
  }
  return out;
}

// What the scenario has made so far, addressed by index in later steps, so the order of the
// push_backs matters. Objects 0 to 2 are o0 to o2 and 3 is the child. Parts 0 to 2 are their
// markers, 3 the ListeningOther on o1, 4 the SpecialMarker on o0 and 5 the child's marker.
struct Fixture {
  std::vector<GameObject*> objects;
  std::vector<Component*> parts;
};

// One change to the scene; its text names the step in the trace of a failed check.
struct Step {
  const char* what;
  std::function<void(Engine&, Fixture&)> run;
  bool pending = false;  // a destroy: carried out at the end of the frame
};

class ComponentIndexTest : public ::testing::Test {
 protected:
  // Compares the engine's lookups with the walk for a base type, a derived type, an unrelated
  // type, a type that is no component, and Transform, each with and without inactive objects.
  // Whole vectors are compared, so a wrong order fails as well as a wrong content.
  void ExpectListsMatchWalk(const char* after) {
    for (bool inactive : {false, true}) {
      SCOPED_TRACE(std::string(after) + (inactive ? " (with inactive)" : ""));
      EXPECT_EQ(engine.FindObjectsOfType<Marker>(inactive), Walk<Marker>(engine, inactive));
      EXPECT_EQ(engine.FindObjectsOfType<SpecialMarker>(inactive),
                Walk<SpecialMarker>(engine, inactive));
      EXPECT_EQ(engine.FindObjectsOfType<Other>(inactive), Walk<Other>(engine, inactive));
      EXPECT_EQ(engine.FindObjectsOfType<Listener>(inactive), Walk<Listener>(engine, inactive));
      EXPECT_EQ(engine.FindObjectsOfType<Transform>(inactive), Walk<Transform>(engine, inactive));
      auto all = Walk<Marker>(engine, inactive);
      // The single lookup must give the head of the same list, or null when the list is empty.
      EXPECT_EQ(engine.FindObjectOfType<Marker>(inactive), all.empty() ? nullptr : all.front());
    }
  }
  Engine engine{test::QuietConfig()};
};

TEST_F(ComponentIndexTest, ListsFollowEveryChangeInSceneOrder) {
  Fixture fixture;
  // Ask once before anything exists, so the lists are made empty and then kept up to date.
  ExpectListsMatchWalk("start");
  // Each step works on the scene the earlier ones left, so moving or dropping a row changes what
  // the rest of them test.
  const std::vector<Step> steps = {
      {"three objects",
       [](Engine&, Fixture& s) {
         for (int i = 0; i < 3; ++i) {
           GameObject* go = GameObject::Create("o" + std::to_string(i));
           s.objects.push_back(go);
           s.parts.push_back(go->AddComponent<Marker>());
         }
         s.parts.push_back(s.objects[1]->AddComponent<ListeningOther>());
       }},
      {"a component added to the oldest object goes before the newer ones",
       [](Engine&, Fixture& s) { s.parts.push_back(s.objects[0]->AddComponent<SpecialMarker>()); }},
      {"a child under the first object",
       [](Engine&, Fixture& s) {
         GameObject* child = GameObject::Create("child", &s.objects[0]->transform());
         s.objects.push_back(child);
         s.parts.push_back(child->AddComponent<Marker>());
       }},
      {"disabled components stay listed",
       [](Engine&, Fixture& s) { static_cast<Behaviour*>(s.parts[1])->SetEnabled(false); }},
      {"an inactive parent hides its child",
       [](Engine&, Fixture& s) { s.objects[0]->SetActive(false); }},
      {"reparented under an active object, the child shows again",
       [](Engine&, Fixture& s) {
         // The child still hangs under o0, which the step before made inactive. Moving it under o2
         // makes it active in the hierarchy without touching its own state.
         s.objects[3]->transform().SetParent(&s.objects[2]->transform());
       }},
      {"active again", [](Engine&, Fixture& s) { s.objects[0]->SetActive(true); }},
      {"one component destroyed", [](Engine& e, Fixture& s) { e.Destroy(s.parts[0]); }, true},
      {"an object with children destroyed",
       [](Engine& e, Fixture& s) {
         // The child was moved under o2 earlier, so it goes with it.
         e.Destroy(s.objects[2]);
         // Gone from the lookups at once, though it lives until the end of the frame.
         for (Marker* m : e.FindObjectsOfType<Marker>(true))
           EXPECT_NE(&m->gameObject(), s.objects[2]);
       },
       true},
  };
  for (const Step& step : steps) {
    step.run(engine, fixture);
    // One frame lets the pending destroy be carried out, so the lists are compared after the
    // objects are really gone.
    if (step.pending) engine.Step();
    ExpectListsMatchWalk(step.what);
  }
}

TEST_F(ComponentIndexTest, SceneUnloadEmptiesTheListsButKeepsPersistentObjects) {
  engine.scenes().AddToBuild("A", [] {
    GameObject::Create("a")->AddComponent<Marker>();
    GameObject* keep = GameObject::Create("keep");
    keep->AddComponent<Marker>();
    // Takes this object out of scene A's lifetime, so it is still there when B replaces A.
    DontDestroyOnLoad(keep);
  });
  engine.scenes().AddToBuild("B", [] { GameObject::Create("b")->AddComponent<Marker>(); });
  ASSERT_TRUE(engine.scenes().LoadNow("A"));
  ASSERT_EQ(engine.FindObjectsOfType<Marker>().size(), 2u);
  ASSERT_TRUE(engine.scenes().LoadNow("B"));
  std::vector<std::string> names;
  for (Marker* m : engine.FindObjectsOfType<Marker>()) names.push_back(m->gameObject().name());
  // The marker "a" went with its scene. The kept object comes before "b" because it was made
  // earlier.
  EXPECT_EQ(names, (std::vector<std::string>{"keep", "b"}));
  ExpectListsMatchWalk("after the load");
}

TEST_F(ComponentIndexTest, GetComponentFindsTheFirstMatchOnTheObject) {
  GameObject* go = GameObject::Create("o");
  // The order of adding decides the answers below: the first component is no Marker, the second is
  // one by inheritance, and the exact Marker comes last. A search for Marker must therefore give
  // the second, not the exact type.
  auto* other = go->AddComponent<ListeningOther>();
  auto* special = go->AddComponent<SpecialMarker>();
  auto* plain = go->AddComponent<Marker>();
  // Twice: the second answer comes from the remembered casts.
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(go->GetComponent<Marker>(), special);
    EXPECT_EQ(go->GetComponent<SpecialMarker>(), special);
    // The Listener part of the object need not start at the same address as the component, so the
    // expected pointer is converted the same way.
    EXPECT_EQ(go->GetComponent<Listener>(), static_cast<Listener*>(other));
    EXPECT_EQ(go->GetComponents<Marker>(), (std::vector<Marker*>{special, plain}));
    // What was remembered for the first object must not answer for one that has no Marker.
    EXPECT_EQ(GameObject::Create("empty")->GetComponent<Marker>(), nullptr);
  }
}

// Camera::main is remembered by the renderer; every change that can change the answer must show.
TEST(MainCameraCacheTest, FollowsTagsEnablingActivityAndDestroys) {
  Engine engine(test::QuietConfig());
  engine.GetOrAddSystem<RenderSystem>();
  // Tags the object before the camera is added, so the camera has its tag from the start.
  auto camera = [](const char* name, const char* tag) {
    GameObject* go = GameObject::Create(name);
    go->SetTag(tag);
    return go->AddComponent<Camera>();
  };
  EXPECT_EQ(Camera::main(), nullptr);
  Camera* first = camera("first", "Untagged");
  Camera* second = camera("second", "MainCamera");
  EXPECT_EQ(Camera::main(), second);
  // Now both cameras carry the tag, and the one made first wins, although it was tagged later.
  first->gameObject().SetTag("MainCamera");
  EXPECT_EQ(Camera::main(), first);
  first->SetEnabled(false);
  EXPECT_EQ(Camera::main(), second);
  first->SetEnabled(true);
  // Switching off the object must count just like switching off the camera itself.
  first->gameObject().SetActive(false);
  EXPECT_EQ(Camera::main(), second);
  first->gameObject().SetActive(true);
  EXPECT_EQ(Camera::main(), first);
  // The answer must change as soon as the destroy is asked for, and stay the same once the frame
  // has carried it out.
  Destroy(&first->gameObject());
  EXPECT_EQ(Camera::main(), second);
  engine.Step();
  EXPECT_EQ(Camera::main(), second);
  // A tagged object without a camera must not disturb the answer; it counts once a camera is added
  // to it.
  GameObject* holder = GameObject::Create("holder");
  holder->SetTag("MainCamera");
  EXPECT_EQ(Camera::main(), second);
  Camera* late = holder->AddComponent<Camera>();
  // No step follows, so the answer has to move on to the late camera at once.
  Destroy(&second->gameObject());
  EXPECT_EQ(Camera::main(), late);
}

}  // namespace
}  // namespace sprint
