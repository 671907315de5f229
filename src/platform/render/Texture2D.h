#pragma once
// A texture kept as CPU pixels (RGBA, 8 bits a channel). Apply() marks the pixels changed, so the
// render device uploads them again before the next draw that uses the texture.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Color.h"

namespace sprint {

class Texture2D {
 public:
  enum class Filter { Linear, Nearest };

  Texture2D(int width, int height);
  int width() const { return width_; }
  int height() const { return height_; }
  uint64_t id() const { return id_; }
  // Increases on every Apply(); the device re-uploads when it differs from what it holds.
  uint64_t version() const { return version_; }
  Filter filter = Filter::Linear;

  void SetPixel(int x, int y, Color c);
  Color GetPixel(int x, int y) const;
  void Fill(Color c);
  uint8_t* data() { return pixels_.data(); }
  const uint8_t* data() const { return pixels_.data(); }
  void Resize(int width, int height);
  void Apply() { ++version_; }

 private:
  int width_, height_;
  uint64_t id_;
  uint64_t version_ = 1;
  std::vector<uint8_t> pixels_;
};

using TexturePtr = std::shared_ptr<Texture2D>;

}  // namespace sprint
