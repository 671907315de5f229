/*
 * Builds a racer's model from simple coloured shapes, as a tree of named parts that the animation
 * clips turn. BuildRacerModel gets the skin's meshes from MeshesFor, which keeps them as a shared
 * asset under the skin's name; on first use BuildSkinMeshes makes them twice, once per Detail. The
 * shape helpers ask the ModelBuilder how many segments the current cut allows and take spheres,
 * cylinders and cones from a cache of unit primitives. Part then hangs both cuts on one object,
 * with its origin at the joint. BuildCrown follows the same path with a single part.
 */
#include "content/racers/RacerModel.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SharedAssets.h"
#include "platform/scene/Transform.h"

namespace sprint {

namespace {

// The head and many hat sizes follow from this radius, but the other accessory offsets are plain
// numbers fitted to 0.26, so a new radius means going through AddHeadAccessory too.
constexpr float kHeadRadius = 0.26f;
const Color kEyes = Color::Hex(0x1b1b1b);

// The colours sit in the vertices, so one white material serves every skin and leaves their tints
// unchanged.
MaterialPtr VertexColoured() {
  return SharedAsset<Material>("RacerVertexColoured",
                               [] { return Material::Create(Color::white()); });
}

// Two cuts of every model: the near one for the race camera and the menu's close-ups, and a far
// one, about half as fine, for racers far down the course and for the sun's shadow map, where
// the near one's triangles would cost the rasteriser without showing.
enum class Detail { Near, Far };

// Beyond this distance from the camera (metres, for a model of scale 1) a racer draws its far cut.
constexpr float kFarCutDistance = 18;

// Carries the cut being built along with the mesh, so the shape helpers below can pick their
// segment counts without a further parameter.
class ModelBuilder : public MeshBuilder {
 public:
  explicit ModelBuilder(Detail d) : detail(d) {}
  const Detail detail;

  // Segments round a curved part of the given largest size (model units): a small part needs
  // few to look round, and no part needs more than the head.
  int Segments(float size, int most) const {
    // Doubling the rounded-up count keeps it even. The head, 0.52 across, gives 2 * ceil(9.36) =
    // 20 in the near cut, held to 18, and 2 * ceil(4.68) = 10 in the far one; an eye of 0.095
    // gives 4 and is raised to 8 or 6. most must be at least 8, since std::clamp needs its lower
    // bound not to exceed the upper.
    const bool near = detail == Detail::Near;
    int s = 2 * static_cast<int>(std::ceil(size * (near ? 18.f : 9.f)));
    return std::clamp(s, near ? 8 : 6, near ? most : std::min(most, 10));
  }
};

int RingsFor(int segments) {
  // About two rings for every three segments, with odd counts rounded up: 18 segments give 12
  // rings, 8 give 6, and 6 give the least, 4.
  return std::max(4, (segments * 2 / 3 + 1) & ~1);  // an even count keeps a ring at the equator
}

// The unit primitives, once per cut and engine.
using UnitPrimitives = std::map<std::pair<char, int>, MeshPtr>;

// kind is 's' for a sphere, 'c' for a cylinder and 'k' for a cone. Any other letter yields a null
// mesh, which the helpers below would dereference.
MeshPtr UnitPrimitive(char kind, int segments) {
  std::shared_ptr<UnitPrimitives> cache = SharedAsset<UnitPrimitives>(
      "RacerUnitPrimitives", [] { return std::make_shared<UnitPrimitives>(); });
  // A reference into the map, so the assignment below also fills the cache. Near and far parts
  // that end up with the same segment count share one entry.
  MeshPtr& mesh = (*cache)[{kind, segments}];
  if (!mesh) {
    if (kind == 's') mesh = Mesh::Sphere(0.5f, segments, RingsFor(segments));
    if (kind == 'c') mesh = Mesh::Cylinder(0.5f, 1, segments);
    if (kind == 'k') mesh = Mesh::Cone(0.5f, 1, segments);
  }
  return mesh;
}

Quaternion Euler(float x, float y, float z) {
  return Quaternion::Euler(x, y, z);
}

float Largest(Vector3 v) {
  return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)});
}

// A unit primitive scaled to a size (sphere and cylinder diameters, capsule height).
void Sphere(ModelBuilder& b, Vector3 at, Vector3 diameter, Color c, Quaternion r = {}) {
  // The longest axis sets the segment count, so a flattened ball stays as round as its widest
  // outline needs.
  b.Add(*UnitPrimitive('s', b.Segments(Largest(diameter), 18)), at, r, diameter, c);
}
void Cylinder(ModelBuilder& b, Vector3 at, float radius, float height, Color c, Quaternion r = {}) {
  // The unit cylinder has radius 0.5 and height 1, hence the doubled radius and the unchanged
  // height in the scale.
  b.Add(*UnitPrimitive('c', b.Segments(radius * 2, 18)), at, r, {radius * 2, height, radius * 2},
        c);
}
void Cone(ModelBuilder& b, Vector3 at, float radius, float height, Color c, Quaternion r = {},
          float depthScale = 1) {
  // depthScale stretches the cone along z only. A stretched cone gets more segments, while a
  // flattened one keeps the count of its full width, because its outline from the front is as wide
  // as before.
  b.Add(*UnitPrimitive('k', b.Segments(radius * 2 * std::max(depthScale, 1.f), 14)), at, r,
        {radius * 2, height, radius * 2 * depthScale}, c);
}
void Box(ModelBuilder& b, Vector3 at, Vector3 size, Color c, Quaternion r = {}) {
  b.Add(Mesh::Box(), at, r, size, c);
}
void Capsule(ModelBuilder& b, Vector3 at, float radius, float height, Color c, Quaternion r = {},
             Vector3 squash = Vector3::one()) {
  // Built at its real size instead of scaled from a unit shape, since stretching a capsule to
  // another height would distort its round ends. The torso, radius 0.24 with squash 1.12, counts
  // as 0.54 wide and gets 14 segments near and 10 far.
  b.Add(Mesh::Capsule(radius, height, b.Segments(radius * 2 * Largest(squash), 14)), at, r, squash,
        c);
}

// Head accessories, around the head's centre.
void AddHeadAccessory(ModelBuilder& b, const RacerSkin& s) {
  // Positions are in the head's frame: +y is up and +z is where the face looks. The loops over
  // side place mirrored pairs, so x and the roll or yaw angle change sign together; -side * angle
  // leans a cone's tip outwards.
  const Color a = s.accessoryColor, t = s.accessoryTrim;
  const float r = kHeadRadius;
  switch (s.accessory) {
    case Accessory::Cap:
      Sphere(b, {0, 0.07f, -0.01f}, {r * 2.08f, r * 1.3f, r * 2.08f}, a);
      Box(b, {0, 0.1f, 0.27f}, {0.32f, 0.035f, 0.24f}, t, Euler(-8, 0, 0));
      Sphere(b, {0, r + 0.07f, 0}, {0.06f, 0.04f, 0.06f}, t);
      break;
    case Accessory::TopHat:
      Cylinder(b, {0, 0.2f, 0}, 0.32f, 0.03f, a);
      Cylinder(b, {0, 0.4f, 0}, 0.18f, 0.38f, a);
      Cylinder(b, {0, 0.26f, 0}, 0.185f, 0.07f, t);
      break;
    case Accessory::Horns:
      for (float side : {-1.f, 1.f})
        Cone(b, {side * 0.16f, 0.28f, 0.03f}, 0.085f, 0.32f, a, Euler(0, 0, -side * 28));
      break;
    case Accessory::CatEars:
      for (float side : {-1.f, 1.f}) {
        Cone(b, {side * 0.15f, 0.25f, 0}, 0.1f, 0.2f, a, Euler(0, 0, -side * 22), 0.45f);
        // The inner ear is smaller and sits 0.02 further forward, so the trim shows from the front
        // while the back stays in the main colour.
        Cone(b, {side * 0.148f, 0.245f, 0.02f}, 0.06f, 0.14f, t, Euler(0, 0, -side * 22), 0.4f);
      }
      break;
    case Accessory::Visor:
      Cylinder(b, {0, 0.09f, 0}, r + 0.01f, 0.07f, t);
      Box(b, {0, 0.09f, 0.3f}, {0.36f, 0.03f, 0.22f}, a, Euler(-6, 0, 0));
      break;
    case Accessory::Mohawk:
      for (int i = 0; i < 5; ++i) {
        float height = i == 1 || i == 2 ? 0.26f : 0.2f;
        // Adding half the height puts the base of each spike at y = 0.15 before tilting, whatever
        // its length. The spikes run from z = 0.14 back to -0.16 and fan out from -25 to 31
        // degrees. The depth scale turns a width of 0.06 into a depth of 0.13, so neighbours
        // overlap into a crest.
        Cone(b, {0, r - 0.03f + height / 2 - 0.08f, 0.14f - i * 0.075f}, 0.03f, height, a,
             Euler(-25 + i * 14.f, 0, 0), 0.13f / 0.06f);
      }
      break;
    case Accessory::Antenna:
      for (float side : {-1.f, 1.f}) {
        Cylinder(b, {side * 0.09f, 0.34f, 0}, 0.015f, 0.22f, a, Euler(0, 0, -side * 15));
        Sphere(b, {side * 0.12f, 0.46f, 0}, {0.09f, 0.09f, 0.09f}, t);
      }
      break;
    case Accessory::PartyHat:
      Cone(b, {0, 0.43f, 0}, 0.16f, 0.38f, a, Euler(-6, 0, 6));
      Cylinder(b, {0, 0.26f, 0}, 0.165f, 0.04f, t);
      Sphere(b, {0.02f, 0.63f, -0.02f}, {0.1f, 0.1f, 0.1f}, t);
      break;
    case Accessory::BunnyEars:
      for (float side : {-1.f, 1.f}) {
        Capsule(b, {side * 0.1f, 0.44f, 0}, 0.06f, 0.42f, a, Euler(0, 0, -side * 10), {1, 1, 0.5f});
        Capsule(b, {side * 0.1f, 0.44f, 0.02f}, 0.035f, 0.32f, t, Euler(0, 0, -side * 10),
                {1, 1, 0.45f});
      }
      break;
    case Accessory::Halo:
      Cylinder(b, {0, 0.5f, -0.03f}, 0.22f, 0.05f, a, Euler(-18, 0, 0));
      // The inner disc is a little thicker and higher than the gold one, so it shows as a pale
      // centre instead of fighting with it for the same surface.
      Cylinder(b, {0, 0.503f, -0.03f}, 0.14f, 0.052f, Color::Hex(0xfff3b0), Euler(-18, 0, 0));
      break;
    case Accessory::Beanie:
      Sphere(b, {0, 0.07f, 0}, {r * 2.1f, r * 1.5f, r * 2.1f}, a);
      Cylinder(b, {0, 0.03f, 0}, r + 0.015f, 0.08f, t);
      Sphere(b, {0, r + 0.12f, 0}, {0.13f, 0.13f, 0.13f}, t);
      break;
    case Accessory::VikingHelmet:
      Sphere(b, {0, 0.06f, 0}, {r * 2.12f, r * 1.45f, r * 2.12f}, a);
      Cylinder(b, {0, 0.02f, 0}, r + 0.02f, 0.05f, Color::Hex(0x6c757d));
      for (float side : {-1.f, 1.f})
        Cone(b, {side * 0.3f, 0.2f, 0}, 0.06f, 0.28f, t, Euler(0, 0, -side * 55));
      break;
    case Accessory::Bow:
      // Turned by side * 90, the two cones point their tips at each other and their wide ends
      // outwards, with the knot covering the middle.
      for (float side : {-1.f, 1.f})
        Cone(b, {side * 0.1f, 0.25f, 0.02f}, 0.07f, 0.16f, a, Euler(0, 0, side * 90), 0.5f);
      Sphere(b, {0, 0.25f, 0.02f}, {0.07f, 0.07f, 0.06f}, t);
      break;
    case Accessory::PirateHat:
      Cylinder(b, {0, 0.2f, 0.01f}, 0.34f, 0.04f, a, Euler(-10, 0, 0));
      Cylinder(b, {0, 0.185f, 0.01f}, 0.345f, 0.02f, t, Euler(-10, 0, 0));
      Sphere(b, {0, 0.27f, -0.01f}, {0.44f, 0.24f, 0.4f}, a);
      Sphere(b, {0, 0.3f, 0.19f}, {0.08f, 0.08f, 0.03f}, Color::white());  // the skull badge
      Sphere(b, {0.09f, 0.03f, 0.24f}, {0.11f, 0.11f, 0.04f}, a);          // eye patch
      Cylinder(b, {0, 0.08f, 0}, r + 0.005f, 0.02f, a, Euler(0, 0, -14));
      break;
    case Accessory::ChefHat:
      Cylinder(b, {0, 0.25f, 0}, 0.21f, 0.14f, t);
      Sphere(b, {0, 0.42f, 0}, {0.52f, 0.3f, 0.5f}, a);
      for (float side : {-1.f, 1.f})
        Sphere(b, {side * 0.14f, 0.4f, 0.02f}, {0.24f, 0.22f, 0.24f}, a);
      Sphere(b, {0, 0.48f, 0.06f}, {0.26f, 0.22f, 0.26f}, a);
      break;
    case Accessory::CowboyHat:
      Cylinder(b, {0, 0.18f, 0}, 0.3f, 0.03f, a);
      for (float side : {-1.f, 1.f})
        Box(b, {side * 0.36f, 0.22f, 0}, {0.14f, 0.03f, 0.5f}, a, Euler(0, 0, side * 28));
      Cylinder(b, {0, 0.3f, 0}, 0.19f, 0.22f, a);
      Cylinder(b, {0, 0.23f, 0}, 0.195f, 0.05f, t);
      // A darker slab, 80% of the hat's colour, laid on the top of the crown at y = 0.41; no
      // geometry is cut away.
      Box(b, {0, 0.41f, 0}, {0.06f, 0.02f, 0.3f},
          Color(a.r * 0.8f, a.g * 0.8f, a.b * 0.8f, 1));  // the dent in the crown
      break;
    case Accessory::Headphones:
      for (int i = -2; i <= 2; ++i) {
        // Five boxes 32 degrees apart, from -64 to 64, on a circle of radius 0.3 round the head's
        // centre. std::sin needs radians while Euler takes degrees, so both forms are kept;
        // turning by -angle lays each box along the arc.
        float angle = 32.f * static_cast<float>(i), rad = angle * 3.14159265f / 180;
        Box(b, {std::sin(rad) * 0.3f, std::cos(rad) * 0.3f, 0}, {0.13f, 0.05f, 0.08f}, a,
            Euler(0, 0, -angle));
      }
      for (float side : {-1.f, 1.f}) {
        Cylinder(b, {side * 0.27f, 0, 0}, 0.11f, 0.09f, a, Euler(0, 0, 90));
        Cylinder(b, {side * 0.32f, 0, 0}, 0.075f, 0.02f, t, Euler(0, 0, 90));
      }
      break;
    case Accessory::WizardHat:
      Cylinder(b, {0, 0.2f, 0}, 0.36f, 0.03f, a);
      Cylinder(b, {0, 0.23f, 0}, 0.2f, 0.04f, t);
      Cone(b, {0.03f, 0.5f, -0.02f}, 0.2f, 0.56f, a, Euler(-10, 0, -12));
      Sphere(b, {0.06f, 0.42f, 0.16f}, {0.07f, 0.07f, 0.03f}, t);
      Sphere(b, {-0.07f, 0.33f, 0.17f}, {0.05f, 0.05f, 0.03f}, t);
      break;
    case Accessory::KnightHelmet:
      Sphere(b, {0, 0.06f, -0.01f}, {r * 2.16f, r * 1.5f, r * 2.16f}, a);
      for (float side : {-1.f, 1.f}) Box(b, {side * 0.24f, -0.05f, 0.04f}, {0.07f, 0.22f, 0.3f}, a);
      Box(b, {0, 0.04f, 0.27f}, {0.04f, 0.16f, 0.03f}, a);  // nose guard
      // The plume is four balls from front to back, with the middle two 0.04 higher to give it an
      // arch.
      for (int i = 0; i < 4; ++i)
        Sphere(b, {0, 0.32f + (i == 1 || i == 2 ? 0.04f : 0.f), 0.1f - 0.1f * i},
               {0.1f, 0.15f, 0.14f}, t);
      break;
    case Accessory::PropellerCap:
      Sphere(b, {0, 0.08f, 0}, {r * 2.08f, r * 1.3f, r * 2.08f}, a);
      Sphere(b, {0, 0.09f, 0}, {r * 1.2f, r * 1.34f, r * 2.1f}, t);  // a stripe over the top
      Cylinder(b, {0, 0.3f, 0}, 0.015f, 0.1f, Color::Hex(0x6c757d));
      for (float side : {-1.f, 1.f})
        Box(b, {side * 0.12f, 0.35f, 0}, {0.22f, 0.015f, 0.07f}, t, Euler(side * 12, 20, 0));
      Sphere(b, {0, 0.355f, 0}, {0.05f, 0.05f, 0.05f}, a);
      break;
    case Accessory::Sunglasses:
      Sphere(b, {0, 0.14f, 0.05f}, {r * 1.9f, r * 0.9f, r * 1.8f}, t);  // slick hair
      Sphere(b, {-0.05f, 0.2f, 0.16f}, {0.2f, 0.12f, 0.14f}, t);
      for (float side : {-1.f, 1.f}) {
        Box(b, {side * 0.09f, 0.035f, 0.245f}, {0.14f, 0.09f, 0.03f}, a);
        Box(b, {side * 0.2f, 0.05f, 0.12f}, {0.02f, 0.02f, 0.26f}, a, Euler(0, side * 28, 0));
      }
      Box(b, {0, 0.05f, 0.255f}, {0.06f, 0.02f, 0.02f}, a);
      break;
    case Accessory::BearEars:
      for (float side : {-1.f, 1.f}) {
        Sphere(b, {side * 0.17f, 0.22f, -0.02f}, {0.17f, 0.17f, 0.08f}, a);
        Sphere(b, {side * 0.17f, 0.22f, 0.015f}, {0.1f, 0.1f, 0.03f}, t);
      }
      Sphere(b, {0, -0.07f, 0.22f}, {0.17f, 0.12f, 0.1f}, t);  // snout
      Sphere(b, {0, -0.04f, 0.27f}, {0.06f, 0.045f, 0.03f}, kEyes);
      break;
    // The braces are needed: mane is initialised inside this case, and C++ forbids jumping past
    // that to a later label in the same scope.
    case Accessory::UnicornHorn: {
      Cone(b, {0, 0.36f, 0.1f}, 0.06f, 0.3f, a, Euler(22, 0, 0));
      Cylinder(b, {0, 0.32f, 0.085f}, 0.05f, 0.02f, t, Euler(22, 0, 0));
      Cylinder(b, {0, 0.39f, 0.112f}, 0.035f, 0.02f, t, Euler(22, 0, 0));
      const Color mane[] = {t, Color::Hex(0xb388eb), Color::Hex(0x8ecae6), t};
      for (int i = 0; i < 4; ++i)
        Sphere(b, {0, 0.24f - 0.08f * i, -0.12f - 0.05f * i}, {0.12f, 0.15f, 0.14f}, mane[i]);
      Sphere(b, {-0.06f, 0.22f, 0.16f}, {0.12f, 0.09f, 0.1f}, t);  // forelock
      break;
    }
    case Accessory::NinjaBand:
      Cylinder(b, {0, 0.1f, 0}, r + 0.008f, 0.075f, a);
      Box(b, {0, 0.1f, 0.265f}, {0.14f, 0.06f, 0.02f}, t);
      Sphere(b, {0, 0.1f, -0.27f}, {0.08f, 0.08f, 0.06f}, a);
      for (float side : {-1.f, 1.f})
        Box(b, {side * 0.05f, 0.03f, -0.36f}, {0.05f, 0.02f, 0.22f}, a, Euler(-40, side * 15, 0));
      break;
    case Accessory::GraduationCap:
      Sphere(b, {0, 0.1f, 0}, {r * 2.06f, r * 1.2f, r * 2.06f}, a);
      Box(b, {0, 0.25f, 0}, {0.52f, 0.03f, 0.52f}, a, Euler(-6, 0, 0));
      Sphere(b, {0, 0.27f, 0}, {0.05f, 0.03f, 0.05f}, t);
      Box(b, {0.13f, 0.275f, 0}, {0.25f, 0.01f, 0.015f}, t);
      Box(b, {0.255f, 0.18f, 0}, {0.015f, 0.18f, 0.015f}, t);  // the tassel hangs at the side
      Sphere(b, {0.255f, 0.08f, 0}, {0.045f, 0.06f, 0.045f}, t);
      break;
    // Nothing goes on the head; BuildSkinMeshes adds the pack to the torso mesh, so it leans with
    // the body.
    case Accessory::Backpack:
      break;
  }
}

struct SkinMeshes {
  MeshPtr torso, head, arm, leg;
};

// Each part is modelled round its own joint: the torso rises from the hips, while arm and leg hang
// below y = 0 so that a rotation swings them from shoulder or hip. One arm and one leg mesh serve
// both sides without mirroring, so neither may have a left or right shape.
SkinMeshes BuildSkinMeshes(const RacerSkin& s, Detail detail) {
  SkinMeshes m;
  {
    ModelBuilder b(detail);
    Capsule(b, {0, 0.33f, 0}, 0.24f, 0.74f, s.shirt, {}, {1.12f, 1, 0.82f});
    Box(b, {0, 0.04f, 0}, {0.5f, 0.22f, 0.34f}, s.trousers);
    Cylinder(b, {0, 0.68f, 0}, 0.08f, 0.1f, s.skinTone);  // neck
    if (s.accessory == Accessory::Backpack) {
      Box(b, {0, 0.38f, -0.28f}, {0.42f, 0.46f, 0.2f}, s.accessoryColor);
      Box(b, {0, 0.52f, -0.285f}, {0.43f, 0.14f, 0.21f}, s.accessoryTrim);
      Box(b, {0, 0.3f, -0.39f}, {0.26f, 0.16f, 0.04f}, s.accessoryTrim);
    }
    m.torso = b.Build();
  }
  {
    ModelBuilder b(detail);
    Sphere(b, {}, {kHeadRadius * 2, kHeadRadius * 2, kHeadRadius * 2}, s.skinTone);
    for (float side : {-1.f, 1.f}) {
      Sphere(b, {side * 0.09f, 0.03f, 0.225f}, {0.075f, 0.095f, 0.05f}, kEyes);
      // The glint is shifted by +0.012 in both eyes instead of being mirrored, as if one light
      // shone on them from the side.
      Sphere(b, {side * 0.09f + 0.012f, 0.05f, 0.245f}, {0.022f, 0.022f, 0.01f}, Color::white());
    }
    Sphere(b, {0, -0.08f, 0.24f}, {0.09f, 0.03f, 0.03f}, Color::Hex(0x9e2a2b));  // smile
    AddHeadAccessory(b, s);
    m.head = b.Build();
  }
  {
    ModelBuilder b(detail);
    Capsule(b, {0, -0.22f, 0}, 0.085f, 0.5f, s.shirt);
    Sphere(b, {0, -0.5f, 0}, {0.15f, 0.15f, 0.15f}, s.skinTone);
    m.arm = b.Build();
  }
  {
    ModelBuilder b(detail);
    Capsule(b, {0, -0.38f, 0}, 0.105f, 0.82f, s.trousers);
    Box(b, {0, -0.8f, 0.05f}, {0.18f, 0.1f, 0.3f}, s.shoes);
    m.leg = b.Build();
  }
  // Only ever drawn (every skin's, in the menu too): the device that draws them keeps the only
  // copy of their arrays.
  for (const MeshPtr& mesh : {m.torso, m.head, m.arm, m.leg})
    if (mesh) mesh->releaseArraysOnUpload = true;
  return m;
}

struct SkinCuts {
  SkinMeshes near, far;
};

// Each skin's cuts, built once per engine.
SkinCuts MeshesFor(const RacerSkin& skin) {
  // The name alone is the key: two skins with the same name would share the meshes of whichever
  // was built first, and changing a skin's colours later does not rebuild them. The returned copy
  // holds pointers, so the meshes themselves are shared between racers.
  return *SharedAsset<SkinCuts>("RacerSkin " + skin.name, [&skin] {
    return std::make_shared<SkinCuts>(
        SkinCuts{BuildSkinMeshes(skin, Detail::Near), BuildSkinMeshes(skin, Detail::Far)});
  });
}

// A part drawn in its near cut, and in its far one from farDistance metres on.
GameObject* Part(const char* name, Transform* parent, Vector3 at, const MeshPtr& near,
                 const MeshPtr& far, float farDistance) {
  GameObject* part = GameObject::Create(name, parent);
  part->transform().SetLocalPosition(at);
  // Without a near mesh the object is a bare pivot with no renderer, as the hips are.
  if (near) {
    auto* renderer = part->AddComponent<MeshRenderer>(near, VertexColoured());
    renderer->lowDetailMesh = far;
    renderer->lowDetailDistance = farDistance;
  }
  return part;
}

}  // namespace

// Torso and legs hang from the hips, head and arms from the torso, so leaning the torso carries
// head and arms along and leaves the legs alone. Names and nesting form the paths by which clips
// find the limbs, so they must stay in step with racer_paths.
GameObject* BuildRacerModel(Transform* parent, const RacerSkin& skin, float scale) {
  const SkinCuts cuts = MeshesFor(skin);
  const SkinMeshes &n = cuts.near, &f = cuts.far;
  // A smaller model looks small sooner, so the switch moves with its scale: at scale 0.5 the far
  // cut starts at 9 m instead of 18.
  const float far = kFarCutDistance * scale;
  GameObject* model = GameObject::Create("Model", parent);
  model->transform().SetLocalScale(Vector3::one() * scale);
  Transform* hips =
      &Part("Hips", &model->transform(), {0, kHipHeight, 0}, nullptr, nullptr, far)->transform();
  Transform* torso = &Part("Torso", hips, {}, n.torso, f.torso, far)->transform();
  // The head's underside lies at 0.98 - 0.26 = 0.72, just below the neck's top at 0.73, so no gap
  // opens between them.
  Part("Head", torso, {0, 0.98f, 0}, n.head, f.head, far);
  Part("ArmL", torso, {-0.33f, 0.58f, 0}, n.arm, f.arm, far)
      ->transform()
      .SetLocalEulerAngles({0, 0, -8});
  Part("ArmR", torso, {0.33f, 0.58f, 0}, n.arm, f.arm, far)
      ->transform()
      .SetLocalEulerAngles({0, 0, 8});
  Part("LegL", hips, {-0.13f, 0, 0}, n.leg, f.leg, far);
  Part("LegR", hips, {0.13f, 0, 0}, n.leg, f.leg, far);
  return model;
}

GameObject* BuildCrown(Transform* parent) {
  auto build = [](Detail detail) {
    const Color gold = Color::Hex(0xffc300), jewel = Color::Hex(0xe63946);
    ModelBuilder b(detail);
    Cylinder(b, {}, 0.2f, 0.12f, gold);
    for (int i = 0; i < 6; ++i) {
      // Six points 60 degrees apart on a circle of radius 0.17. For i = 1 the cone lands at about
      // (0.147, 0.12, 0.085); only its position is turned, as a round cone looks the same from
      // each side.
      Quaternion around = Quaternion::Euler(0, i * 60.f, 0);
      Cone(b, around * Vector3{0, 0.12f, 0.17f}, 0.06f, 0.14f, gold);
      Sphere(b, around * Vector3{0, 0.2f, 0.17f}, {0.05f, 0.05f, 0.05f}, gold);
    }
    Sphere(b, {0, 0, 0.2f}, {0.07f, 0.07f, 0.03f}, jewel);
    MeshPtr mesh = b.Build();
    mesh->releaseArraysOnUpload = true;
    return mesh;
  };
  struct CrownCuts {
    MeshPtr near, far;
  };
  const CrownCuts crown = *SharedAsset<CrownCuts>("RacerCrown", [&build] {
    return std::make_shared<CrownCuts>(CrownCuts{build(Detail::Near), build(Detail::Far)});
  });
  // The origin is the centre of the band, so whoever places the crown must lift it onto the head.
  // The far cut starts at the plain 18 m, with no scale applied.
  return Part("Crown", parent, {}, crown.near, crown.far, kFarCutDistance);
}

}  // namespace sprint
