// The engine side of the renderer, headless: camera maths, mesh factories, frame gathering.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>

#include "TestEngine.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderMath.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace sprint {
namespace {

// Needs a living Engine. With the default tag the camera is a candidate for Camera::main(); pass
// another tag to keep it out.
Camera* MakeCamera(Vector3 position, Vector3 euler, const char* tag = "MainCamera") {
  GameObject* go = GameObject::Create("Camera");
  go->SetTag(tag);
  go->transform().SetPosition(position);
  go->transform().SetEulerAngles(euler);
  return go->AddComponent<Camera>();
}

TEST(CameraTest, ScreenPointsAndRaysAgreeWithTheView) {
  Engine engine{test::QuietConfig()};
  Camera* camera = MakeCamera({1, 2, 3}, {0, 0, 0});
  EXPECT_EQ(Camera::main(), camera);
  EXPECT_EQ(camera->pixelWidth(), 540) << "the default screen without a window";
  // The camera looks along +z from z = 3, so this point is 10 straight ahead: it lands in the
  // middle of 540 x 960, at (270, 480), and its z is the distance, 10.
  Vector3 ahead = camera->WorldToScreenPoint({1, 2, 13});
  EXPECT_NEAR(ahead.x, 270, 1e-3);
  EXPECT_NEAR(ahead.y, 480, 1e-3);
  EXPECT_NEAR(ahead.z, 10, 1e-4);
  Vector3 right = camera->WorldToViewportPoint({3, 2, 13});
  EXPECT_GT(right.x, 0.5f) << "x right";
  Vector3 up = camera->WorldToScreenPoint({1, 4, 13});
  EXPECT_GT(up.y, 480) << "origin bottom-left, y up";

  camera->transform().SetEulerAngles({30, 45, 0});
  // From here on the screen is 800 x 600 rather than the default, so the round trips below also
  // cover a set size and a turned camera. All three points lie in front of it.
  engine.AddSystem(std::make_unique<RenderSystem>()).SetScreenSize(800, 600);
  const Vector3 points[] = {{4, 0, 9}, {-3, 1, 20}, {1.5f, 2, 5}};
  for (Vector3 p : points) {
    Vector3 s = camera->WorldToScreenPoint(p);
    Ray ray = camera->ScreenPointToRay({s.x, s.y});
    Vector3 toPoint = p - ray.origin;
    // Projects the point onto the ray: the nearest place on the ray is the point itself only if
    // the ray passes through it.
    float along = Vector3::Dot(toPoint, ray.direction);
    EXPECT_LT((ray.GetPoint(along) - p).magnitude(), 1e-3f) << p.x;
    // Unlike the ray, this way back also needs the depth in s.z.
    EXPECT_LT((camera->ScreenToWorldPoint(s) - p).magnitude(), 1e-3f) << p.x;
  }
}

TEST(CameraTest, MainIsTheEnabledCameraTaggedMainCamera) {
  Engine engine{test::QuietConfig()};
  // Made first, so a lookup that took the first enabled camera would fail here.
  MakeCamera({}, {}, "Untagged");
  Camera* tagged = MakeCamera({}, {});
  EXPECT_EQ(Camera::main(), tagged);
  tagged->SetEnabled(false);
  // With the tagged camera off there is no fallback to the untagged one, though that is still
  // enabled.
  EXPECT_EQ(Camera::main(), nullptr);
}

TEST(MeshTest, PrimitivesFaceOutwardsAndFitTheirSize) {
  struct Case {
    const char* name;
    MeshPtr mesh;
    // Half the full size on each axis: a box of {2, 4, 6} gives {1, 2, 3}. The capsule's height of
    // 2 includes its round ends, hence 1.
    Vector3 extents;
  };
  const Case cases[] = {
      {"box", Mesh::Box({2, 4, 6}), {1, 2, 3}},
      {"sphere", Mesh::Sphere(0.5f), {0.5f, 0.5f, 0.5f}},
      {"capsule", Mesh::Capsule(0.5f, 2), {0.5f, 1, 0.5f}},
      {"cylinder", Mesh::Cylinder(0.5f, 1), {0.5f, 0.5f, 0.5f}},
      {"cone", Mesh::Cone(0.5f, 1), {0.5f, 0.5f, 0.5f}},
      {"plane", Mesh::Plane({10, 4}), {5, 0, 2}},
  };
  for (const Case& c : cases) {
    const Mesh& m = *c.mesh;
    ASSERT_EQ(m.normals.size(), m.vertices.size()) << c.name;
    // Whole triangles only, which also keeps i + 1 and i + 2 in range in the loop below.
    ASSERT_EQ(m.indices.size() % 3, 0u) << c.name;
    EXPECT_LT((m.boundsExtents() - c.extents).magnitude(), 1e-3f) << c.name;
    int inward = 0, empty = 0;
    for (size_t i = 0; i < m.indices.size(); i += 3) {
      Vector3 a = m.vertices[m.indices[i]], b = m.vertices[m.indices[i + 1]],
              d = m.vertices[m.indices[i + 2]];
      // The winding decides the sign of this normal, and its length is twice the triangle's area,
      // so a length near zero means a collapsed triangle.
      Vector3 face = Vector3::Cross(b - a, d - a);
      if (face.magnitude() < 1e-6f) {
        ++empty;
        continue;
      }
      // Outward from the centre (the plane: up).
      Vector3 centre = (a + b + d) / 3;
      // Works because these shapes are convex around the origin. The plane passes through the
      // origin, where the centre would say nothing about its facing, so it is measured against up.
      Vector3 out = c.extents.y == 0 ? Vector3::up() : centre;
      if (Vector3::Dot(face, out) < 0) ++inward;
    }
    EXPECT_EQ(inward, 0) << c.name;
    EXPECT_EQ(empty, 0) << c.name << ": poles and tips close with one triangle per segment";
  }
}

TEST(MeshTest, BuilderBakesPartColoursPlacesPartsAndKeepsMirroredPartsOutward) {
  MeshBuilder builder;
  auto box = Mesh::Box();
  builder.Add(box, {0, 0.5f, 0}, Quaternion::identity(), Vector3::one(), Color::red());
  // Parts added before this call belong to submesh 0, those after it to submesh 1.
  builder.BeginSubMesh();
  // A scale of -1 on one axis turns the winding of every triangle round, so the builder has to
  // swap it back for the faces to point outwards.
  builder.Add(box, {3, 0, 0}, Quaternion::Euler(0, 90, 0), {-1, 1, 1}, Color::blue());
  MeshPtr merged = builder.Build();
  ASSERT_EQ(merged->vertices.size(), 2 * box->vertices.size());
  EXPECT_EQ(merged->colors.front(), Color::red());
  EXPECT_EQ(merged->colors.back(), Color::blue());
  // The first box spans y 0 to 1 and the second -0.5 to 0.5, so the middle of both is (-0.5 + 1) /
  // 2 = 0.25.
  EXPECT_NEAR(merged->boundsCenter().y, 0.25f, 1e-4);  // y from -0.5 to 1
  ASSERT_EQ(merged->subMeshCount(), 2);
  SubMesh second = merged->GetSubMesh(1);
  // The second range begins right after the first box's indices, with no gap.
  EXPECT_EQ(second.firstIndex, box->indices.size());
  EXPECT_EQ(second.indexCount, box->indices.size());
  for (uint32_t i = second.firstIndex; i < second.firstIndex + second.indexCount; i += 3) {
    Vector3 a = merged->vertices[merged->indices[i]], b = merged->vertices[merged->indices[i + 1]],
            c = merged->vertices[merged->indices[i + 2]];
    // Outward is measured from the second part's own centre, so its place is taken off first.
    Vector3 outward = (a + b + c) / 3 - Vector3{3, 0, 0};
    EXPECT_GT(Vector3::Dot(Vector3::Cross(b - a, c - a), outward), 0) << "triangle " << i;
  }
}

// Runs the gathering step without GL: the null device is told to gather frames, and tests read the
// result from lastFrame() after a step. The camera sits at z = -10 looking along +z, so a larger z
// is farther away.
class GatherTest : public ::testing::Test {
 protected:
  GatherTest() {
    MakeCamera({0, 0, -10}, {0, 0, 0});
    render.SetDevice(std::make_unique<NullRenderDevice>(/*gathersFrames=*/true));
  }
  // A null material is allowed. The renderer is returned so that a test can change it before the
  // step.
  MeshRenderer* Renderer(Vector3 at, MaterialPtr material) {
    GameObject* go = GameObject::Create("Shape");
    go->transform().SetPosition(at);
    return go->AddComponent<MeshRenderer>(Mesh::Box(), std::move(material));
  }
  Engine engine{test::QuietConfig()};
  // Must stay below engine: members are initialised in the order they are declared, and this one
  // uses it.
  RenderSystem& render = engine.AddSystem(std::make_unique<RenderSystem>());
};

TEST_F(GatherTest, CullsSortsAndSkipsWhatIsNotDrawn) {
  auto solid = Material::Create(Color::white());
  auto glass = Material::Create(Color(1, 1, 1, 0.5f), true);
  Renderer({0, 0, 0}, solid);
  Renderer({0, 0, -20}, solid);  // behind the camera
  Renderer({0, 0, 5}, glass);
  Renderer({0, 0, 15}, glass);
  Renderer({1, 0, 0}, solid)->SetEnabled(false);
  Renderer({2, 0, 0}, nullptr);  // a default white material
  engine.Step();
  const RenderFrame& f = render.lastFrame();
  ASSERT_EQ(f.views.size(), 1u);
  // The two are the box at the origin and the one without a material; the one behind the camera
  // and the disabled one are left out.
  EXPECT_EQ(f.views[0].opaque.size(), 2u);
  ASSERT_EQ(f.views[0].transparent.size(), 2u);
  // model[3] is the translation column, so [3][2] is the z position. The nearer glass was added
  // first, so only sorting puts the one at z = 15 in front.
  EXPECT_GT(f.items[f.views[0].transparent[0]].model[3][2],
            f.items[f.views[0].transparent[1]].model[3][2])
      << "blended parts draw back to front";
}

// The sun's casters go grouped by mesh and material in the order those were made, even when the
// allocator put the first-made material at the higher address (a frame must not depend on
// addresses).
TEST_F(GatherTest, CastersGoInTheOrderTheirMaterialsWereMade) {
  // A default light turned 90 degrees about x shines straight down and serves as the sun.
  GameObject::Create("Sun")->AddComponent<Light>()->transform().SetEulerAngles({90, 0, 0});
  // Slots of one array have a known address order, which separate heap allocations would not
  // promise.
  std::array<std::optional<Material>, 2> store;
  store[1].emplace(Color::red());  // made first, at the higher address
  store[0].emplace(Color::blue());
  // The array owns the materials, so the shared pointer's deleter does nothing.
  auto keep = [](Material* m) { return MaterialPtr(m, [](Material*) {}); };
  std::shared_ptr<Mesh> box = Mesh::Box();
  // The blue material, made second, goes to the renderer created first. Sorting by address or by
  // creation of the renderers would therefore both give the wrong order.
  for (auto [x, material] : {std::pair{1.f, &*store[0]}, std::pair{-1.f, &*store[1]}}) {
    GameObject* go = GameObject::Create("Shape");
    go->transform().SetPosition({x, 0, 0});
    go->AddComponent<MeshRenderer>(box, keep(material));
  }
  engine.Step();
  const RenderFrame& f = render.lastFrame();
  ASSERT_EQ(f.shadowCasters.size(), 2u);
  EXPECT_EQ(f.items[f.shadowCasters[0]].material, &*store[1]);
  EXPECT_EQ(f.items[f.shadowCasters[1]].material, &*store[0]);
}

TEST_F(GatherTest, ShadowCastersAreTheSolidPartsInsideTheSunsVolume) {
  GameObject::Create("Sun")->AddComponent<Light>()->transform().SetEulerAngles({90, 0, 0});
  auto solid = Material::Create(Color::white());
  auto glass = Material::Create(Color(1, 1, 1, 0.5f), true);
  MeshRenderer* near = Renderer({0, 0, 0}, solid);
  MeshRenderer* above = Renderer({0, 40, 0}, solid);  // over the view: its shadow falls in it
  Renderer({0, 0, 400}, solid);                       // far beyond the shadowed slice
  Renderer({300, 0, 0}, solid);                       // far to the side
  Renderer({1, 0, 0}, glass);
  Renderer({-1, 0, 0}, solid)->castShadows = false;
  engine.Step();
  const RenderFrame& f = render.lastFrame();
  ASSERT_TRUE(f.hasSun);
  std::vector<glm::vec3> casters;
  for (uint32_t i : f.shadowCasters) casters.push_back(glm::vec3(f.items[i].model[3]));
  // Together with the two lookups below, the count shows that the casters are exactly near and
  // above.
  EXPECT_EQ(casters.size(), 2u);
  for (MeshRenderer* r : {near, above}) {
    // An exact comparison is fine here, since these whole-number positions are stored without
    // rounding.
    glm::vec3 at = ToGlm(r->transform().position());
    EXPECT_NE(std::find(casters.begin(), casters.end(), at), casters.end()) << at.y;
  }
}

TEST_F(GatherTest, ACheaperCutShowsFromItsDistanceOnAndAlwaysCastsTheShadow) {
  GameObject::Create("Sun")->AddComponent<Light>()->transform().SetEulerAngles({90, 0, 0});
  MeshRenderer* r = Renderer({0, 0, 0}, Material::Create(Color::white()));
  const Mesh* fine = r->mesh.get();
  r->lowDetailMesh = Mesh::Box({1, 1, 1});
  // Both cuts are boxes, so the test tells them apart by address, not by shape.
  const Mesh* low = r->lowDetailMesh.get();
  r->lowDetailDistance = 20;
  struct Case {
    float z;  // the camera is at z = -10
    float detailScale;
    bool castShadows;
    const Mesh* shown;
    const Mesh* shadow;  // null: no shadow
  };
  // The switch comes at lowDetailDistance times the scale. At z = 0 the part is 10 away: nearer
  // than 20 * 1, so fine, but beyond 20 * 0.25 = 5, so low. At z = 25 it is 35 away, beyond 20.
  const Case cases[] = {
      {0, 1, true, fine, low},       // near: the fine cut, its shadow from the cheap one
      {25, 1, true, low, low},       // far: the cheap cut does both
      {0, 0.25f, true, low, low},    // a smaller detail scale brings the switch nearer
      {0, 1, false, fine, nullptr},  // no shadow, no shadow-only part
  };
  for (const Case& c : cases) {
    // One renderer serves all the cases, so each case sets every value that it depends on.
    r->transform().SetPosition({0, 0, c.z});
    r->castShadows = c.castShadows;
    render.settings().detailDistanceScale = c.detailScale;
    engine.Step();
    const RenderFrame& f = render.lastFrame();
    SCOPED_TRACE("z " + std::to_string(c.z) + ", scale " + std::to_string(c.detailScale));
    // In the first case the part is gathered twice, fine for the view and low for the shadow, yet
    // the view must list only one.
    ASSERT_EQ(f.views[0].opaque.size(), 1u) << "a shadow-only part is in no view";
    EXPECT_EQ(f.items[f.views[0].opaque[0]].mesh, c.shown);
    ASSERT_EQ(f.shadowCasters.size(), c.shadow ? 1u : 0u);
    if (c.shadow) {
      EXPECT_EQ(f.items[f.shadowCasters[0]].mesh, c.shadow);
    }
  }
}

TEST_F(GatherTest, EffectsAreExpandedForTheFrameAndThenCleared) {
  const Billboard sparks[] = {{{0, 0, 0}, 1, Color::yellow(), 0},
                              {{0, 1, 5}, 0.5f, Color::red(), 45}};
  render.DrawBillboards(sparks);
  const Vector3 trail[] = {{0, 0, 0}, {0, 0, 1}, {0, 0, 2}};
  const float widths[] = {0.2f};
  render.DrawRibbon(trail, widths, {});
  engine.Step();
  // Each billboard is two triangles, 6 vertices; the trail's three points make two segments of 6
  // each. The trail fills 0 to 11, so 12 is the first billboard vertex. The near spark was
  // submitted first, so finding z = 5 there shows the sort.
  EXPECT_EQ(render.lastFrame().views[0].effects.size(), 2u * 6 + 2u * 6);
  // Back to front: the far spark comes first among the billboards.
  EXPECT_FLOAT_EQ(render.lastFrame().views[0].effects[12].z, 5) << "facing the camera";
  engine.Step();
  // Nothing was drawn since the last step, so effects must be submitted again for each frame they
  // should show in.
  EXPECT_TRUE(render.lastFrame().views[0].effects.empty());
}

TEST_F(GatherTest, ScreenListsGoInSortOrderWorldListsApart) {
  auto& queue = engine.AddSystem(std::make_unique<DrawList2DQueue>());
  DrawList2D top, bottom, world;
  top.sortOrder = 10;
  bottom.sortOrder = -1;
  world.worldSpace = true;
  // Submits from inside the frame, after the late updates, so the lists are queued in time for
  // that frame's gathering.
  struct Submit : EngineSystem {
    std::function<void()> fn;
    void OnAfterLateUpdate() override { fn(); }
  };
  auto submit = std::make_unique<Submit>();
  submit->fn = [&] {
    // The top list goes in first on purpose: order of submission would put it under the bottom
    // one.
    queue.Submit(&top);
    queue.Submit(&world);
    queue.Submit(&bottom);
  };
  engine.AddSystem(std::move(submit));
  engine.Step();
  const RenderFrame& f = render.lastFrame();
  // Lower sortOrder comes first and is drawn under the rest. The frame points at the submitted
  // lists themselves, so they must outlive its use.
  ASSERT_EQ(f.screenLists.size(), 2u);
  EXPECT_EQ(f.screenLists[0], &bottom);
  EXPECT_EQ(f.screenLists[1], &top);
  ASSERT_EQ(f.worldLists.size(), 1u);
  EXPECT_EQ(f.worldLists[0], &world);
}

}  // namespace
}  // namespace sprint
