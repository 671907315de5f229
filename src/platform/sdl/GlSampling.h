#pragma once
// Sampling state shared by the GL backend's textures and targets. Needs a current GL context.
#include "platform/sdl/GlApi.h"

namespace sprint {

// The bound 2D texture's filter and edge, both ways.
inline void SetSampling(GLint filter, GLint wrap) {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace sprint
