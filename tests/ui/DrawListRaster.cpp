/*
 * Converts a float image to 8-bit RGB and saves it through stb, compiled privately into this
 * source.
 */
#include "ui/DrawListRaster.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace sprint::test {

bool WritePng(const RasterImage& img, const std::string& path) {
  std::vector<uint8_t> bytes(img.rgb.size());
  // Adding 0.5 rounds to nearest: 0.5 becomes 128.
  for (size_t i = 0; i < bytes.size(); ++i)
    bytes[i] = static_cast<uint8_t>(std::clamp(img.rgb[i], 0.f, 1.f) * 255.f + 0.5f);
  return stbi_write_png(path.c_str(), img.width, img.height, 3, bytes.data(), img.width * 3) != 0;
}

}  // namespace sprint::test
