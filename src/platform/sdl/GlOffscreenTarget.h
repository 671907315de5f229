#pragma once
// A framebuffer of its own (colour and depth) for pictures drawn apart from the window, grown
// when a larger picture is asked for. Needs a current GL context, also when destroyed.
#include "platform/sdl/GlApi.h"

namespace sprint {

class Texture2D;

class GlOffscreenTarget {
 public:
  GlOffscreenTarget() = default;
  GlOffscreenTarget(const GlOffscreenTarget&) = delete;
  GlOffscreenTarget& operator=(const GlOffscreenTarget&) = delete;
  ~GlOffscreenTarget();

  // Binds a target of at least width x height and sets the viewport to that corner of it.
  void Bind(int width, int height);
  // Reads the picture last drawn (the texture's size times `factor` on each side) into the
  // texture's pixels, rows from the top, each pixel the mean of factor x factor drawn ones
  // weighted by their alpha, so that a cut-out's soft edge keeps its own colour.
  void ReadInto(Texture2D& target, int factor) const;
  // Lets the storage go (the next Bind makes it again).
  void Release();
  bool allocated() const { return fbo_ != 0; }

 private:
  GLuint fbo_ = 0, color_ = 0, depth_ = 0;
  int width_ = 0, height_ = 0;
};

}  // namespace sprint
