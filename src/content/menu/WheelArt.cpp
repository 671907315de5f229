/*
 * Turns a prize table into wheel parts and paints the wheel's face and pointer pixel by pixel.
 * WheelPartsOf gives the parts, WheelFace looks for a face already painted for them in the current
 * engine, and PaintWheelFace does the work on a miss, asking WheelPartAt for the part under each
 * pixel. Both painters work in coordinates from -1 to 1 with v pointing up, and soften edges by
 * turning a distance into a coverage about one pixel wide.
 */
#include "content/menu/WheelArt.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/scene/Engine.h"
#include "platform/scene/EngineSystem.h"

namespace sprint {

namespace {

constexpr int kBulbs = 16;
constexpr float kDegrees = 180.f / std::numbers::pi_v<float>;

const Color kRim = Color::Hex(0x3B2A6B);
const Color kBulb = Color::Hex(0xFFF3B0);
const Color kPrizeColours[] = {Color::Hex(0xFF5A5F), Color::Hex(0x3FA7FF), Color::Hex(0xFFC93C),
                               Color::Hex(0x8E6CFF)};
const Color kField = Color::Hex(0xECEFF4);
const Color kPointer = Color::Hex(0xFF4D5E);

// std::fmod keeps the sign of its input, so a negative remainder is lifted by a turn: -90 becomes
// 270.
float Wrap360(float degrees) {
  if (degrees >= 0 && degrees < 360) return degrees;
  float a = std::fmod(degrees, 360.f);
  return a < 0 ? a + 360 : a;
}

// The faces painted in this engine, so a menu built again after a race reuses its wheel.
class WheelFaces : public EngineSystem {
 public:
  // The parts and the size together are the key of a painted face.
  struct Face {
    std::vector<WheelPart> parts;
    int size = 0;
    TexturePtr texture;
  };
  std::vector<Face> faces;
};

// Exact float comparison works for parts from WheelPartsOf, whose borders come from whole degrees.
bool SameParts(const std::vector<WheelPart>& a, const std::vector<WheelPart>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].from != b[i].from || a[i].to != b[i].to || a[i].prize != b[i].prize) return false;
  return true;
}

// Clamping here lets callers pass a raw distance in pixels plus 0.5: half coverage on the edge
// itself, none or full beyond half a pixel.
Color Blend(Color under, Color over, float coverage) {
  coverage = std::clamp(coverage, 0.f, 1.f);
  return Color(under.r + (over.r - under.r) * coverage, under.g + (over.g - under.g) * coverage,
               under.b + (over.b - under.b) * coverage, under.a + (over.a - under.a) * coverage);
}

}  // namespace

float WheelPart::Centre() const {
  return Wrap360((from + to) / 2);
}

std::vector<WheelPart> WheelPartsOf(const WheelPrizeTable& table) {
  std::vector<WheelPart> parts;
  const std::vector<int>& a = table.triggerAngles;
  for (size_t i = 0; i < a.size(); ++i) {
    WheelPart part;
    part.from = static_cast<float>(a[i]);
    // The last part closes the circle: angles 30, 150 and 270 end with a part from 270 to 390.
    part.to = i + 1 < a.size() ? static_cast<float>(a[i + 1]) : static_cast<float>(a[0]) + 360;
    for (size_t p = 0; p < table.prizes.size(); ++p) {
      float mid = (table.prizes[p].fromAngle + table.prizes[p].toAngle) / 2;
      // A middle before the part's start is tried one turn later: 10 becomes 370 and falls in 270
      // to 390. If several prizes fit, the last one wins; if none does, prize stays -1.
      if (mid < part.from) mid += 360;
      if (mid >= part.from && mid < part.to) part.prize = static_cast<int>(p);
    }
    parts.push_back(part);
  }
  return parts;
}

int WheelPartAt(const std::vector<WheelPart>& parts, float angle) {
  for (size_t i = 0; i < parts.size(); ++i) {
    float a = angle < parts[i].from ? angle + 360 : angle;
    if (a >= parts[i].from && a < parts[i].to) return static_cast<int>(i);
  }
  return 0;
}

TexturePtr WheelFace(const std::vector<WheelPart>& parts, int size) {
  Engine* engine = Engine::Current();
  if (!engine) return PaintWheelFace(parts, size);
  WheelFaces& cache = engine->GetOrAddSystem<WheelFaces>();
  for (const WheelFaces::Face& face : cache.faces)
    if (face.size == size && SameParts(face.parts, parts)) return face.texture;
  // Callers with equal parts and size share this one texture, so a change to it shows for all of
  // them.
  cache.faces.push_back({parts, size, PaintWheelFace(parts, size)});
  return cache.faces.back().texture;
}

TexturePtr PaintWheelFace(const std::vector<WheelPart>& parts, int size) {
  auto texture = std::make_shared<Texture2D>(size, size);
  const float pixel = 2.f / size;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      float u = (static_cast<float>(x) + 0.5f) * pixel - 1;
      float v = 1 - (static_cast<float>(y) + 0.5f) * pixel;
      float r = std::sqrt(u * u + v * v);  // std::hypot is many times slower here
      if (r > 1 + pixel) {                 // outside the wheel
        texture->SetPixel(x, y, Color(1, 1, 1, 0));
        continue;
      }
      // Counter-clockwise from the top: the left edge (u = -1, v = 0) gives 90, which is wheel
      // angle 270.
      float phi = std::atan2(-u, v) * kDegrees;
      float angle = Wrap360(-phi);
      const WheelPart& part = parts[static_cast<size_t>(WheelPartAt(parts, angle))];
      // The colour follows the prize's index, not the part's place, and repeats after four.
      Color face = part.prize >= 0 ? kPrizeColours[part.prize % 4] : kField;
      // A gentle shade towards the rim.
      Color c = Blend(face, face * 0.82f, (r - 0.3f) / 0.6f);
      c.a = 1;
      // White borders between the parts, inside the rim: the distance to this part's nearer edge.
      if (r < 0.9f) {
        float a = angle < part.from ? angle + 360 : angle;
        float edge = std::min(a - part.from, part.to - a);
        // Distance to the border's ray, which keeps the white line equally wide at every radius.
        // From 90 degrees on, the ray's nearest point is the centre, hence r.
        float border = edge < 90 ? r * std::sin(edge / kDegrees) : r;
        c = Blend(c, Color::white(), (0.014f - border) / pixel + 0.5f);
      }
      // The rim and its lights (the nearest one only).
      c = Blend(c, kRim, (r - 0.89f) / pixel + 0.5f);
      if (r > 0.9f) {
        // Lights sit at half slots, 22.5 degrees apart from 11.25: phi 30 gives 1.33, rounds to
        // slot 1.5, so the light at 33.75.
        float slot = std::round(Wrap360(phi) / (360.f / kBulbs) - 0.5f) + 0.5f;
        float t = slot * 2 * std::numbers::pi_v<float> / kBulbs;
        float du = u + 0.945f * std::sin(t), dv = v - 0.945f * std::cos(t);
        float d = std::sqrt(du * du + dv * dv);
        c = Blend(c, kBulb, (0.03f - d) / pixel + 0.5f);
      }
      c.a = std::clamp((1 - r) / pixel + 0.5f, 0.f, 1.f);
      texture->SetPixel(x, y, c);
    }
  texture->releasePixelsOnUpload = true;  // only ever shown: the device keeps the pixels
  texture->Apply();
  return texture;
}

TexturePtr PaintWheelPointer() {
  constexpr int w = 96, h = 128;
  auto texture = std::make_shared<Texture2D>(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      float u = (static_cast<float>(x) + 0.5f) / w * 2 - 1;  // -1..1
      float v = 1 - (static_cast<float>(y) + 0.5f) / h * 2;  // -1 (tip) .. 1 (top)
      // A disc on top and a triangle running down to the tip.
      float disc = std::hypot(u, (v - 0.35f) * 1.33f) - 0.62f;
      // Grows from 0 at the tip to the disc's radius at v = 0.35, the height of its centre, where
      // the triangle ends.
      float half = 0.62f * (v + 1) / 1.35f;
      float triangle = std::abs(u) - half;
      float inside = std::min(disc, v > 0.35f ? 1.f : triangle);
      float edge = 2.f / w;
      float cover = std::clamp(0.5f - inside / edge, 0.f, 1.f);
      // Coverage of the red fill, which starts 0.14 inside the outline and leaves a white border
      // around it.
      float ring = std::clamp(0.5f - (inside + 0.14f) / edge, 0.f, 1.f);
      Color c = Blend(Color::white(), kPointer, ring);
      c.a = cover;
      texture->SetPixel(x, y, c);
    }
  texture->releasePixelsOnUpload = true;  // only ever shown: the device keeps the pixels
  texture->Apply();
  return texture;
}

}  // namespace sprint
