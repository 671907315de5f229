#include "content/menu/SkinIcons.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/Vector3.h"

namespace sprint {

namespace {

// Painting with signed distances (negative inside), one pixel of soft edge.
using Shape = std::function<float(float x, float y)>;

Shape Circle(float cx, float cy, float r) {
  return [=](float x, float y) { return std::hypot(x - cx, y - cy) - r; };
}

Shape RoundedBox(float cx, float cy, float hw, float hh, float r) {
  return [=](float x, float y) {
    float dx = std::abs(x - cx) - hw + r, dy = std::abs(y - cy) - hh + r;
    float outside = std::hypot(std::max(dx, 0.f), std::max(dy, 0.f));
    return outside + std::min(std::max(dx, dy), 0.f) - r;
  };
}

// Triangle with its corners in any order (the exact distance to its edges).
Shape Triangle(Vector2 p0, Vector2 p1, Vector2 p2) {
  return [=](float x, float y) {
    Vector2 p{x, y};
    auto dot = [](Vector2 u, Vector2 v) { return u.x * v.x + u.y * v.y; };
    auto cross = [](Vector2 u, Vector2 v) { return u.x * v.y - u.y * v.x; };
    const Vector2 corners[] = {p0, p1, p2};
    float orientation = cross(p1 - p0, p2 - p0) < 0 ? -1.f : 1.f;
    float distance = 1e9f, inside = 1;
    for (int i = 0; i < 3; ++i) {
      Vector2 a = corners[i], b = corners[(i + 1) % 3], edge = b - a, to = p - a;
      float t = std::clamp(dot(to, edge) / dot(edge, edge), 0.f, 1.f);
      Vector2 off = to - edge * t;
      distance = std::min(distance, std::sqrt(dot(off, off)));
      if (cross(edge, to) * orientation < 0) inside = -1;
    }
    return inside > 0 ? -distance : distance;
  };
}

// The part of a shape above a height (a dome cut from a circle).
Shape Above(Shape shape, float height) {
  return [=](float x, float y) { return std::max(shape(x, y), height - y); };
}

Shape Both(Shape a, Shape b) {
  return [=](float x, float y) { return std::max(a(x, y), b(x, y)); };
}

// The head of every icon: a circle at (0.5, 0.56) of radius 0.22.
Shape HeadCap(float lowest, float grow = 0.01f) {
  return Above(Circle(0.5f, 0.56f, 0.22f + grow), lowest);
}

void Paint(Texture2D& texture, const Shape& shape, Color colour) {
  float s = static_cast<float>(texture.width());
  for (int y = 0; y < texture.height(); ++y)
    for (int x = 0; x < texture.width(); ++x) {
      // Shapes use 0..1 with y up; texture rows run top down.
      float u = (static_cast<float>(x) + 0.5f) / s, v = 1 - (static_cast<float>(y) + 0.5f) / s;
      float coverage = std::clamp(0.5f - shape(u, v) * s, 0.f, 1.f) * colour.a;
      if (coverage <= 0) continue;
      Color under = texture.GetPixel(x, y);
      float a = coverage + under.a * (1 - coverage);
      auto mix = [&](float top, float bottom) {
        return a > 0 ? (top * coverage + bottom * under.a * (1 - coverage)) / a : 0.f;
      };
      texture.SetPixel(
          x, y, Color(mix(colour.r, under.r), mix(colour.g, under.g), mix(colour.b, under.b), a));
    }
}

void PaintMoreAccessories(Texture2D& t, const RacerSkin& skin) {
  Color c = skin.accessoryColor, trim = skin.accessoryTrim;
  const Color dark = Color::Hex(0x263238);
  switch (skin.accessory) {
    case Accessory::PirateHat:
      Paint(t, RoundedBox(0.5f, 0.86f, 0.16f, 0.08f, 0.07f), c);
      Paint(t, RoundedBox(0.5f, 0.79f, 0.27f, 0.045f, 0.045f), c);
      Paint(t, RoundedBox(0.5f, 0.775f, 0.26f, 0.01f, 0.01f), trim);
      Paint(t, Circle(0.5f, 0.86f, 0.032f), Color::white());
      Paint(t, RoundedBox(0.5f, 0.66f, 0.2f, 0.008f, 0.008f), c);
      Paint(t, Circle(0.58f, 0.575f, 0.05f), c);  // eye patch
      break;
    case Accessory::ChefHat:
      for (float grow : {0.012f, 0.f}) {
        Color puff = grow > 0 ? trim : c;
        Paint(t, Circle(0.37f, 0.87f, 0.08f + grow), puff);
        Paint(t, Circle(0.63f, 0.87f, 0.08f + grow), puff);
        Paint(t, Circle(0.5f, 0.9f, 0.095f + grow), puff);
      }
      Paint(t, RoundedBox(0.5f, 0.79f, 0.17f, 0.045f, 0.015f), trim);
      break;
    case Accessory::CowboyHat:
      Paint(t, RoundedBox(0.5f, 0.85f, 0.14f, 0.08f, 0.05f), c);
      Paint(t, RoundedBox(0.5f, 0.76f, 0.31f, 0.025f, 0.025f), c);
      Paint(t, Circle(0.2f, 0.79f, 0.035f), c);
      Paint(t, Circle(0.8f, 0.79f, 0.035f), c);
      Paint(t, RoundedBox(0.5f, 0.79f, 0.14f, 0.016f, 0.f), trim);
      break;
    case Accessory::Headphones:
      Paint(
          t,
          Above([](float x,
                   float y) { return std::abs(std::hypot(x - 0.5f, y - 0.56f) - 0.25f) - 0.025f; },
                0.56f),
          c);
      for (float x : {0.27f, 0.73f}) {
        Paint(t, RoundedBox(x, 0.56f, 0.055f, 0.085f, 0.045f), c);
        Paint(t, RoundedBox(x, 0.56f, 0.025f, 0.06f, 0.02f), trim);
      }
      break;
    case Accessory::WizardHat:
      Paint(t, Triangle({0.33f, 0.78f}, {0.67f, 0.78f}, {0.58f, 1.02f}), c);
      Paint(t, RoundedBox(0.5f, 0.77f, 0.28f, 0.025f, 0.025f), c);
      Paint(t, RoundedBox(0.5f, 0.8f, 0.165f, 0.016f, 0.f), trim);
      Paint(t, Circle(0.47f, 0.87f, 0.022f), trim);
      Paint(t, Circle(0.57f, 0.94f, 0.016f), trim);
      break;
    case Accessory::KnightHelmet:
      Paint(t, HeadCap(0.63f, 0.02f), c);
      Paint(t, RoundedBox(0.29f, 0.52f, 0.035f, 0.11f, 0.025f), c);
      Paint(t, RoundedBox(0.71f, 0.52f, 0.035f, 0.11f, 0.025f), c);
      Paint(t, RoundedBox(0.5f, 0.6f, 0.016f, 0.06f, 0.01f), c);
      Paint(t, Circle(0.5f, 0.85f, 0.055f), trim);
      Paint(t, Circle(0.6f, 0.86f, 0.05f), trim);
      Paint(t, Circle(0.69f, 0.83f, 0.045f), trim);
      break;
    case Accessory::PropellerCap:
      Paint(t, HeadCap(0.7f), c);
      Paint(t, Both(HeadCap(0.7f), RoundedBox(0.5f, 0.75f, 0.05f, 0.1f, 0.f)), trim);
      Paint(t, RoundedBox(0.5f, 0.84f, 0.011f, 0.04f, 0.005f), Color::Hex(0x6c757d));
      Paint(t, RoundedBox(0.37f, 0.885f, 0.12f, 0.022f, 0.022f), trim);
      Paint(t, RoundedBox(0.63f, 0.885f, 0.12f, 0.022f, 0.022f), trim);
      Paint(t, Circle(0.5f, 0.885f, 0.025f), c);
      break;
    case Accessory::Sunglasses:
      Paint(t, HeadCap(0.69f), trim);
      Paint(t, Circle(0.43f, 0.76f, 0.065f), trim);
      for (float x : {0.42f, 0.58f}) {
        Paint(t, RoundedBox(x, 0.575f, 0.068f, 0.038f, 0.022f), c);
        Paint(t, RoundedBox(x - 0.025f, 0.588f, 0.02f, 0.007f, 0.006f), Color(1, 1, 1, 0.6f));
      }
      Paint(t, RoundedBox(0.5f, 0.588f, 0.03f, 0.008f, 0.005f), c);
      break;
    case Accessory::BearEars:
      for (float x : {0.31f, 0.69f}) {
        Paint(t, Circle(x, 0.755f, 0.078f), c);
        Paint(t, Circle(x, 0.755f, 0.042f), trim);
      }
      Paint(t, RoundedBox(0.5f, 0.485f, 0.075f, 0.05f, 0.05f), trim);
      Paint(t, RoundedBox(0.5f, 0.51f, 0.025f, 0.016f, 0.016f), dark);
      break;
    case Accessory::UnicornHorn:
      Paint(t, Circle(0.72f, 0.71f, 0.065f), trim);
      Paint(t, Circle(0.77f, 0.61f, 0.06f), Color::Hex(0xb388eb));
      Paint(t, Circle(0.78f, 0.51f, 0.055f), Color::Hex(0x8ecae6));
      Paint(t, Triangle({0.455f, 0.76f}, {0.545f, 0.76f}, {0.5f, 0.99f}), c);
      Paint(t, RoundedBox(0.5f, 0.81f, 0.036f, 0.008f, 0.f), trim);
      Paint(t, RoundedBox(0.5f, 0.87f, 0.024f, 0.008f, 0.f), trim);
      Paint(t, Circle(0.42f, 0.76f, 0.055f), trim);
      break;
    case Accessory::NinjaBand:
      Paint(t, RoundedBox(0.77f, 0.65f, 0.07f, 0.016f, 0.012f), c);
      Paint(t, RoundedBox(0.79f, 0.605f, 0.07f, 0.016f, 0.012f), c);
      Paint(t, Both(RoundedBox(0.5f, 0.68f, 0.3f, 0.036f, 0.f), Circle(0.5f, 0.56f, 0.228f)), c);
      Paint(t, RoundedBox(0.5f, 0.68f, 0.065f, 0.026f, 0.006f), trim);
      break;
    case Accessory::GraduationCap:
      Paint(t, HeadCap(0.72f), c);
      Paint(t, Triangle({0.2f, 0.82f}, {0.8f, 0.82f}, {0.5f, 0.9f}), c);
      Paint(t, Triangle({0.2f, 0.82f}, {0.8f, 0.82f}, {0.5f, 0.76f}), c);
      Paint(t, Circle(0.5f, 0.83f, 0.02f), trim);
      Paint(t, RoundedBox(0.75f, 0.75f, 0.009f, 0.07f, 0.004f), trim);
      Paint(t, Circle(0.75f, 0.67f, 0.022f), trim);
      break;
    default:
      break;
  }
}

void PaintAccessory(Texture2D& t, const RacerSkin& skin) {
  Color c = skin.accessoryColor, trim = skin.accessoryTrim;
  switch (skin.accessory) {
    case Accessory::Cap:
    case Accessory::Visor:
    case Accessory::Beanie:
      Paint(t, RoundedBox(0.5f, 0.76f, 0.21f, 0.07f, 0.06f), c);
      Paint(t, RoundedBox(0.6f, 0.70f, 0.2f, 0.025f, 0.02f), trim);
      break;
    case Accessory::TopHat:
      Paint(t, RoundedBox(0.5f, 0.86f, 0.13f, 0.11f, 0.02f), c);
      Paint(t, RoundedBox(0.5f, 0.76f, 0.22f, 0.025f, 0.02f), c);
      Paint(t, RoundedBox(0.5f, 0.79f, 0.13f, 0.02f, 0.0f), trim);
      break;
    case Accessory::Horns:
    case Accessory::VikingHelmet:
      Paint(t, Circle(0.32f, 0.83f, 0.06f), trim);
      Paint(t, Circle(0.68f, 0.83f, 0.06f), trim);
      Paint(t, RoundedBox(0.5f, 0.77f, 0.2f, 0.06f, 0.06f), c);
      break;
    case Accessory::CatEars:
    case Accessory::BunnyEars:
      Paint(t, RoundedBox(0.36f, 0.86f, 0.05f, 0.1f, 0.05f), c);
      Paint(t, RoundedBox(0.64f, 0.86f, 0.05f, 0.1f, 0.05f), c);
      Paint(t, RoundedBox(0.36f, 0.86f, 0.022f, 0.06f, 0.02f), trim);
      Paint(t, RoundedBox(0.64f, 0.86f, 0.022f, 0.06f, 0.02f), trim);
      break;
    case Accessory::Halo:
      Paint(t, RoundedBox(0.5f, 0.9f, 0.16f, 0.03f, 0.03f), c);
      break;
    case Accessory::Mohawk:
      Paint(t, RoundedBox(0.5f, 0.82f, 0.045f, 0.09f, 0.04f), c);
      break;
    case Accessory::Antenna:
      Paint(t, RoundedBox(0.5f, 0.85f, 0.012f, 0.08f, 0.01f), trim);
      Paint(t, Circle(0.5f, 0.93f, 0.04f), c);
      break;
    case Accessory::PartyHat:
      for (int i = 0; i < 5; ++i)
        Paint(t, RoundedBox(0.5f, 0.77f + 0.035f * i, 0.12f - 0.024f * i, 0.02f, 0.0f),
              i % 2 ? trim : c);
      break;
    case Accessory::Bow:
      Paint(t, Circle(0.62f, 0.8f, 0.05f), c);
      Paint(t, Circle(0.74f, 0.8f, 0.05f), c);
      Paint(t, Circle(0.68f, 0.8f, 0.025f), trim);
      break;
    case Accessory::Backpack:
      Paint(t, RoundedBox(0.5f, 0.2f, 0.2f, 0.03f, 0.02f), c);
      break;
    default:
      PaintMoreAccessories(t, skin);
      break;
  }
}

}  // namespace

TexturePtr PaintSkinIcon(const RacerSkin& skin, int size) {
  auto texture = std::make_shared<Texture2D>(size, size);
  texture->Fill(Color(skin.shirt.r, skin.shirt.g, skin.shirt.b, 0));
  // Shoulders and shirt, head, eyes, then the accessory on top.
  Paint(*texture, RoundedBox(0.5f, 0.13f, 0.32f, 0.2f, 0.14f), skin.shirt);
  Paint(*texture, RoundedBox(0.5f, 0.02f, 0.32f, 0.06f, 0.02f), skin.trousers);
  Paint(*texture, Circle(0.5f, 0.56f, 0.22f), skin.skinTone);
  Color eye = Color::Hex(0x263238);
  Paint(*texture, Circle(0.42f, 0.57f, 0.03f), eye);
  Paint(*texture, Circle(0.58f, 0.57f, 0.03f), eye);
  Paint(*texture, RoundedBox(0.5f, 0.47f, 0.05f, 0.012f, 0.012f), Color(eye.r, eye.g, eye.b, 0.6f));
  PaintAccessory(*texture, skin);
  texture->Apply();
  return texture;
}

}  // namespace sprint
