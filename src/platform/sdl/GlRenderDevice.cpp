/*
 * Turns a RenderFrame into OpenGL calls and shows the result in the window, or draws it into a
 * texture. Render runs the passes in a fixed order: shadow map, views, world UI while the views'
 * depth is still at hand, then the copy or upscale to full size, and screen UI on top. Item lists
 * become instanced draws through BuildBatches, whose arrays and instance buffer are shared between
 * passes, so one list is drawn before the next is built. Passes also share GL state such as depth
 * mask, culling and blending, and rely on what earlier ones restore. Initialise has to succeed,
 * with the context current, before anything is drawn.
 */
#include "platform/sdl/GlRenderDevice.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <glm/gtc/type_ptr.hpp>

#include <SDL.h>

#include "platform/Log.h"
#include "platform/sdl/GlSampling.h"
#include "platform/sdl/GlShaders.h"

namespace sprint {

namespace {

// In floats, so 104 bytes for an instance. BuildBatches writes this layout and BindInstances reads
// it at floats 0, 16 and 25; a change has to reach all three places.
constexpr int kInstanceStride = 26;  // model 16, normal matrix 9, receives shadows 1
// Triangles between flushes on a software rasteriser: fewer keep its threads waiting for work,
// many more fill its queue of scenes (measured on Mesa llvmpipe at 540 x 960).
constexpr GLsizei kFlushTriangles = 3000;

// Whether two items can share one instanced draw. Mesh and material are compared by identity, so
// equal materials held in two objects do not merge. The sign of the determinant counts because
// DrawItems sets the winding once per batch: a model scaled by (-1, 1, 1) has determinant -1 and
// must not join unmirrored ones. receiveShadows is left out, as it travels with each instance.
bool SameBatch(const DrawItem& a, const DrawItem& b) {
  return a.mesh == b.mesh && a.material == b.material && a.part.firstIndex == b.part.firstIndex &&
         a.part.indexCount == b.part.indexCount &&
         (glm::determinant(glm::mat3(a.model)) < 0) == (glm::determinant(glm::mat3(b.model)) < 0);
}

// Window pixels, origin top-left, y down.
glm::mat4 ScreenPixels(const RenderFrame& frame) {
  // glm indexes columns first, so pixels[3] is the translation. At 540 x 960, x = 270 gives 270 *
  // 2 / 540 - 1 = 0, the middle, and y = 960 gives -2 + 1 = -1, the bottom edge.
  glm::mat4 pixels(1.f);
  pixels[0][0] = 2.f / static_cast<float>(frame.width);
  pixels[1][1] = -2.f / static_cast<float>(frame.height);
  pixels[3] = glm::vec4(-1, 1, 0, 1);
  return pixels;
}

void SetVec3(GLint location, glm::vec3 v) {
  glUniform3f(location, v.x, v.y, v.z);
}
// Alpha is dropped; a uniform that needs it is set with glUniform4f instead.
void SetColor3(GLint location, Color c) {
  glUniform3f(location, c.r, c.g, c.b);
}

}  // namespace

// The count is only stored here, as the driver's limit is asked for in Initialise.
GlRenderDevice::GlRenderDevice(int samples) : requestedSamples_(samples) {}

// Needs the context still current. Names that are 0, such as the effect stream's ebo or everything
// after an early return from Initialise, are ignored by the glDelete calls.
GlRenderDevice::~GlRenderDevice() {
  for (Stream* s : {&effectStream_, &uiStream_}) {
    glDeleteVertexArrays(1, &s->vao);
    glDeleteBuffers(1, &s->vbo);
    glDeleteBuffers(1, &s->ebo);
  }
  glDeleteTextures(1, &white_);
  glDeleteBuffers(1, &instanceBuffer_);
  glDeleteVertexArrays(1, &emptyVao_);
}

bool GlRenderDevice::Initialise(std::string& error) {
  // glGetString may return null, which must not reach the std::string constructor.
  auto glText = [](GLenum name) {
    const char* text = reinterpret_cast<const char*>(glGetString(name));
    return std::string(text ? text : "");
  };
  // Has to come before the first Ready or Use, since both are handed this cache. lit_ keeps its
  // address through SetCache, so it is assigned in place.
  programCache_ =
      GlProgramCache(GlProgramCache::DefaultFolder(),
                     glText(GL_VENDOR) + "|" + glText(GL_RENDERER) + "|" + glText(GL_VERSION));
  lit_.SetCache(&programCache_);
  // The others are built when a frame first draws with them: on a software rasteriser each
  // costs milliseconds, and the first frame needs only some.
  if (!ui_.Ready(error, &programCache_)) return false;
  GLint maxSamples = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
  // A request of 4 where the driver offers 8 stays 4. One sample is no multisampling, so 1 becomes
  // 0, the value Render tests before it draws straight into the window.
  samples_ = std::min(requestedSamples_, static_cast<int>(maxSamples));
  if (samples_ < 2) samples_ = 0;
  const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  // Switches DrawBatch to small, flushed pieces. A null renderer string counts as hardware.
  software_ = renderer && (std::strstr(renderer, "llvmpipe") || std::strstr(renderer, "softpipe"));

  const uint8_t white[4] = {255, 255, 255, 255};
  // The one-texel texture that Bind falls back to when a draw has no usable texture of its own.
  glGenTextures(1, &white_);
  glBindTexture(GL_TEXTURE_2D, white_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  // Sampled as the textures of images are: a software rasteriser compiles a shader for each
  // way of sampling, and a plain panel then shares the textured ones'.
  SetSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
  // The core profile refuses to draw with no vertex array bound; the sky has no vertex data and
  // binds this one.
  glGenVertexArrays(1, &emptyVao_);
  glGenBuffers(1, &instanceBuffer_);

  // Effects: position 3, uv 2, colour 4, round 1.
  glGenVertexArrays(1, &effectStream_.vao);
  glGenBuffers(1, &effectStream_.vbo);
  glBindVertexArray(effectStream_.vao);
  // glVertexAttribPointer records the buffer bound at that moment, so the bind comes first. Later
  // glBufferData calls refill the same buffer name, and the pointers stay valid.
  glBindBuffer(GL_ARRAY_BUFFER, effectStream_.vbo);
  // The stride follows the struct, but the offsets below are counted by hand: floats 0, 3, 5 and
  // 9, that is bytes 0, 12, 20 and 36. Reordering EffectVertex means changing them too.
  const GLsizei es = sizeof(EffectVertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, es, reinterpret_cast<void*>(0));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, es, reinterpret_cast<void*>(3 * sizeof(float)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, es, reinterpret_cast<void*>(5 * sizeof(float)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, es, reinterpret_cast<void*>(9 * sizeof(float)));

  // UI: the DrawList2D vertex layout as it is.
  glGenVertexArrays(1, &uiStream_.vao);
  glGenBuffers(1, &uiStream_.vbo);
  glGenBuffers(1, &uiStream_.ebo);
  glBindVertexArray(uiStream_.vao);
  glBindBuffer(GL_ARRAY_BUFFER, uiStream_.vbo);
  // Unlike the array buffer, the element buffer binding is part of the vertex array's state, so it
  // must be made while uiStream_.vao is bound.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, uiStream_.ebo);
  const GLsizei us = sizeof(UiVertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, us,
                        reinterpret_cast<void*>(offsetof(UiVertex, x)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, us,
                        reinterpret_cast<void*>(offsetof(UiVertex, u)));
  glEnableVertexAttribArray(2);
  // Normalised: a colour byte of 255 reaches the shader as 1.0.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, us,
                        reinterpret_cast<void*>(offsetof(UiVertex, r)));
  // Unbound so that a later element buffer bind does not land in the UI's vertex array.
  glBindVertexArray(0);
  return true;
}

// Binds the texture to the unit, or the white one for a null texture or when the cache returns 0,
// and returns the name bound. The unit stays active afterwards. The frame number tells the cache
// when the texture was last used, which PurgeUnused goes by.
GLuint GlRenderDevice::Bind(const Texture2D* texture, int unit) {
  glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
  if (GLuint bound = texture ? resources_.Bind(*texture, frameNumber_) : 0) return bound;
  glBindTexture(GL_TEXTURE_2D, white_);  // none, or another device holds its pixels
  return white_;
}

// Renders the casters' depth as the sun sees them. It leaves the shadow framebuffer and its
// viewport bound, so Render binds the view target again afterwards.
void GlRenderDevice::DrawShadowMap(const RenderFrame& frame) {
  // Keeps the size within 256 to 8192: a setting of 0 becomes 256.
  targets_.EnsureShadowMap(std::clamp(frame.settings.shadowMapSize, 256, 8192));
  if (!Use(depth_)) return;
  glBindFramebuffer(GL_FRAMEBUFFER, targets_.shadowFbo());
  glViewport(0, 0, targets_.shadowSize(), targets_.shadowSize());
  // glClear leaves depth alone while the depth mask is off, so the mask goes on first; DrawView
  // keeps the same order.
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  // Only faces turned to the sun go into the map: half the triangles, and the surfaces that
  // receive light are the ones the offsets below keep free of acne.
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CW);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pushes the stored depth away from the sun, by 1.5 times the triangle's depth slope plus 3 of
  // the smallest depth steps, so that a lit surface does not shadow itself. It is switched off
  // again below, or the views' depth would be shifted too.
  glPolygonOffset(1.5f, 3.f);
  glUniformMatrix4fv(depth_.Location("uSunViewProjection"), 1, GL_FALSE,
                     glm::value_ptr(frame.sunViewProjection));
  BuildBatches(frame, frame.shadowCasters);
  for (const Batch& b : batches_) {
    GpuMesh& g = resources_.Upload(*b.first->mesh, frameNumber_);
    // A mesh without a vertex array is skipped, as in DrawItems.
    if (g.vao) DrawBatch(b, g.vao);
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
}

// Only neighbours in the list merge, so the drawing order is kept, which blended items depend on.
// A list of meshes A A B A gives batches of 2, 1 and 1 at byte offsets 0, 208 and 312. The batches
// point into frame.items and into the one instance buffer: they hold until the next call or until
// the frame's items change.
void GlRenderDevice::BuildBatches(const RenderFrame& frame, const std::vector<uint32_t>& list) {
  batches_.clear();
  instanceData_.clear();
  for (size_t i = 0; i < list.size();) {
    const DrawItem& first = frame.items[list[i]];
    Batch batch{&first, 0, instanceData_.size() * sizeof(float)};
    // The first turn compares the item with itself, so a batch holds at least one item and the
    // outer loop moves on.
    for (; i < list.size() && SameBatch(first, frame.items[list[i]]); ++i, ++batch.count) {
      const DrawItem& item = frame.items[list[i]];
      const float* m = glm::value_ptr(item.model);
      instanceData_.insert(instanceData_.end(), m, m + 16);
      // The inverse transpose keeps normals perpendicular to their surface under uneven scaling: a
      // scale of (2, 1, 1) becomes (0.5, 1, 1) for normals.
      glm::mat3 n = glm::transpose(glm::inverse(glm::mat3(item.model)));
      const float* np = glm::value_ptr(n);
      instanceData_.insert(instanceData_.end(), np, np + 9);
      instanceData_.push_back(item.receiveShadows ? 1.f : 0.f);
    }
    batches_.push_back(batch);
  }
  // The whole store is replaced rather than overwritten, so the driver need not wait for earlier
  // draws that still read the old contents.
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceData_.size() * sizeof(float)),
               instanceData_.data(), GL_STREAM_DRAW);
}

// The caller has set the program, its uniforms and the winding. On a software rasteriser, 100
// instances of a 500-triangle part go out in pieces of 3000 / 500 = 6: sixteen draws of 6, each
// reaching 3000 triangles if the counter began at 0, then one of 4, whose 2000 triangles count
// towards the next batch's flush.
void GlRenderDevice::DrawBatch(const Batch& batch, GLuint vao) {
  const SubMesh& part = batch.first->part;
  // At least 1, as it divides below and a part may have fewer than three indices.
  const GLsizei instanceTriangles = std::max(static_cast<GLsizei>(part.indexCount / 3), 1);
  // A software rasteriser starts on the triangles handed over so far while the next ones are
  // still being set up: without flushes every few thousand triangles its threads would wait
  // for the whole pass. A GPU driver needs no such help.
  const GLsizei chunk = software_ ? std::max(kFlushTriangles / instanceTriangles, 1) : batch.count;
  for (GLsizei first = 0; first < batch.count; first += chunk) {
    const GLsizei count = std::min(chunk, batch.count - first);
    // OpenGL 3.3 cannot start a draw at a later instance, so the attribute pointers are moved
    // instead: a piece starting at instance 6 begins 6 * 104 = 624 bytes into the batch.
    BindInstances(vao, batch.offset + static_cast<size_t>(first) * kInstanceStride * sizeof(float));
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(part.indexCount), GL_UNSIGNED_INT,
                            reinterpret_cast<void*>(part.firstIndex * sizeof(uint32_t)), count);
    if (!software_) continue;
    // Carried over from batch to batch, so that many small batches together also lead to a flush.
    trianglesSinceFlush_ += count * instanceTriangles;
    if (trianglesSinceFlush_ >= kFlushTriangles) {
      glFlush();
      trianglesSinceFlush_ = 0;
    }
  }
}

// Points attributes 4 to 7 at the model matrix's columns, 8 to 10 at the normal matrix's and 11 at
// the shadow flag, as a matrix takes one location per column. Enabling the arrays and their
// per-instance divisors is not done here, so the vertex array has to bring both. It stays bound
// for the draw that follows.
void GlRenderDevice::BindInstances(GLuint vao, size_t offset) {
  glBindVertexArray(vao);
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  const GLsizei stride = kInstanceStride * sizeof(float);
  auto at = [&](size_t floats) { return reinterpret_cast<void*>(offset + floats * sizeof(float)); };
  for (GLuint c = 0; c < 4; ++c)
    glVertexAttribPointer(4 + c, 4, GL_FLOAT, GL_FALSE, stride, at(c * 4));
  for (GLuint c = 0; c < 3; ++c)
    glVertexAttribPointer(8 + c, 3, GL_FLOAT, GL_FALSE, stride, at(16 + c * 3));
  glVertexAttribPointer(11, 1, GL_FLOAT, GL_FALSE, stride, at(25));
}

// Draws one triangle with no vertex data, so its corners come from the vertex shader alone. Called
// between the opaque and transparent lists, it must hand back depth writes and culling as it found
// them.
void GlRenderDevice::DrawSky(const RenderFrame& frame, const ViewItem& view) {
  const RenderSettings& s = frame.settings;
  if (!Use(sky_)) return;
  glm::mat4 inverse = glm::inverse(view.projection * view.view);
  glUniformMatrix4fv(sky_.Location("uInverseViewProjection"), 1, GL_FALSE, glm::value_ptr(inverse));
  SetVec3(sky_.Location("uCameraPosition"), view.position);
  SetColor3(sky_.Location("uTop"), s.skyTopColor);
  SetColor3(sky_.Location("uHorizon"), s.skyHorizonColor);
  SetColor3(sky_.Location("uBelow"), s.skyGroundColor);
  // When hasSun is set, the sun is lights[0]. Without one, a fixed direction avoids normalising
  // nothing, and the colour sent is black.
  glm::vec3 sunDir = frame.hasSun ? glm::normalize(frame.lights[0].direction) : glm::vec3(0, -1, 0);
  SetVec3(sky_.Location("uSunDirection"), sunDir);
  SetVec3(sky_.Location("uSunColor"), frame.hasSun ? frame.lights[0].color : glm::vec3(0));
  glEnable(GL_DEPTH_TEST);
  // A fragment exactly at the far plane equals the cleared depth of 1; GL_LESS would reject it.
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(emptyVao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glDepthMask(GL_TRUE);
  glEnable(GL_CULL_FACE);
}

// Sets what the materials of a pass have in common. glUniform writes to the program in use, so
// UseLit calls this only after lit->Use().
void GlRenderDevice::SetViewUniforms(GlProgram& lit, const RenderFrame& frame,
                                     const ViewItem& view) {
  const RenderSettings& s = frame.settings;
  glm::mat4 viewProjection = view.projection * view.view;
  glUniformMatrix4fv(lit.Location("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
  // A variant with more than the frame has (see UseLit) leaves it out: every point lies beyond
  // the shadow map (lit), and fog starts beyond anything drawn.
  glm::mat4 beyondShadows(0.f);
  // The other columns are zero, so a point (x, y, z, 1) lands on (0, 0, 1, 1) wherever it is, and
  // w = 1 keeps the division by w harmless.
  beyondShadows[3] = glm::vec4(0, 0, 1, 1);
  glUniformMatrix4fv(lit.Location("uSunViewProjection"), 1, GL_FALSE,
                     glm::value_ptr(frame.sunShadows ? frame.sunViewProjection : beyondShadows));
  // One and a half shadow texels in world units: a texel of 0.02 gives 0.03.
  glUniform1f(lit.Location("uNormalOffset"), frame.shadowTexelWorld * 1.5f);
  SetVec3(lit.Location("uCameraPosition"), view.position);
  // Without a sun, lights[0] is an ordinary light and goes out with the others in the loop below.
  if (frame.hasSun) {
    SetVec3(lit.Location("uSunDirection"), glm::normalize(frame.lights[0].direction));
    SetVec3(lit.Location("uSunColor"), frame.lights[0].color);
  }
  glUniform1f(lit.Location("uShadowStrength"), frame.shadowStrength);
  // The larger of size and 1, so that a map not yet made does not divide by zero.
  glUniform1f(lit.Location("uShadowTexel"),
              1.f / static_cast<float>(std::max(targets_.shadowSize(), 1)));
  glUniform1f(lit.Location("uSoftness"), s.shadowSoftness);
  SetVec3(lit.Location("uAmbientSky"),
          glm::vec3(s.ambientSkyColor.r, s.ambientSkyColor.g, s.ambientSkyColor.b) *
              s.ambientIntensity);
  SetVec3(lit.Location("uAmbientGround"),
          glm::vec3(s.ambientGroundColor.r, s.ambientGroundColor.g, s.ambientGroundColor.b) *
              s.ambientIntensity);
  SetColor3(lit.Location("uFogColor"), s.fogColor);
  if (s.fog)
    glUniform2f(lit.Location("uFogRange"), s.fogStartDistance, s.fogEndDistance);
  else
    glUniform2f(lit.Location("uFogRange"), 1e30f, 1e30f);
  int count = 0;
  // The sun is skipped, so with one lights[1] fills array element 0. Lights past kMaxLights are
  // left out.
  for (size_t i = frame.hasSun ? 1 : 0;
       i < frame.lights.size() && count < GlLitPrograms::kMaxLights; ++i, ++count) {
    const LightItem& l = frame.lights[i];
    char name[32];
    std::snprintf(name, sizeof name, "uLightPosition[%d]", count);
    SetVec3(lit.Location(name), l.position);
    std::snprintf(name, sizeof name, "uLightDirection[%d]", count);
    SetVec3(lit.Location(name), glm::normalize(l.direction));
    std::snprintf(name, sizeof name, "uLightColor[%d]", count);
    SetVec3(lit.Location(name), l.color);
    std::snprintf(name, sizeof name, "uLightParams[%d]", count);
    glUniform4f(lit.Location(name), l.range, l.cosOuter, l.cosInner, static_cast<float>(l.type));
  }
  // The unit numbers match DrawItems, which binds the material's texture to unit 0 and the shadow
  // map to unit 1.
  glUniform1i(lit.Location("uTexture"), 0);
  glUniform1i(lit.Location("uShadowMap"), 1);
}

// Picks the variant from the material and the frame, and returns null when it does not build, on
// which DrawItems skips the batch. Shared uniforms are set once per variant and pass, tracked in
// litReady_, while litInUse_ saves switching programs between batches that use the same one.
GlProgram* GlRenderDevice::UseLit(const RenderFrame& frame, const ViewItem& view,
                                  const Material& material) {
  LitFeatures f;
  f.unlit = material.unlit;
  f.textured = material.texture != nullptr;
  f.sun = frame.hasSun;
  f.sunShadows = frame.hasSun && frame.sunShadows;
  f.fog = frame.settings.fog;
  // The sun is not counted: three lights with a sun give 2.
  f.lightCount = static_cast<int>(frame.lights.size()) - (frame.hasSun ? 1 : 0);
  // Pictures draw with the variant the scene draws with, sun shadows and fog left out by their
  // uniforms: on a software rasteriser a variant of their own would cost a compile.
  if (picturePass_) f.sunShadows = f.sun, f.fog = true;
  std::string error;
  GlProgram* lit = lit_.Get(f, error);
  if (!lit) {
    // reportedError_ is shared with Use and Render, so the first failure logged silences later
    // ones of the other kinds too.
    if (!reportedError_) Log::Warning("A lit shader variant did not build: " + error);
    reportedError_ = true;
    return nullptr;
  }
  if (lit == litInUse_) return lit;
  lit->Use();
  litInUse_ = lit;
  if (std::find(litReady_.begin(), litReady_.end(), lit) == litReady_.end()) {
    SetViewUniforms(*lit, frame, view);
    litReady_.push_back(lit);
  }
  return lit;
}

// Draws one list with the blending and depth writes the caller has set. Both caches are reset
// first: uniforms belong to one view, and other programs, such as the sky's, may have been used
// since the last call.
void GlRenderDevice::DrawItems(const RenderFrame& frame, const ViewItem& view,
                               const std::vector<uint32_t>& list) {
  litReady_.clear();
  litInUse_ = nullptr;
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, targets_.shadowMap());
  BuildBatches(frame, list);
  for (const Batch& b : batches_) {
    const DrawItem& item = *b.first;
    const Material& m = *item.material;
    GlProgram* lit = UseLit(frame, view, m);
    if (!lit) continue;
    GpuMesh& g = resources_.Upload(*item.mesh, frameNumber_);
    if (!g.vao) continue;
    // A mirroring model turns its clockwise faces counter-clockwise, and culling would then remove
    // the wrong side. The first item speaks for the whole batch, because SameBatch keeps the two
    // kinds apart.
    glFrontFace(glm::determinant(glm::mat3(item.model)) < 0 ? GL_CCW : GL_CW);
    glUniform4f(lit->Location("uColor"), m.color.r, m.color.g, m.color.b, m.color.a);
    glUniform1f(lit->Location("uRim"), m.rim);
    // Without a texture, unit 0 keeps its last one; the variant chosen has textured off.
    if (m.texture) Bind(m.texture.get(), 0);
    DrawBatch(b, g.vao);
  }
  glFrontFace(GL_CW);
}

// Draws the view's triangles, given in world space, with the blending DrawView left on. They are
// tested against depth but do not write it, and show from both sides. Emptiness is tested first,
// so the program is not built for views without effects.
void GlRenderDevice::DrawEffects(const ViewItem& view) {
  if (view.effects.empty() || !Use(effect_)) return;
  glm::mat4 viewProjection = view.projection * view.view;
  glUniformMatrix4fv(effect_.Location("uViewProjection"), 1, GL_FALSE,
                     glm::value_ptr(viewProjection));
  glBindVertexArray(effectStream_.vao);
  glBindBuffer(GL_ARRAY_BUFFER, effectStream_.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(view.effects.size() * sizeof(EffectVertex)),
               view.effects.data(), GL_STREAM_DRAW);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(view.effects.size()));
  glDepthMask(GL_TRUE);
  glEnable(GL_CULL_FACE);
}

// Flag 1 clears colour and depth; 2 clears colour only for the first view, so later ones draw over
// the picture so far with fresh depth; 0 clears depth and lets the sky fill the background.
// Blended surfaces and effects come last, as they mix with what is already there.
void GlRenderDevice::DrawView(const RenderFrame& frame, const ViewItem& view, bool first,
                              bool cutOut) {
  glDepthMask(GL_TRUE);
  if (view.clearFlags == 1 || (first && view.clearFlags == 2)) {
    // Alpha is 1 for the scene, since DrawUpscaled blends the picture and a lower value would let
    // the target below show through.
    glClearColor(view.background.r, view.background.g, view.background.b,
                 cutOut ? view.background.a : 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  } else {
    glClear(GL_DEPTH_BUFFER_BIT);
  }
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  // The UI of the previous frame leaves blending on.
  glDisable(GL_BLEND);
  DrawItems(frame, view, view.opaque);
  // The sky after the opaque scene: it is shaded only where nothing covers it.
  if (view.clearFlags == 0) DrawSky(frame, view);
  glEnable(GL_BLEND);
  // Alpha has its own factors so that it adds up as coverage: 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 =
  // 0.75, and anything over 1 stays 1.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // Blended surfaces do not write depth, or one would hide another that lies behind it and is
  // drawn later.
  glDepthMask(GL_FALSE);
  DrawItems(frame, view, view.transparent);
  glDepthMask(GL_TRUE);
  DrawEffects(view);
}

// Expects BeginUi to have run and the depth test to be set by the caller. The list is uploaded
// whole and then drawn command by command, in order.
void GlRenderDevice::DrawUiList(const DrawList2D& list, const float* matrix, int targetHeight,
                                float clipScale) {
  if (list.indices.empty() || list.vertices.empty()) return;
  glUniformMatrix4fv(ui_.Location("uMatrix"), 1, GL_FALSE, matrix);
  glBindVertexArray(uiStream_.vao);
  glBindBuffer(GL_ARRAY_BUFFER, uiStream_.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices.size() * sizeof(UiVertex)),
               list.vertices.data(), GL_STREAM_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, uiStream_.ebo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(list.indices.size() * sizeof(uint32_t)), list.indices.data(),
               GL_STREAM_DRAW);
  const GLint coverage = ui_.Location("uCoverage");
  for (const UiDrawCommand& c : list.commands) {
    // Skips a command that reaches past the list: with 6 indices, one that starts at 3 and counts
    // 6 would end at 9.
    if (c.indexCount == 0 || c.firstIndex + c.indexCount > list.indices.size()) continue;
    if (c.clip) {
      glEnable(GL_SCISSOR_TEST);
      // Clip rectangles are top-left based in screen pixels; GL's scissor counts from the bottom.
      const float x = c.clipRect[0] * clipScale, y = c.clipRect[1] * clipScale;
      // Negative sizes become 0, as glScissor rejects them.
      const float w = std::max(c.clipRect[2], 0.f) * clipScale;
      const float h = std::max(c.clipRect[3], 0.f) * clipScale;
      // For a target 480 high at scale 0.5, the rectangle (100, 200, 300, 50) becomes x 50, y 100,
      // w 150, h 25, and the scissor's lower edge is 480 - 100 - 25 = 355.
      glScissor(static_cast<GLint>(x), static_cast<GLint>(static_cast<float>(targetHeight) - y - h),
                static_cast<GLsizei>(w), static_cast<GLsizei>(h));
    } else {
      glDisable(GL_SCISSOR_TEST);
    }
    Bind(c.texture.get(), 0);
    glUniform1i(coverage, c.alphaIsCoverage);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(c.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(c.firstIndex * sizeof(uint32_t)));
  }
  // The scissor also limits glClear and blits, so one left on would crop the next frame.
  glDisable(GL_SCISSOR_TEST);
}

// Builds the program on first use and makes it current. On false, nothing was made current and the
// caller must skip its draw; a failure with an empty error text is not logged.
bool GlRenderDevice::Use(GlProgram& program) {
  std::string error;
  if (program.Ready(error, &programCache_)) {
    program.Use();
    return true;
  }
  if (!reportedError_ && !error.empty()) Log::Warning("A shader did not build: " + error);
  if (!error.empty()) reportedError_ = true;
  return false;
}

void GlRenderDevice::DrawUpscaled(const RenderFrame& frame) {
  // Drawn as a screen image is (the same program, blending and way of sampling), so that a
  // software rasteriser compiles nothing for it. The scene is opaque (the sky and the opaque
  // surfaces write alpha 1, blended ones keep it), so blending leaves it as drawn.
  if (!BeginUi()) return;
  glDisable(GL_DEPTH_TEST);
  glViewport(0, 0, frame.width, frame.height);
  const auto w = static_cast<float>(frame.width), h = static_cast<float>(frame.height);
  // GL's rows run from the bottom: the picture's top is at v = 1.
  const UiVertex quad[4] = {{0, 0, 0, 1, 255, 255, 255, 255},
                            {w, 0, 1, 1, 255, 255, 255, 255},
                            {w, h, 1, 0, 255, 255, 255, 255},
                            {0, h, 0, 0, 255, 255, 255, 255}};
  const uint32_t corners[6] = {0, 1, 2, 0, 2, 3};
  const glm::mat4 pixels = ScreenPixels(frame);
  glUniformMatrix4fv(ui_.Location("uMatrix"), 1, GL_FALSE, glm::value_ptr(pixels));
  glUniform1i(ui_.Location("uCoverage"), 0);
  glBindVertexArray(uiStream_.vao);
  glBindBuffer(GL_ARRAY_BUFFER, uiStream_.vbo);
  glBufferData(GL_ARRAY_BUFFER, sizeof quad, quad, GL_STREAM_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, uiStream_.ebo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof corners, corners, GL_STREAM_DRAW);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, targets_.scaledColor());
  glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_INT, nullptr);
  glBindTexture(GL_TEXTURE_2D, 0);  // the next frame draws into it
}

// The state both UI passes and DrawUpscaled share. Culling is off, so lists show whatever their
// winding; the depth test is left to the caller.
bool GlRenderDevice::BeginUi() {
  if (!Use(ui_)) return false;
  glUniform1i(ui_.Location("uTexture"), 0);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  return true;
}

// Places the lists with the first view's camera. Clip rectangles are in frame pixels, so a view
// target 480 high for a 960 frame scales them by 0.5. Depth is tested but not written, so lists do
// not hide one another.
void GlRenderDevice::DrawWorldUi(const RenderFrame& frame) {
  if (frame.worldLists.empty() || frame.views.empty() || !BeginUi()) return;
  const ViewItem& view = frame.views.front();
  const float clipScale =
      static_cast<float>(targets_.viewHeight()) / static_cast<float>(frame.height);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  for (const DrawList2D* list : frame.worldLists) {
    glm::mat4 m = view.projection * view.view * glm::make_mat4(list->worldMatrix.data());
    DrawUiList(*list, glm::value_ptr(m), targets_.viewHeight(), clipScale);
  }
  glDepthMask(GL_TRUE);
  glDisable(GL_DEPTH_TEST);
}

void GlRenderDevice::DrawScreenUi(const RenderFrame& frame) {
  if (frame.screenLists.empty() || !BeginUi()) return;
  glDisable(GL_DEPTH_TEST);
  const glm::mat4 pixels = ScreenPixels(frame);
  for (const DrawList2D* list : frame.screenLists)
    DrawUiList(*list, glm::value_ptr(pixels), frame.height, 1);
}

// Acts on every 120th frame only. A picture last drawn at frame 130 is 110 frames old at 240 and
// its target stays; at 360 it is 230 old and the target goes.
void GlRenderDevice::PurgeUnused() {
  if (frameNumber_ % 120 != 0) return;
  // Pictures are drawn in bursts (the menu's icons); their target is not kept between them.
  if (offscreen_.allocated() && frameNumber_ - offscreenUsed_ >= 120) offscreen_.Release();
  resources_.PurgeUnused(frameNumber_);
}

bool GlRenderDevice::WindowMatches(int width, int height) const {
  SDL_Window* window = SDL_GL_GetCurrentWindow();
  if (!window) return false;
  int w = 0, h = 0;
  // Asks for pixels, not window units, which differ on high-density screens.
  SDL_GL_GetDrawableSize(window, &w, &h);
  return w == width && h == height;
}

// The frame number goes up first, because the caches stamp what they use with it.
void GlRenderDevice::Render(const RenderFrame& frame) {
  ++frameNumber_;
  // Without multisampling, and with the window at the frame's size, the picture is put
  // together in the window itself: each full-screen copy costs a software rasteriser
  // milliseconds.
  drewIntoWindow_ = samples_ == 0 && WindowMatches(frame.width, frame.height);
  targets_.EnsureTargets(frame.width, frame.height, frame.settings.renderScale, samples_,
                         drewIntoWindow_);
  if (frame.hasSun && frame.sunShadows) {
    DrawShadowMap(frame);
  } else {
    // DrawItems binds the shadow map whether or not there are shadows, so a small one is kept.
    targets_.EnsureShadowMap(256);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, targets_.viewTarget());
  glViewport(0, 0, targets_.viewWidth(), targets_.viewHeight());
  // With no view to clear the target, the last frame's contents would show.
  if (frame.views.empty()) {
    Color c = frame.settings.skyHorizonColor;
    glClearColor(c.r, c.g, c.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  for (size_t i = 0; i < frame.views.size(); ++i) {
    glBindFramebuffer(GL_FRAMEBUFFER, targets_.viewTarget());
    glViewport(0, 0, targets_.viewWidth(), targets_.viewHeight());
    DrawView(frame, frame.views[i], i == 0);
  }
  // Name tags hide behind the scene: they are drawn with the views' depth, at the views' size.
  DrawWorldUi(frame);
  // Where the full-size picture is put together; 0 is the window. A scene drawn smaller is scaled
  // up into it, one in another target is copied, and one already drawn there needs neither.
  const GLuint composite = drewIntoWindow_ ? 0 : targets_.sceneTarget();
  if (targets_.viewTarget() == targets_.scaledFbo()) {  // the scene, scaled up: drawn smaller
    glBindFramebuffer(GL_FRAMEBUFFER, composite);
    DrawUpscaled(frame);
  } else if (targets_.viewTarget() != composite) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, targets_.viewTarget());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, composite);
    glBlitFramebuffer(0, 0, targets_.viewWidth(), targets_.viewHeight(), 0, 0, frame.width,
                      frame.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }
  // Binds reading and drawing together again, after the blit above may have split them.
  glBindFramebuffer(GL_FRAMEBUFFER, composite);
  glViewport(0, 0, frame.width, frame.height);
  DrawScreenUi(frame);
  if (!drewIntoWindow_) {
    // Resolve the multisampled scene, then show it in the window.
    if (targets_.sceneTarget() != targets_.resolveFbo()) {
      // Blitting from a multisampled framebuffer merges each pixel's samples. The result stays in
      // resolveFbo, where ReadPixels finds it later.
      glBindFramebuffer(GL_READ_FRAMEBUFFER, targets_.sceneTarget());
      glBindFramebuffer(GL_DRAW_FRAMEBUFFER, targets_.resolveFbo());
      glBlitFramebuffer(0, 0, frame.width, frame.height, 0, 0, frame.width, frame.height,
                        GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, targets_.resolveFbo());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, frame.width, frame.height, 0, 0, frame.width, frame.height,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  PurgeUnused();
  // Also catches errors raised since the last frame's check, for instance by RenderToTexture.
  if (GLenum e = glGetError(); e != GL_NO_ERROR && !reportedError_) {
    reportedError_ = true;  // once: a broken state would otherwise flood the log every frame
    char text[64];
    std::snprintf(text, sizeof text, "OpenGL reported error 0x%04x while drawing a frame", e);
    Log::Warning(text);
  }
}

// Runs only DrawView, so the picture has no UI and no shadow pass of its own. A 128 x 128 texture
// is drawn at 256 x 256, four pixels for each of its own. Framebuffer 0 is bound on return.
bool GlRenderDevice::RenderToTexture(const RenderFrame& frame, Texture2D& target) {
  constexpr int kSupersampling = 2;
  if (frame.views.empty()) return RenderDevice::RenderToTexture(frame, target);
  // The lit shaders sample it even with no shadows; at the size the scene's frames will use,
  // which the shader compiled for them depends on.
  if (!targets_.shadowMap())
    targets_.EnsureShadowMap(std::clamp(frame.settings.shadowMapSize, 256, 8192));
  // Read by UseLit during the views below, and cleared before the next scene frame picks its
  // variants.
  picturePass_ = true;
  for (size_t i = 0; i < frame.views.size(); ++i) {
    offscreen_.Bind(target.width() * kSupersampling, target.height() * kSupersampling);
    DrawView(frame, frame.views[i], i == 0, true);
  }
  picturePass_ = false;
  offscreen_.ReadInto(target, kSupersampling);
  offscreenUsed_ = frameNumber_;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return true;
}

// Returns the last frame as RGBA rows, top row first, or false when there is nothing to read. A
// frame put together in the window has to be read before the buffers are swapped.
bool GlRenderDevice::ReadPixels(int& width, int& height, std::vector<uint8_t>& rgba) {
  if (!drewIntoWindow_ && !targets_.resolveFbo()) return false;
  width = targets_.targetWidth();
  height = targets_.targetHeight();
  rgba.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  // The window's back buffer holds the frame until it is presented.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, drewIntoWindow_ ? 0 : targets_.resolveFbo());
  if (drewIntoWindow_) glReadBuffer(GL_BACK);
  // Rows must be packed without padding: at an alignment of 8, a width of 3 would take 16 bytes a
  // row instead of 12 and overrun rgba.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;  // the picture is opaque
  // GL rows run bottom to top; images run top to bottom.
  const size_t row = static_cast<size_t>(width) * 4;
  std::vector<uint8_t> line(row);
  // Swaps rows from the outside in: with 5 rows, 0 and 4, then 1 and 3, while the middle one
  // stays.
  for (int y = 0; y < height / 2; ++y) {
    uint8_t* a = rgba.data() + static_cast<size_t>(y) * row;
    uint8_t* b = rgba.data() + static_cast<size_t>(height - 1 - y) * row;
    std::copy(a, a + row, line.begin());
    std::copy(b, b + row, a);
    std::copy(line.begin(), line.end(), b);
  }
  return true;
}

}  // namespace sprint
