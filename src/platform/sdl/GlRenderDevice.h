#pragma once
// The OpenGL 3.3 core backend (through libepoxy): a sun shadow map with soft PCF, hemisphere
// ambient, spot lights, sky gradient, linear fog, blended effects and the UI lists, drawn into
// a multisampled target that is resolved into the window. Without multisampling the scene can be
// drawn at a lower resolution (RenderSettings::renderScale) into a target of its own, then
// scaled up into the full-size one, colour filtered and depth as it is, so that the UI drawn
// after it stays sharp and name tags still hide behind the scene. Needs a current GL context.
#include "platform/sdl/GlApi.h"

#include <string>
#include <vector>

#include "platform/render/RenderDevice.h"
#include "platform/sdl/GlFrameTargets.h"
#include "platform/sdl/GlLitPrograms.h"
#include "platform/sdl/GlOffscreenTarget.h"
#include "platform/sdl/GlProgram.h"
#include "platform/sdl/GlProgramCache.h"
#include "platform/sdl/GlResourceCache.h"
#include "platform/sdl/GlShaders.h"

namespace sprint {

class GlRenderDevice : public RenderDevice {
 public:
  // samples: multisampling of the scene target (clamped to what the driver offers; 0 or 1: off).
  explicit GlRenderDevice(int samples = 4);
  ~GlRenderDevice() override;
  // False (with the reason) when the UI's shader does not build on this driver. The others are
  // built when a frame first draws with them; one that does not build is reported once.
  bool Initialise(std::string& error);

  void Render(const RenderFrame& frame) override;
  bool ReadPixels(int& width, int& height, std::vector<uint8_t>& rgba) override;
  // Drawn at twice the texture's size and averaged down: smooth edges without multisampling.
  bool RenderToTexture(const RenderFrame& frame, Texture2D& target) override;
  std::string name() const override { return "opengl"; }
  void WaitIdle() override { glFinish(); }
  // A CPU rasteriser (Mesa llvmpipe): the desktop loop then skips multisampling to keep 60 fps.
  bool software() const { return software_; }
  int samples() const { return samples_; }

 private:
  using GpuMesh = GlResourceCache::GpuMesh;
  struct Stream {  // a vertex/index buffer refilled every use
    GLuint vao = 0, vbo = 0, ebo = 0;
  };

  GLuint Bind(const Texture2D* texture, int unit);
  void DrawShadowMap(const RenderFrame& frame);
  // Into the bound target; a cut-out keeps its background's alpha where nothing is drawn.
  void DrawView(const RenderFrame& frame, const ViewItem& view, bool first, bool cutOut = false);
  void DrawItems(const RenderFrame& frame, const ViewItem& view, const std::vector<uint32_t>& list);
  // Groups runs of items with the same mesh part and material into instanced draws, uploads
  // their per-instance data and calls draw(batch) for each run.
  struct Batch {
    const DrawItem* first;
    GLsizei count;
    size_t offset;  // bytes into the instance buffer
  };
  void BuildBatches(const RenderFrame& frame, const std::vector<uint32_t>& list);
  void BindInstances(GLuint vao, size_t offset);
  // The batch's instanced draw; on a software rasteriser in pieces of a few thousand triangles,
  // each flushed so that the rasteriser's threads start on them.
  void DrawBatch(const Batch& batch, GLuint vao);
  void DrawSky(const RenderFrame& frame, const ViewItem& view);
  void DrawEffects(const ViewItem& view);
  // The scene drawn smaller, filtered up into the bound full-size target.
  void DrawUpscaled(const RenderFrame& frame);
  bool BeginUi();
  void DrawWorldUi(const RenderFrame& frame);   // into the views' target, with their depth
  void DrawScreenUi(const RenderFrame& frame);  // into the bound full-size target
  // clipScale: target pixels per screen pixel, for the clip rectangles.
  void DrawUiList(const DrawList2D& list, const float* matrix, int targetHeight, float clipScale);
  // Whether the window (the current GL context's) has the frame's size.
  bool WindowMatches(int width, int height) const;
  // Lets go of what went unused for a while: the picture target and cached copies.
  void PurgeUnused();

  int requestedSamples_;
  int samples_ = 0;
  bool software_ = false;
  // The lit variant for a material in this frame, its shared uniforms set for the view.
  GlProgram* UseLit(const RenderFrame& frame, const ViewItem& view, const Material& material);
  void SetViewUniforms(GlProgram& lit, const RenderFrame& frame, const ViewItem& view);

  GlProgramCache programCache_;  // set up with the context, in Initialise
  GlLitPrograms lit_;
  std::vector<GlProgram*> litReady_;  // variants whose shared uniforms are set for this pass
  GlProgram* litInUse_ = nullptr;
  // Built when a frame first needs them (the UI's at start: it checks that shaders build here).
  GlProgram depth_{glsl::Stages(glsl::kDepth)};
  GlProgram sky_{glsl::Stages(glsl::kSky)};
  GlProgram effect_{glsl::Stages(glsl::kEffect)};
  GlProgram ui_{glsl::Stages(glsl::kUi)};
  // Uses the program, built now if it was not; false (reported once) when it does not build.
  bool Use(GlProgram& program);
  // A picture for a texture is being drawn (RenderToTexture).
  bool picturePass_ = false;
  GlResourceCache resources_;
  GLuint white_ = 0;
  GLuint emptyVao_ = 0;
  Stream effectStream_, uiStream_;
  GLuint instanceBuffer_ = 0;
  std::vector<float> instanceData_;
  std::vector<Batch> batches_;
  GlFrameTargets targets_;
  GlOffscreenTarget offscreen_;
  uint64_t offscreenUsed_ = 0;  // the frame of the last picture drawn into it
  uint64_t frameNumber_ = 0;
  GLsizei trianglesSinceFlush_ = 0;
  bool reportedError_ = false;
  bool drewIntoWindow_ = false;  // the last frame was put together in the window's back buffer
};

}  // namespace sprint
