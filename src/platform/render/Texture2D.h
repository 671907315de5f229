#pragma once
// A texture kept as CPU pixels, 8 bits a channel: RGBA, or alpha alone (a glyph atlas: a quarter
// of the memory, here and on the device), which reads as white with that alpha. Apply() marks the
// pixels changed, so the render device uploads them again before the next draw that uses it.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Color.h"

namespace sprint {

class Texture2D {
 public:
  enum class Filter { Linear, Nearest };
  enum class Format { Rgba8, Alpha8 };

  Texture2D(int width, int height, Format format = Format::Rgba8);
  int width() const { return width_; }
  int height() const { return height_; }
  Format format() const { return format_; }
  int bytesPerPixel() const { return format_ == Format::Alpha8 ? 1 : 4; }
  uint64_t id() const { return id_; }
  // Increases on every Apply(); the device re-uploads when it differs from what it holds.
  uint64_t version() const { return version_; }
  Filter filter = Filter::Linear;

  // Alpha8 keeps only c.a.
  void SetPixel(int x, int y, Color c);
  Color GetPixel(int x, int y) const;
  void Fill(Color c);
  uint8_t* data() { return pixels_.data(); }
  const uint8_t* data() const { return pixels_.data(); }
  void Resize(int width, int height);
  void Apply() { ++version_; }

 private:
  int width_, height_;
  Format format_;
  uint64_t id_;
  uint64_t version_ = 1;
  std::vector<uint8_t> pixels_;
};

using TexturePtr = std::shared_ptr<Texture2D>;

}  // namespace sprint
