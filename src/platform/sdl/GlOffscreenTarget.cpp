/*
 * Draws pictures apart from the window and copies them back into a texture. Bind makes or grows
 * the storage and sets the viewport; after drawing, ReadInto fetches the same lower-left corner
 * and shrinks it by an integer factor. The size passed to Bind therefore has to match the
 * texture's size times that factor.
 */
#include "platform/sdl/GlOffscreenTarget.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/render/Texture2D.h"

namespace sprint {

GlOffscreenTarget::~GlOffscreenTarget() {
  Release();
}

// Zeroing the names and the size makes the next Bind generate and allocate afresh, and lets the
// destructor run after an earlier Release.
void GlOffscreenTarget::Release() {
  glDeleteFramebuffers(1, &fbo_);
  glDeleteRenderbuffers(1, &color_);
  glDeleteRenderbuffers(1, &depth_);
  fbo_ = color_ = depth_ = 0;
  width_ = height_ = 0;
}

void GlOffscreenTarget::Bind(int width, int height) {
  if (!fbo_) {
    glGenFramebuffers(1, &fbo_);
    glGenRenderbuffers(1, &color_);
    glGenRenderbuffers(1, &depth_);
  }
  // Each side only grows, so alternating sizes do not reallocate every time: 200 x 100 followed by
  // 100 x 300 ends at 200 x 300, which then serves both.
  if (width > width_ || height > height_) {
    width_ = std::max(width, width_);
    height_ = std::max(height, height_);
    glBindRenderbuffer(GL_RENDERBUFFER, color_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width_, height_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width_, height_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glViewport(0, 0, width, height);
}

// Expects a factor of at least 1 and an Rgba8 texture, since four bytes are written per pixel.
// Colours are summed times their alpha and divided by the summed alpha. With factor 2, one opaque
// red pixel and three clear black ones give red 255 and alpha 255 / 4, rounded to 64; a plain mean
// would darken the red to 64 as well.
void GlOffscreenTarget::ReadInto(Texture2D& target, int factor) const {
  const int width = target.width() * factor, height = target.height() * factor;
  std::vector<uint8_t> drawn(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
  // Rows are packed without padding, as the index arithmetic below assumes, whatever alignment was
  // set before.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, drawn.data());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  uint8_t* out = target.data();
  for (int y = 0; y < target.height(); ++y)
    for (int x = 0; x < target.width(); ++x) {
      float sum[4] = {0, 0, 0, 0}, plain[3] = {0, 0, 0};
      for (int dy = 0; dy < factor; ++dy)
        for (int dx = 0; dx < factor; ++dx) {
          // GL rows run from the bottom; the texture's from the top.
          size_t row = static_cast<size_t>(height - 1 - (y * factor + dy));
          const uint8_t* p =
              &drawn[(row * static_cast<size_t>(width) + static_cast<size_t>(x * factor + dx)) * 4];
          float alpha = p[3];
          for (int c = 0; c < 3; ++c) {
            sum[c] += p[c] * alpha;
            plain[c] += p[c];
          }
          sum[3] += alpha;
        }
      uint8_t* q = &out[(static_cast<size_t>(y) * static_cast<size_t>(target.width()) +
                         static_cast<size_t>(x)) *
                        4];
      // Where nothing was drawn the background's own colour stays, so filtering never
      // darkens the edge.
      const float samples = static_cast<float>(factor * factor);
      for (int c = 0; c < 3; ++c)
        q[c] = static_cast<uint8_t>(std::lround(sum[3] > 0 ? sum[c] / sum[3] : plain[c] / samples));
      q[3] = static_cast<uint8_t>(std::lround(sum[3] / samples));
    }
  // Raises the version, so the new pixels are uploaded before the texture is next drawn.
  target.Apply();
}

}  // namespace sprint
