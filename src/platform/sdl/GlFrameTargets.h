#pragma once
// The framebuffers a frame is drawn into: the full-size scene target (multisampled, then
// resolved; or the resolved one alone), a smaller one for a scene drawn at a lower resolution,
// and the sun's shadow map. Each is made when first needed and remade when its size changes.
// Needs a current GL context, also when destroyed.
#include "platform/sdl/GlApi.h"

namespace sprint {

class GlFrameTargets {
 public:
  GlFrameTargets() = default;
  GlFrameTargets(const GlFrameTargets&) = delete;
  GlFrameTargets& operator=(const GlFrameTargets&) = delete;
  ~GlFrameTargets();

  // samples: the scene target's multisampling (0: none); intoWindow: the frame is put together
  // in the window's back buffer.
  void EnsureTargets(int width, int height, float renderScale, int samples, bool intoWindow);
  void EnsureShadowMap(int size);

  GLuint sceneTarget() const { return sceneTarget_; }
  GLuint viewTarget() const { return viewTarget_; }
  GLuint resolveFbo() const { return resolveFbo_; }
  GLuint scaledFbo() const { return scaledFbo_; }
  GLuint scaledColor() const { return scaledColor_; }
  GLuint shadowFbo() const { return shadowFbo_; }
  GLuint shadowMap() const { return shadowMap_; }
  int shadowSize() const { return shadowSize_; }
  int targetWidth() const { return targetWidth_; }
  int targetHeight() const { return targetHeight_; }
  int viewWidth() const { return viewWidth_; }
  int viewHeight() const { return viewHeight_; }

 private:
  void EnsureFullSizeTargets(int width, int height, int samples);

  GLuint sceneTarget_ = 0;  // the multisampled target, or the resolved one without multisampling
  GLuint viewTarget_ = 0;   // where the 3D views draw: the scene target, or the scaled one
  GLuint sceneFbo_ = 0, sceneColor_ = 0, sceneDepth_ = 0;
  GLuint resolveFbo_ = 0, resolveColor_ = 0;
  GLuint scaledFbo_ = 0, scaledColor_ = 0, scaledDepth_ = 0;  // colour: a texture, drawn from
  int targetWidth_ = 0, targetHeight_ = 0;                    // the frame's size
  int fullWidth_ = 0, fullHeight_ = 0;  // the full-size targets' (0: none yet)
  int viewWidth_ = 0, viewHeight_ = 0;  // the size the 3D views draw at
  GLuint shadowFbo_ = 0, shadowMap_ = 0;
  int shadowSize_ = 0;
};

}  // namespace sprint
