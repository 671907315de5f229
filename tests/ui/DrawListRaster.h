/*
 * Rasterise fills an image with the background and paints each overlay list into it, going from
 * lists to commands to triangles to pixels, with Sample supplying texture colours. Blending
 * happens in place, so paint order decides what ends on top. The result can be read through
 * RasterImage::At or saved with WritePng.
 */
#pragma once
// A small software rasteriser for overlay draw lists, so tests can look at the UI without a GPU:
// bilinear texture sampling, coverage textures for text, source-over blending and scissoring.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/render/DrawList2D.h"

namespace sprint::test {

struct RasterImage {
  int width = 0, height = 0;
  std::vector<float> rgb;  // 3 floats a pixel, 0-1
  // x and y must lie inside the image. Pixels are stored row by row: at width 10, pixel (2, 1)
  // starts at (10 + 2) * 3 = 36.
  Color At(int x, int y) const {
    size_t i = (static_cast<size_t>(y) * width + x) * 3;
    return {rgb[i], rgb[i + 1], rgb[i + 2], 1};
  }
};

inline Color Sample(const Texture2D& t, float u, float v) {
  // Texel centres lie at half positions: at width 4, u = 0.5 gives 1.5, an even mix of texels 1
  // and 2. At the edges this asks GetPixel for positions one outside the texture.
  float x = u * t.width() - 0.5f, y = v * t.height() - 0.5f;
  // Rounds down below zero too: -0.5 gives texel -1 and a fraction of 0.5, where a plain cast
  // would give 0 and -0.5.
  int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
  float fx = x - x0, fy = y - y0;
  Color a = t.GetPixel(x0, y0), b = t.GetPixel(x0 + 1, y0);
  Color c = t.GetPixel(x0, y0 + 1), d = t.GetPixel(x0 + 1, y0 + 1);
  return Color::Lerp(Color::Lerp(a, b, fx), Color::Lerp(c, d, fx), fy);
}

inline RasterImage Rasterise(const std::vector<const DrawList2D*>& lists, int width, int height,
                             Color background) {
  RasterImage img{width, height, {}};
  img.rgb.resize(static_cast<size_t>(width) * height * 3);
  for (size_t i = 0; i < img.rgb.size(); i += 3) {
    img.rgb[i] = background.r, img.rgb[i + 1] = background.g, img.rgb[i + 2] = background.b;
  }
  std::vector<const DrawList2D*> sorted = lists;
  // Stable, so lists with equal sortOrder are painted in the order given.
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](auto* a, auto* b) { return a->sortOrder < b->sortOrder; });
  for (const DrawList2D* list : sorted) {
    if (list->worldSpace) continue;
    for (const UiDrawCommand& cmd : list->commands) {
      int cx0 = 0, cy0 = 0, cx1 = width, cy1 = height;
      if (cmd.clip) {
        cx0 = std::max(0, static_cast<int>(cmd.clipRect[0]));
        cy0 = std::max(0, static_cast<int>(cmd.clipRect[1]));
        cx1 = std::min(width, static_cast<int>(cmd.clipRect[0] + cmd.clipRect[2]));
        cy1 = std::min(height, static_cast<int>(cmd.clipRect[1] + cmd.clipRect[3]));
      }
      for (uint32_t t = cmd.firstIndex; t + 2 < cmd.firstIndex + cmd.indexCount; t += 3) {
        const UiVertex& a = list->vertices[list->indices[t]];
        const UiVertex& b = list->vertices[list->indices[t + 1]];
        const UiVertex& c = list->vertices[list->indices[t + 2]];
        // Twice the signed area. Dividing by it makes the weights of inside points positive for
        // either winding; a triangle without area has no such weights and is skipped.
        float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        if (area == 0) continue;
        int x0 = std::max(cx0, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
        int x1 = std::min(cx1 - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))));
        int y0 = std::max(cy0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
        int y1 = std::min(cy1 - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))));
        for (int y = y0; y <= y1; ++y)
          for (int x = x0; x <= x1; ++x) {
            // Off-centre by a hair so a pixel on the shared edge of two triangles is drawn once.
            float px = x + 0.5013f, py = y + 0.5029f;
            float w0 = ((b.x - px) * (c.y - py) - (b.y - py) * (c.x - px)) / area;
            float w1 = ((c.x - px) * (a.y - py) - (c.y - py) * (a.x - px)) / area;
            float w2 = 1 - w0 - w1;
            if (w0 < 0 || w1 < 0 || w2 < 0) continue;
            float u = w0 * a.u + w1 * b.u + w2 * c.u, v = w0 * a.v + w1 * b.v + w2 * c.v;
            auto ch = [&](uint8_t p, uint8_t q, uint8_t r) {
              return (w0 * p + w1 * q + w2 * r) / 255.f;
            };
            Color col{ch(a.r, b.r, c.r), ch(a.g, b.g, c.g), ch(a.b, b.b, c.b), ch(a.a, b.a, c.a)};
            if (cmd.texture) {
              Color s = Sample(*cmd.texture, u, v);
              // Coverage textures scale only the alpha and keep the vertex colour; others multiply
              // every channel.
              col = cmd.alphaIsCoverage ? col.WithAlpha(col.a * s.a) : col * s;
            }
            size_t i = (static_cast<size_t>(y) * width + x) * 3;
            // Moves the old value towards the new by alpha: 0.2 under 1 at alpha 0.5 gives 0.6.
            img.rgb[i] += (col.r - img.rgb[i]) * col.a;
            img.rgb[i + 1] += (col.g - img.rgb[i + 1]) * col.a;
            img.rgb[i + 2] += (col.b - img.rgb[i + 2]) * col.a;
          }
      }
    }
  }
  return img;
}

// Writes the image as a PNG (to look at while working on the look).
bool WritePng(const RasterImage& img, const std::string& path);

}  // namespace sprint::test
