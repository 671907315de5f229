/*
 * Keeps a picture's pixels in CPU memory, row after row, along with a version that tells a device
 * when to upload and a flag for pixels that were given up. SetPixel and Fill leave the version
 * alone, so Apply has to follow them, while Resize raises it by itself.
 */
#include "platform/render/Texture2D.h"

#include <algorithm>

namespace sprint {

static uint64_t NextTextureId() {
  static uint64_t next = 1;
  return next++;
}

Texture2D::Texture2D(int width, int height, Format format)
    : width_(std::max(1, width)),
      height_(std::max(1, height)),
      format_(format),
      id_(NextTextureId()),
      pixels_(static_cast<size_t>(width_) * height_ * bytesPerPixel(), 255) {}

// Adding 0.5 before the cast rounds to the nearest step: 0.5 becomes 127.5 + 0.5 = 128.
static uint8_t ToByte(float v) {
  return static_cast<uint8_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f);
}

// Swapping with an empty vector gives the memory back; clear() would keep the capacity.
void Texture2D::ReleasePixels() {
  std::vector<uint8_t>().swap(pixels_);
  pixelsReleased_ = true;
}

// The released flag stays set here: the device clears it through PixelsRestored once it has filled
// the pixels.
uint8_t* Texture2D::RestoreStorage() {
  pixels_.assign(static_cast<size_t>(width_) * height_ * bytesPerPixel(), 255);
  return pixels_.data();
}

uint8_t* Texture2D::data() {
  if (pixelsReleased_) {
    RestoreStorage();
    pixelsReleased_ = false;
  }
  return pixels_.data();
}

void Texture2D::SetPixel(int x, int y, Color c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  if (pixelsReleased_) data();
  const size_t at = static_cast<size_t>(y) * width_ + x;
  if (format_ == Format::Alpha8) {
    pixels_[at] = ToByte(c.a);
    return;
  }
  uint8_t* p = &pixels_[at * 4];
  p[0] = ToByte(c.r);
  p[1] = ToByte(c.g);
  p[2] = ToByte(c.b);
  p[3] = ToByte(c.a);
}

// Coordinates outside read the nearest edge pixel, whereas SetPixel drops them.
Color Texture2D::GetPixel(int x, int y) const {
  if (pixelsReleased_) return Color(0, 0, 0, 0);
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  const size_t at = static_cast<size_t>(y) * width_ + x;
  if (format_ == Format::Alpha8) return {1, 1, 1, pixels_[at] / 255.f};
  const uint8_t* p = &pixels_[at * 4];
  return {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f};
}

void Texture2D::Fill(Color c) {
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) SetPixel(x, y, c);
}

void Texture2D::Resize(int width, int height) {
  width_ = std::max(1, width);
  height_ = std::max(1, height);
  pixels_.assign(static_cast<size_t>(width_) * height_ * bytesPerPixel(), 255);
  pixelsReleased_ = false;
  ++version_;
}

}  // namespace sprint
