/*
 * Turns rectangles in a graphic's local units into vertices, indices and draw commands.
 * AddNineSlice cuts a rectangle into nine and passes each piece to AddQuad, which lets UseCommand
 * extend or open a command before it writes any geometry. Mapping, clip and alpha apply to what is
 * added after they are set. The disc textures at the end supply the rounded corners and soft
 * shadows.
 */
#include "platform/ui/UiMesh.h"
#include "platform/scene/SharedAssets.h"

#include <algorithm>
#include <cmath>

namespace sprint {

namespace {
// Adding 0.5 rounds to the nearest step, as the cast alone would cut down: 0.5 gives 128 and 1
// gives 255.
uint8_t Byte(float v) {
  return static_cast<uint8_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f);
}
struct Rgba8 {
  uint8_t r, g, b, a;
  explicit Rgba8(Color c) : r(Byte(c.r)), g(Byte(c.g)), b(Byte(c.b)), a(Byte(c.a)) {}
};
UiVertex Vertex(Vector2 p, float u, float v, Rgba8 c) {
  return {p.x, p.y, u, v, c.r, c.g, c.b, c.a};
}
}  // namespace

void UiMesh::UseCommand(const TexturePtr& texture, bool coverage) {
  std::array<float, 4> clipRect{0, 0, 0, 0};
  if (clip_.enabled)
    clipRect = {clip_.rect.x, screenHeight_ - (clip_.rect.y + clip_.rect.height), clip_.rect.width,
                clip_.rect.height};
  // Only the last command may be extended, because joining an earlier one would change the drawing
  // order.
  if (!list_.commands.empty()) {
    UiDrawCommand& last = list_.commands.back();
    if (last.texture == texture && last.alphaIsCoverage == coverage && last.clip == clip_.enabled &&
        (!clip_.enabled || last.clipRect == clipRect))
      return;
  }
  UiDrawCommand cmd;
  cmd.texture = texture;
  cmd.alphaIsCoverage = coverage;
  cmd.clip = clip_.enabled;
  cmd.clipRect = clipRect;
  // Points at the current end of the indices, so this must run before the quad's own are appended.
  cmd.firstIndex = static_cast<uint32_t>(list_.indices.size());
  list_.commands.push_back(cmd);
}

void UiMesh::AddQuad(const UiRect& r, const UiRect& uv, Color top, Color bottom,
                     const TexturePtr& texture, bool coverage) {
  top.a *= alpha_;
  bottom.a *= alpha_;
  // Returning before UseCommand leaves no empty command behind. Nine-slices rely on this when
  // their middle row or column has no size.
  if (r.width == 0 || r.height == 0 || (top.a <= 0 && bottom.a <= 0)) return;
  UseCommand(texture, coverage);
  auto base = static_cast<uint32_t>(list_.vertices.size());
  float u0 = uv.x, u1 = uv.x + uv.width, v0 = uv.y, v1 = uv.y + uv.height;
  Rgba8 t(top), b = bottom == top ? t : Rgba8(bottom);
  // Corners go top-left, top-right, bottom-right, bottom-left. Offset by base, a second quad's
  // triangles are 4 5 6 and 4 6 7.
  list_.vertices.push_back(Vertex(mapping_.Map(r.x, r.y + r.height), u0, v0, t));
  list_.vertices.push_back(Vertex(mapping_.Map(r.x + r.width, r.y + r.height), u1, v0, t));
  list_.vertices.push_back(Vertex(mapping_.Map(r.x + r.width, r.y), u1, v1, b));
  list_.vertices.push_back(Vertex(mapping_.Map(r.x, r.y), u0, v1, b));
  for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) list_.indices.push_back(base + i);
  list_.commands.back().indexCount += 6;
}

void UiMesh::AddNineSlice(const UiRect& r, float corner, Color top, Color bottom,
                          const TexturePtr& texture) {
  // Keeps opposite corners from overlapping: a 100 x 40 rectangle asked for a corner of 40 gets
  // 20.
  corner = std::clamp(corner, 0.f, std::min(std::abs(r.width), std::abs(r.height)) * 0.5f);
  float xs[4] = {r.x, r.x + corner, r.x + r.width - corner, r.x + r.width};
  float ys[4] = {r.y, r.y + corner, r.y + r.height - corner, r.y + r.height};
  // The repeated 0.5 stretches the texture's centre line across the middle pieces.
  float us[4] = {0, 0.5f, 0.5f, 1};
  float vs[4] = {1, 0.5f, 0.5f, 0};  // v down: the bottom row of quads takes the texture's bottom
  // The gradient spans the whole rectangle, so neighbouring rows meet in the same colour; a height
  // of zero must not reach the division.
  auto colourAt = [&](float y) {
    return r.height != 0 ? Color::Lerp(bottom, top, (y - r.y) / r.height) : top;
  };
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      UiRect q{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
      UiRect uv{us[col], vs[row + 1], us[col + 1] - us[col], vs[row] - vs[row + 1]};
      AddQuad(q, uv, colourAt(ys[row + 1]), colourAt(ys[row]), texture);
    }
}

namespace UiShapes {

namespace {
// A disc of the given radius centred in a square texture; alpha(d) gives the coverage at
// distance d from the centre.
template <class Alpha>
TexturePtr MakeDisc(int size, Alpha alpha) {
  auto tex = std::make_shared<Texture2D>(size, size);
  float c = size * 0.5f;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // Distances are measured from pixel centres, hence the added 0.5.
      float d = std::hypot(x + 0.5f - c, y + 0.5f - c);
      tex->data()[(static_cast<size_t>(y) * size + x) * 4 + 3] = Byte(alpha(d));
    }
  tex->Apply();
  return tex;
}
}  // namespace

TexturePtr RoundedRect() {
  // Coverage falls from 1 at distance 63.5 to 0 at 64.5, a smooth edge one pixel wide; Byte clamps
  // the larger values inside.
  return SharedAsset<Texture2D>(
      "UiRoundedRect", [] { return MakeDisc(128, [](float d) { return 64.f - d + 0.5f; }); });
}

TexturePtr SoftShadow() {
  return SharedAsset<Texture2D>("UiSoftShadow", [] {
    return MakeDisc(128, [](float d) {
      float t = std::clamp((64.f - d) / 64.f, 0.f, 1.f);
      // Eases in and out, so the shadow has no visible rim: halfway out it is 0.5, a quarter of
      // the way about 0.84.
      return t * t * (3 - 2 * t);
    });
  });
}

}  // namespace UiShapes

}  // namespace sprint
