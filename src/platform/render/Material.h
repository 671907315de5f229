#pragma once
// Surface look shared by every renderer that holds it: changing a shared material's colour
// recolours all of them, as designers expect.
#include <atomic>
#include <cstdint>
#include <memory>

#include "platform/math/Color.h"
#include "platform/render/Texture2D.h"

namespace sprint {

class Material {
 public:
  Material() = default;
  explicit Material(Color c, bool isTransparent = false) : color(c), transparent(isTransparent) {}

  Color color = Color::white();
  TexturePtr texture;        // optional, multiplied with the colour
  bool transparent = false;  // alpha blended, drawn after the opaque scene, back to front
  bool unlit = false;        // colour as is: no light, no shadow (fog still applies)
  float rim = 0.25f;         // strength of the soft edge light that separates shapes from fog

  void SetColor(Color c) { color = c; }
  // Which of two materials draws first when their parts stand at the same depth: the order they
  // were made in, so a frame looks the same whatever addresses the allocator hands out.
  uint64_t drawOrder() const { return order_.value; }
  static std::shared_ptr<Material> Create(Color c, bool isTransparent = false) {
    return std::make_shared<Material>(c, isTransparent);
  }

 private:
  struct CreationNumber {  // a copy is a new material: it gets a number of its own
    CreationNumber() : value(next++) {}
    CreationNumber(const CreationNumber&) : CreationNumber() {}
    CreationNumber& operator=(const CreationNumber&) { return *this; }
    uint64_t value;
    static inline std::atomic<uint64_t> next{1};
  };
  CreationNumber order_;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace sprint
