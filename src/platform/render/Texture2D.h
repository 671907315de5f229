#pragma once
// A texture kept as CPU pixels, 8 bits a channel: RGBA, or alpha alone (a glyph atlas: a quarter
// of the memory, here and on the device), which reads as white with that alpha. Apply() marks the
// pixels changed, so the render device uploads them again before the next draw that uses it. A
// finished picture that nothing reads once it is drawn can leave the only copy of its pixels to
// the device that draws it (releasePixelsOnUpload), which hands them back before it drops its own.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/math/Color.h"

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
  // Set before the first draw, for a picture whose pixels nothing reads once it is drawn: the
  // device keeps the only copy. Reading it then gives clear pixels; writing starts a new picture.
  bool releasePixelsOnUpload = false;
  bool pixelsReleased() const { return pixelsReleased_; }
  // For the device that holds the pixels: they go (it has them), or come back (it has filled
  // data() in again).
  void ReleasePixels();
  void PixelsRestored() { pixelsReleased_ = false; }
  // Expires when the texture is destroyed (a device holding its pixels checks it).
  std::weak_ptr<const void> lifetime() const { return lifetime_; }
  // Room for the pixels again, for a device handing them back.
  uint8_t* RestoreStorage();

  // Alpha8 keeps only c.a.
  void SetPixel(int x, int y, Color c);
  Color GetPixel(int x, int y) const;
  void Fill(Color c);
  uint8_t* data();  // a released picture starts again from white
  const uint8_t* data() const { return pixels_.data(); }
  void Resize(int width, int height);
  void Apply() { ++version_; }

 private:
  int width_, height_;
  Format format_;
  uint64_t id_;
  uint64_t version_ = 1;
  std::vector<uint8_t> pixels_;
  bool pixelsReleased_ = false;
  std::shared_ptr<const char> lifetime_ = std::make_shared<const char>('t');
};

using TexturePtr = std::shared_ptr<Texture2D>;

}  // namespace sprint
