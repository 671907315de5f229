#include "content/menu/SkinIcons.h"

#include <algorithm>
#include <cmath>
#include <functional>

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
