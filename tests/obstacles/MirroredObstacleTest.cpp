// A mirrored section shows the mirror image of its obstacles: every part of a mirrored obstacle,
// and every projectile it puts on the course, stands where the plain obstacle's part stands
// mirrored across the course's centre line, frame after frame. So a mirrored canon fires across
// the track, a mirrored glove punches into it, and the obstacles whose Hazard sits below their
// root (glove, blades, carousel, water gun, beach ball) are mirrored too.
#include <algorithm>
#include <cmath>

#include "TimedProjectileFixture.h"
#include "obstacles/Hazard.h"
#include "obstacles/ObstacleCatalog.h"

namespace sprint {
namespace {

using test::ObstacleRaceTest;

constexpr float kPlainZ = 20, kMirroredZ = 70;

struct MirrorCase {
  const char* cls;
  Vector3 at;  // placement in a section; z is added to the band's
  float yaw;
};

void PrintTo(const MirrorCase& c, std::ostream* os) {
  *os << c.cls;
}

class MirroredObstacleTest : public ObstacleRaceTest,
                             public ::testing::WithParamInterface<MirrorCase> {
 protected:
  GameObject* Build(float bandZ, bool mirrored) {
    const MirrorCase& c = GetParam();
    GameObject* root = GameObstacleCatalog().Find(c.cls)->build(nullptr);
    for (Hazard* hazard : root->GetComponentsInChildren<Hazard>(true)) hazard->canBeReversed = true;
    Place(root, {c.at.x, c.at.y, c.at.z + bandZ}, c.yaw);
    if (mirrored) {
      EXPECT_TRUE(Hazard::ReverseObstacle(*root));
    }
    return root;
  }

  // Where the obstacle's parts and the projectiles near it are, relative to its band.
  std::vector<Vector3> Points(GameObject* root, float bandZ) const {
    std::vector<Vector3> points;
    auto add = [&](Transform& t, auto& self) -> void {
      if (!t.gameObject().activeInHierarchy()) return;
      Vector3 p = t.position();
      if (std::abs(p.z - bandZ) < 15) points.push_back({p.x, p.y, p.z - bandZ});
      for (Transform* child : t.children()) self(*child, self);
    };
    add(root->transform(), add);
    for (const Ref<GameObject>& pooled : pool->pooledObjects)
      if (pooled) add(pooled->transform(), add);
    return points;
  }
};

TEST_P(MirroredObstacleTest, MirroredObstacleIsThePlainOnesMirrorImageAsItMoves) {
  GameObject* plain = Build(kPlainZ, false);
  GameObject* mirrored = Build(kMirroredZ, true);
  for (int check = 0; check < 8; ++check) {
    RunSeconds(0.4f);
    std::vector<Vector3> a = Points(plain, kPlainZ), b = Points(mirrored, kMirroredZ);
    ASSERT_EQ(a.size(), b.size()) << "at check " << check;
    for (const Vector3& p : a) {
      Vector3 image{-p.x, p.y, p.z};
      bool found = std::any_of(b.begin(), b.end(), [&](const Vector3& q) {
        return Vector3::Distance(q, image) < 0.05f;
      });
      EXPECT_TRUE(found) << "no mirror image of (" << p.x << ", " << p.y << ", " << p.z
                         << ") at check " << check;
      if (!found) return;
    }
  }
}

// As the game's sections place them: at an edge facing the track, or over its middle.
INSTANTIATE_TEST_SUITE_P(
    Classes, MirroredObstacleTest,
    ::testing::Values(MirrorCase{"Canon", {3.8f, 0, 0}, 0}, MirrorCase{"Canon", {-3.8f, 0, 0}, 180},
                      MirrorCase{"BoxingGlove", {-3.2f, 0, 0}, 0},
                      MirrorCase{"WaterGun", {-3, 0, 0}, 0}, MirrorCase{"Helice", {0, 0, 0}, 0},
                      MirrorCase{"RotatingSphere", {0, 0, 0}, 0},
                      MirrorCase{"GiantBeachBall", {0, 0, 0}, 0},
                      MirrorCase{"WreckingBall", {0, 0, 0}, 0},
                      MirrorCase{"MovingCube", {0, 0, 0}, 0}, MirrorCase{"Hammer", {1, 0, 0}, 0},
                      MirrorCase{"FallingRock", {1.2f, 0, 0}, 0}),
    [](const auto& param) {
      return std::string(param.param.cls) + "_" + std::to_string(param.index);
    });

TEST_F(ObstacleRaceTest, MirroredCanonFiresAcrossTheTrackAndKnocksOutARacerOnIt) {
  auto* racer = StandingRacer(1, {0, 0, 8});
  GameObject* canon = GameObstacleCatalog().Find("Canon")->build(nullptr);
  canon->GetComponent<Hazard>()->canBeReversed = true;
  Place(canon, {3.8f, 0, 8});
  ASSERT_TRUE(Hazard::ReverseObstacle(*canon));
  EXPECT_NEAR(canon->transform().position().x, -3.8f, 1e-4f);
  StartRace();
  for (int frame = 0; frame < 8 * 60 && !racer->HasLost(); ++frame) engine.Step();
  EXPECT_TRUE(racer->HasLost()) << "its balls cross the running lanes";
}

TEST_F(ObstacleRaceTest, AnObstacleWithoutAMirrorableHazardStaysAsItIs) {
  GameObject* glove = GameObstacleCatalog().Find("BoxingGlove")->build(nullptr);
  Place(glove, {-3.2f, 0, 8});
  EXPECT_FALSE(Hazard::ReverseObstacle(*glove));
  EXPECT_EQ(glove->transform().position(), Vector3(-3.2f, 0, 8));
  EXPECT_NEAR(glove->transform().eulerAngles().y, 0, 1e-4f);
}

}  // namespace
}  // namespace sprint
