/*
 * Checks when an engine calls component hooks, and how destruction, scene loads and transform
 * parenting behave. A recording component appends its label and the hook's name to a vector
 * reached through a file-wide pointer, which the fixture aims at its own vector before each test
 * and clears afterwards. Tests build objects directly or through scene builders, advance the
 * engine by frames, then compare positions in the recorded list. Objects are created without
 * naming an engine, so the fixture's engine has to exist first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestEngine.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Templates.h"

namespace sprint {
namespace {

std::vector<std::string>* gCalls = nullptr;

class Recorder : public Behaviour {
 public:
  explicit Recorder(std::string label) : label_(std::move(label)) {}
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const char* step) {
    // TearDown clears the pointer before the fixture's engine is destroyed, so a hook fired by
    // that destruction finds null here and is dropped.
    if (gCalls) gCalls->push_back(label_ + "." + step);
  }
  std::string label_;
};

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { gCalls = &calls; }
  void TearDown() override { gCalls = nullptr; }
  std::vector<std::string> calls;
  // Declared after calls, so it is destroyed first, while the vector still exists.
  Engine engine{test::QuietConfig()};

  // Gives the first occurrence. A call that was not recorded gives SIZE_MAX, which sorts after all
  // recorded ones, so EXPECT_LT fails when its left-hand call did not happen.
  size_t IndexOf(const std::string& call) const {
    auto it = std::find(calls.begin(), calls.end(), call);
    return it == calls.end() ? SIZE_MAX : static_cast<size_t>(it - calls.begin());
  }
};

TEST_F(LifecycleTest, SceneAwakesAllRunBeforeAnyStartAndStartBeforeUpdate) {
  engine.scenes().AddToBuild("Two", [] {
    GameObject::Create("a")->AddComponent<Recorder>("a");
    GameObject::Create("b")->AddComponent<Recorder>("b");
  });
  engine.scenes().LoadNow(0);
  engine.Step();
  EXPECT_LT(IndexOf("b.Awake"), IndexOf("a.Start"));
  EXPECT_LT(IndexOf("a.OnEnable"),
            IndexOf("b.Awake"));  // Awake and OnEnable go together per component
  EXPECT_LT(IndexOf("a.Start"), IndexOf("a.Update"));
  EXPECT_LT(IndexOf("b.Start"), IndexOf("a.Update"));
}

// The builder sets the field only after AddComponent has returned, so Awake has to be held back
// until the builder is done. Run inside AddComponent, it would see 0 instead of 7.
TEST_F(LifecycleTest, SceneBuilderFieldsAreSetBeforeAwake) {
  struct NeedsField : Behaviour {
    int field = 0;
    int seenInAwake = -1;
    void Awake() override { seenInAwake = field; }
  };
  NeedsField* made = nullptr;
  engine.scenes().AddToBuild("S", [&] {
    made = GameObject::Create("x")->AddComponent<NeedsField>();
    made->field = 7;
  });
  engine.scenes().LoadNow(0);
  EXPECT_EQ(made->seenInAwake, 7);
}

// Outside a scene build, Awake and OnEnable run inside Instantiate and so are recorded before
// "spawned". Start and the first Update wait for the next Step, which is why the first one leaves
// exactly three entries.
TEST_F(LifecycleTest, InstantiateDuringPlayRunsAwakeAtOnceAndStartsNextFrame) {
  engine.templates().Register("Thing", [](Transform* parent) {
    GameObject* go = GameObject::Create("Thing", parent);
    go->AddComponent<Recorder>("t");
    return go;
  });
  struct Spawner : Behaviour {
    bool done = false;
    void Update() override {
      // Spawns once, so the second Step adds only the calls of the object already made.
      if (done) return;
      done = true;
      Instantiate("Thing");
      gCalls->push_back("spawned");
    }
  };
  GameObject::Create("spawner")->AddComponent<Spawner>();
  engine.Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"t.Awake", "t.OnEnable", "spawned"}));
  engine.Step();
  EXPECT_EQ(calls.back(), "t.Update");
  EXPECT_LT(IndexOf("t.Start"), IndexOf("t.Update"));
  // An unregistered name gives null and leaves that name in the log.
  EXPECT_EQ(Instantiate("Missing"), nullptr);
  EXPECT_TRUE(engine.log().Contains("Missing"));
}

// Deactivating the parent leaves the child's own flag set but makes it inactive in the hierarchy.
// Reactivating calls OnEnable again, while Awake stays at one call for the component's life.
TEST_F(LifecycleTest, DeactivationDisablesChildrenAndEndsRoutines) {
  struct Looper : Behaviour {
    int ticks = 0;
    // Never returns by itself, so a tick count that stops growing shows that the deactivation
    // ended it.
    Routine Loop() {
      for (;;) {
        ++ticks;
        co_await NextFrame();
      }
    }
  };
  GameObject* parent = GameObject::Create("parent");
  GameObject* child = GameObject::Create("child", &parent->transform());
  child->AddComponent<Recorder>("c");
  auto* looper = child->AddComponent<Looper>();
  looper->StartRoutine(looper->Loop());
  engine.RunFrames(3);
  int ticks = looper->ticks;
  parent->SetActive(false);
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_TRUE(child->activeSelf());
  EXPECT_EQ(calls.back(), "c.OnDisable");
  EXPECT_EQ(looper->routineCount(), 0u);
  engine.RunFrames(3);
  EXPECT_EQ(looper->ticks, ticks);
  parent->SetActive(true);
  EXPECT_EQ(calls.back(), "c.OnEnable");
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "c.Awake"), 1);
}

// Destroy only marks the object: it is still alive for the rest of that Update, and by the time
// Step returns both it and its child are gone.
TEST_F(LifecycleTest, DestroyIsDeferredAndRefTestsFalseAfterwards) {
  struct SelfDestroyer : Behaviour {
    void Update() override {
      Destroy(&gameObject());
      gCalls->push_back(gameObject().alive() ? "still-alive" : "gone");
    }
  };
  GameObject* go = GameObject::Create("doomed");
  go->AddComponent<Recorder>("d");
  GameObject* child = GameObject::Create("kid", &go->transform());
  // The raw pointers are not used after Step; the Refs answer whether the objects still exist.
  Ref<GameObject> ref(go);
  Ref<GameObject> childRef(child);
  go->AddComponent<SelfDestroyer>();
  engine.Step();
  EXPECT_NE(IndexOf("still-alive"), SIZE_MAX);
  EXPECT_LT(IndexOf("d.OnDisable"), IndexOf("d.OnDestroy"));
  EXPECT_FALSE(ref);
  EXPECT_FALSE(childRef);
  EXPECT_EQ(engine.objectCount(), 0u);
}

TEST_F(LifecycleTest, SceneLoadKeepsOnlyPersistentObjectsAndTellsListeners) {
  Ref<GameObject> keeper, dropped;
  engine.scenes().AddToBuild("First", [&] {
    keeper = GameObject::Create("keeper");
    DontDestroyOnLoad(keeper.get());
    dropped = GameObject::Create("dropped");
    dropped->AddComponent<Recorder>("dropped");
  });
  engine.scenes().AddToBuild("Second",
                             [] { GameObject::Create("fresh")->AddComponent<Recorder>("fresh"); });
  std::vector<std::string> loaded;
  engine.scenes().AddSceneLoadedListener([&](const Scene& s) { loaded.push_back(s.name); });
  engine.scenes().LoadNow(0);
  engine.Step();
  Time::SetTimeScale(0);  // left from a paused race
  SceneManager::LoadScene("Second");
  EXPECT_TRUE(dropped);  // the load waits for the end of the frame
  engine.Step();
  EXPECT_EQ(Time::timeScale(), 1);
  EXPECT_TRUE(keeper);
  EXPECT_FALSE(dropped);
  EXPECT_EQ(IndexOf("dropped.OnDestroy") < IndexOf("fresh.Awake"), true);
  EXPECT_EQ(loaded, (std::vector<std::string>{"First", "Second"}));
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 1);
  EXPECT_NE(FindObjectOfType<Recorder>(), nullptr);
  // An unknown scene name is logged by the call itself, without waiting for a Step.
  SceneManager::LoadScene("Nowhere");
  EXPECT_TRUE(engine.log().Contains("Nowhere"));
}

TEST_F(LifecycleTest, TransformHierarchyKeepsWorldPlacement) {
  GameObject* parent = GameObject::Create("p");
  parent->transform().SetPosition({1, 2, 3});
  parent->transform().SetRotation(Quaternion::Euler(0, 90, 0));
  GameObject* child = GameObject::Create("c");
  child->transform().SetPosition({1, 2, 4});
  child->transform().SetParent(&parent->transform());
  // The child is one unit along +z from the parent. A yaw of 90 degrees sends the parent's own -x
  // to world +z, so the local position is (-1, 0, 0).
  Vector3 local = child->transform().localPosition();
  EXPECT_NEAR(local.x, -1, 1e-5);
  EXPECT_NEAR(local.z, 0, 1e-5);
  EXPECT_EQ(parent->transform().Find("c"), &child->transform());
  EXPECT_EQ(parent->transform().Find("nope"), nullptr);
  GameObject::Create("g", &child->transform());
  EXPECT_NE(parent->transform().Find("c/g"), nullptr);
  parent->transform().SetParent(&child->transform());  // a cycle is refused
  EXPECT_EQ(parent->transform().parent(), nullptr);
}

}  // namespace
}  // namespace sprint
