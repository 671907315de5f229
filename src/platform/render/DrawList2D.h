#pragma once
// Flat 2D geometry that the UI toolkit hands to the renderer each frame: textured, coloured
// triangles in canvas units, drawn in order after the 3D scene. A screen-space list is in pixels
// of the window (origin top-left, y down); a world-space list is in canvas units placed in the 3D
// world by worldMatrix (column-major, canvas x right, y up) and is depth-tested against the scene.
#include <array>
#include <cstdint>
#include <vector>

#include "platform/render/Texture2D.h"
#include "platform/scene/EngineSystem.h"

namespace sprint {

struct UiVertex {
  float x, y;  // canvas units
  float u, v;  // texture coordinates (0..1, v down)
  uint8_t r, g, b, a;
};

struct UiDrawCommand {
  TexturePtr texture;  // null: a plain white texture (solid colour)
  uint32_t firstIndex = 0;
  uint32_t indexCount = 0;
  bool clip = false;  // scissor to clipRect (screen pixels: x, y, width, height)
  std::array<float, 4> clipRect{0, 0, 0, 0};
  bool alphaIsCoverage = false;  // the texture's alpha channel is a glyph mask (text)
};

struct DrawList2D {
  bool worldSpace = false;
  std::array<float, 16> worldMatrix{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  int sortOrder = 0;  // screen-space lists draw in increasing order
  std::vector<UiVertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<UiDrawCommand> commands;

  void Clear() {
    vertices.clear();
    indices.clear();
    commands.clear();
  }
};

// Where UI systems put this frame's lists (before the render step) and where the renderer reads
// them. Held by the engine as a system so neither side has to know the other.
class DrawList2DQueue : public EngineSystem {
 public:
  void Submit(const DrawList2D* list) { lists_.push_back(list); }
  const std::vector<const DrawList2D*>& lists() const { return lists_; }
  void Clear() { lists_.clear(); }
  void OnFrameEnd() override { lists_.clear(); }

 private:
  std::vector<const DrawList2D*> lists_;
};

}  // namespace sprint
