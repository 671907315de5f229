#include "platform/sdl/GlFrameTargets.h"

#include <algorithm>
#include <cmath>

#include "platform/sdl/GlSampling.h"

namespace sprint {

// GL ignores the name 0 in these calls, so targets that were never made need no check.
GlFrameTargets::~GlFrameTargets() {
  glDeleteFramebuffers(1, &sceneFbo_);
  glDeleteFramebuffers(1, &resolveFbo_);
  glDeleteFramebuffers(1, &scaledFbo_);
  glDeleteTextures(1, &scaledColor_);
  glDeleteRenderbuffers(1, &scaledDepth_);
  glDeleteFramebuffers(1, &shadowFbo_);
  glDeleteRenderbuffers(1, &sceneColor_);
  glDeleteRenderbuffers(1, &sceneDepth_);
  glDeleteRenderbuffers(1, &resolveColor_);
  glDeleteTextures(1, &shadowMap_);
}

// The view size is the frame size times the scale, rounded, and at least 1 on each side. A 540 x
// 960 frame at 0.75 without multisampling gets a 405 x 720 view; with 4 samples the scale is taken
// as 1 and the view stays 540 x 960.
void GlFrameTargets::EnsureTargets(int width, int height, float renderScale, int samples,
                                   bool intoWindow) {
  // Multisampling already smooths every edge at full size: scaling is for targets without it.
  float scale = samples == 0 ? std::clamp(renderScale, 0.25f, 1.f) : 1.f;
  int viewWidth = std::max(1, static_cast<int>(std::lround(static_cast<float>(width) * scale)));
  int viewHeight = std::max(1, static_cast<int>(std::lround(static_cast<float>(height) * scale)));
  // A scale just under 1 can round back to the whole frame: 0.9995 of 540 x 960 gives 540 x 960,
  // which then takes the full-size path instead of a second target of equal size.
  if (viewWidth >= width && viewHeight >= height) viewWidth = width, viewHeight = height;
  const bool fullSize = viewWidth == width && viewHeight == height;
  targetWidth_ = width;
  targetHeight_ = height;
  // A scaled scene put together in the window needs no full-size target: at 540 x 960 that is
  // 4 MiB of colour and depth never drawn into.
  if (fullSize || !intoWindow) EnsureFullSizeTargets(width, height, samples);
  // viewTarget_ is 0 before the first call and after the full-size targets were remade, so in both
  // cases the choice below is made again even if the view size is the same.
  if (viewWidth == viewWidth_ && viewHeight == viewHeight_ && viewTarget_) return;
  viewWidth_ = viewWidth;
  viewHeight_ = viewHeight;
  // A full-size view implies that EnsureFullSizeTargets ran above, so sceneTarget_ is set by now.
  if (fullSize) {
    viewTarget_ = sceneTarget_;
    return;
  }
  if (!scaledFbo_) {
    glGenFramebuffers(1, &scaledFbo_);
    glGenTextures(1, &scaledColor_);
    glGenRenderbuffers(1, &scaledDepth_);
  }
  // A texture: it is filtered up by drawing it, since a software rasteriser's first scaled blit
  // costs it tens of milliseconds.
  glBindTexture(GL_TEXTURE_2D, scaledColor_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, viewWidth, viewHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               nullptr);
  SetSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
  glBindRenderbuffer(GL_RENDERBUFFER, scaledDepth_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, viewWidth, viewHeight);
  glBindFramebuffer(GL_FRAMEBUFFER, scaledFbo_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, scaledColor_, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                            scaledDepth_);
  viewTarget_ = scaledFbo_;
}

// Makes the resolve target in either case, and a multisampled scene target in front of it when
// samples is above 0. The names are generated once; a later size change only gives the same
// renderbuffers new storage.
void GlFrameTargets::EnsureFullSizeTargets(int width, int height, int samples) {
  if (width == fullWidth_ && height == fullHeight_) return;
  fullWidth_ = width;
  fullHeight_ = height;
  viewTarget_ = 0;  // a full-size view draws into the target made here
  if (!sceneFbo_) {
    glGenFramebuffers(1, &sceneFbo_);
    glGenFramebuffers(1, &resolveFbo_);
    glGenRenderbuffers(1, &sceneColor_);
    glGenRenderbuffers(1, &sceneDepth_);
    glGenRenderbuffers(1, &resolveColor_);
  }
  glBindRenderbuffer(GL_RENDERBUFFER, resolveColor_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
  glBindFramebuffer(GL_FRAMEBUFFER, resolveFbo_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, resolveColor_);
  glBindRenderbuffer(GL_RENDERBUFFER, sceneDepth_);
  // Depth takes the same sample count as the colour it is attached beside, as a framebuffer with
  // mixed counts is incomplete. A count of 0 gives plain single-sample storage.
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, width, height);
  if (samples == 0) {  // no multisampling: draw straight into the resolved target
    // resolveFbo_ is still bound from above, so the depth buffer joins its colour there.
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                              sceneDepth_);
    sceneTarget_ = resolveFbo_;
    return;
  }
  glBindRenderbuffer(GL_RENDERBUFFER, sceneColor_);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
  glBindFramebuffer(GL_FRAMEBUFFER, sceneFbo_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, sceneColor_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                            sceneDepth_);
  sceneTarget_ = sceneFbo_;
}

void GlFrameTargets::EnsureShadowMap(int size) {
  if (size == shadowSize_ && shadowMap_) return;
  shadowSize_ = size;
  if (!shadowMap_) {
    glGenTextures(1, &shadowMap_);
    glGenFramebuffers(1, &shadowFbo_);
  }
  glBindTexture(GL_TEXTURE_2D, shadowMap_);
#ifdef __EMSCRIPTEN__
  // WebGL 2 has no border colour: the edge texels, which the sun's frustum leaves empty, say lit.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT,
               GL_UNSIGNED_INT, nullptr);
  SetSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
#else
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_FLOAT,
               nullptr);
  SetSampling(GL_LINEAR, GL_CLAMP_TO_BORDER);
  const float border[4] = {1, 1, 1, 1};  // outside the map is lit
  glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, border);
#endif
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowMap_, 0);
  const GLenum none = GL_NONE;
  glDrawBuffers(1, &none);
  glReadBuffer(GL_NONE);
}

}  // namespace sprint
