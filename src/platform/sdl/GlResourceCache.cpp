/*
 * Copies meshes and textures to the GPU on first use or when their version changes, and stamps
 * each use with the frame number for PurgeUnused. With a release flag set, the upload drops the
 * CPU data and records the owner in heldFor. Deleting a copy, by purge or destructor, first goes
 * through HandBack, which reads the data back into the owner if it still lives. The lifetime
 * pointer guards heldFor, which would otherwise dangle once the owner is gone.
 */
#include "platform/sdl/GlResourceCache.h"

#include <vector>

#include "platform/sdl/GlSampling.h"

namespace sprint {

namespace {

// Counted in floats: vertex 2 starts at float 24, and one vertex takes 48 bytes.
constexpr int kMeshStride = 12;  // position 3, normal 3, uv 2, colour 4
#ifdef __EMSCRIPTEN__
// WebGL 2 cannot read buffers or textures back: the browser build keeps the CPU copies.
constexpr bool kGpuCopyCanBeTheOnlyOne = false;
#else
constexpr bool kGpuCopyCanBeTheOnlyOne = true;
#endif

}  // namespace

GlResourceCache::~GlResourceCache() {
  for (auto& [id, m] : meshes_) DeleteMesh(m);
  for (auto& [id, t] : textures_) DeleteTexture(t);
}

void GlResourceCache::HandBack(GpuMesh& g) {
  // The lifetime is tested before heldFor is first dereferenced, as the mesh may have been
  // destroyed since the upload.
  if (!g.heldFor || g.lifetime.expired()) return;
#ifndef __EMSCRIPTEN__  // the browser build keeps its own copies (kGpuCopyCanBeTheOnlyOne)
  std::vector<float> data(static_cast<size_t>(g.vertexCount) * kMeshStride);
  Mesh& mesh = *g.heldFor;
  mesh.indices.resize(g.indexCount);
  // The copy-read target leaves the array buffer binding and the bound vertex array's index buffer
  // alone.
  glBindBuffer(GL_COPY_READ_BUFFER, g.vbo);
  glGetBufferSubData(GL_COPY_READ_BUFFER, 0, static_cast<GLsizeiptr>(data.size() * sizeof(float)),
                     data.data());
  glBindBuffer(GL_COPY_READ_BUFFER, g.ebo);
  glGetBufferSubData(GL_COPY_READ_BUFFER, 0,
                     static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(uint32_t)),
                     mesh.indices.data());
  glBindBuffer(GL_COPY_READ_BUFFER, 0);
  for (uint32_t i = 0; i < g.vertexCount; ++i) {
    const float* v = &data[static_cast<size_t>(i) * kMeshStride];
    mesh.vertices.push_back({v[0], v[1], v[2]});
    // Normals, uv and colours go back only if the mesh had them. Otherwise the buffer holds the
    // filler values Upload put there.
    if (g.normals) mesh.normals.push_back({v[3], v[4], v[5]});
    if (g.uv) mesh.uv.push_back({v[6], v[7]});
    if (g.colors) mesh.colors.push_back(Color(v[8], v[9], v[10], v[11]));
  }
  mesh.ArraysRestored();
#endif
  // With no owner recorded, a second call does nothing.
  g.heldFor = nullptr;
}

void GlResourceCache::DeleteMesh(GpuMesh& g) {
  HandBack(g);
  glDeleteVertexArrays(1, &g.vao);
  glDeleteBuffers(1, &g.vbo);
  glDeleteBuffers(1, &g.ebo);
}

GlResourceCache::GpuMesh& GlResourceCache::Upload(const Mesh& mesh, uint64_t frameNumber) {
  static GpuMesh nothing;
  // Looked up with count, because operator[] would add an empty entry for a mesh that has no copy
  // here. The shared empty result has vao 0.
  if (mesh.arraysReleased() && !meshes_.count(mesh.id())) return nothing;
  GpuMesh& g = meshes_[mesh.id()];
  g.lastUsed = frameNumber;
  // Released arrays have nothing to upload, so the existing copy is returned whatever its version.
  if (g.version == mesh.version() || mesh.arraysReleased()) return g;
  if (!g.vao) {
    glGenVertexArrays(1, &g.vao);
    glGenBuffers(1, &g.vbo);
    glGenBuffers(1, &g.ebo);
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ebo);
    const GLsizei stride = kMeshStride * sizeof(float);
    // Attributes 0 to 3 start at floats 0, 3, 6 and 8 of the vertex, which is bytes 0, 12, 24 and
    // 32.
    const int sizes[4] = {3, 3, 2, 4};
    size_t offset = 0;
    for (GLuint a = 0; a < 4; ++a) {
      glEnableVertexAttribArray(a);
      glVertexAttribPointer(a, sizes[a], GL_FLOAT, GL_FALSE, stride,
                            reinterpret_cast<void*>(offset * sizeof(float)));
      offset += static_cast<size_t>(sizes[a]);
    }
    // Attributes 4 to 11 advance once per instance. Their pointers are not set here, so they must
    // be set before an instanced draw.
    for (GLuint a = 4; a < 12; ++a) {
      glEnableVertexAttribArray(a);
      glVertexAttribDivisor(a, 1);
    }
  }
  std::vector<float> data;
  data.reserve(mesh.vertices.size() * kMeshStride);
  for (size_t i = 0; i < mesh.vertices.size(); ++i) {
    Vector3 p = mesh.vertices[i];
    // Missing or short arrays are filled in: normal up, uv zero, colour white.
    Vector3 n = i < mesh.normals.size() ? mesh.normals[i] : Vector3::up();
    Vector2 uv = i < mesh.uv.size() ? mesh.uv[i] : Vector2{};
    Color c = i < mesh.colors.size() ? mesh.colors[i] : Color::white();
    data.insert(data.end(), {p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y, c.r, c.g, c.b, c.a});
  }
  // The index buffer binding belongs to the vertex array, so binding that is enough for the
  // element upload below.
  glBindVertexArray(g.vao);
  glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(),
               GL_STATIC_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(uint32_t)), mesh.indices.data(),
               GL_STATIC_DRAW);
  g.version = mesh.version();
  if (kGpuCopyCanBeTheOnlyOne && mesh.releaseArraysOnUpload) {
    // This copy becomes the only one; the mesh object itself was never made const.
    g.heldFor = const_cast<Mesh*>(&mesh);
    g.lifetime = mesh.lifetime();
    // Sizes and flags are taken before ReleaseArrays, while the arrays can still be measured.
    // HandBack relies on them to rebuild the mesh.
    g.vertexCount = static_cast<uint32_t>(mesh.vertices.size());
    g.indexCount = static_cast<uint32_t>(mesh.indices.size());
    g.normals = !mesh.normals.empty();
    g.uv = !mesh.uv.empty();
    g.colors = !mesh.colors.empty();
    g.heldFor->ReleaseArrays();
  }
  return g;
}

// Leaves the texture bound to the active unit, uploaded or not. The early return for 0 changes no
// binding.
GLuint GlResourceCache::Bind(const Texture2D& texture, uint64_t frameNumber) {
  if (texture.pixelsReleased() && !textures_.count(texture.id())) return 0;
  GpuTexture& g = textures_[texture.id()];
  g.lastUsed = frameNumber;
  if (!g.texture) glGenTextures(1, &g.texture);
  glBindTexture(GL_TEXTURE_2D, g.texture);
  if (g.version != texture.version() && !texture.pixelsReleased()) {
    // Rows are tightly packed: with GL's default alignment of 4, an Alpha8 row 5 texels wide would
    // be read as 8 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (texture.format() == Texture2D::Format::Alpha8) {
      // One channel, read as white with that alpha.
#ifdef __EMSCRIPTEN__
      // WebGL 2 has no swizzles: white texels with the coverage as their alpha.
      std::vector<uint8_t> rgba(
          static_cast<size_t>(texture.width()) * static_cast<size_t>(texture.height()) * 4, 255);
      for (size_t i = 0; i < rgba.size() / 4; ++i) rgba[i * 4 + 3] = texture.data()[i];
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA,
                   GL_UNSIGNED_BYTE, rgba.data());
#else
      glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, texture.width(), texture.height(), 0, GL_RED,
                   GL_UNSIGNED_BYTE, texture.data());
      // Red, green and blue read as one and alpha reads the stored channel, so shaders can treat
      // it like an RGBA texture.
      const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
      glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
#endif
    } else {
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA,
                   GL_UNSIGNED_BYTE, texture.data());
    }
    GLint filter = texture.filter == Texture2D::Filter::Nearest ? GL_NEAREST : GL_LINEAR;
    SetSampling(filter, GL_CLAMP_TO_EDGE);
    g.version = texture.version();
    if (kGpuCopyCanBeTheOnlyOne && texture.releasePixelsOnUpload) {
      // This copy becomes the only one; the texture object itself was never made const.
      g.heldFor = const_cast<Texture2D*>(&texture);
      g.lifetime = texture.lifetime();
      g.heldFor->ReleasePixels();
    }
  }
  return g.texture;
}

void GlResourceCache::HandBack(GpuTexture& g) {
  // Pixels that are already back in the texture are not overwritten.
  if (!g.heldFor || g.lifetime.expired() || !g.heldFor->pixelsReleased()) return;
#ifndef __EMSCRIPTEN__
  Texture2D& texture = *g.heldFor;
  glBindTexture(GL_TEXTURE_2D, g.texture);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  const bool alpha = texture.format() == Texture2D::Format::Alpha8;
  // The swizzle affects sampling only, so the coverage is read back from the red channel.
  glGetTexImage(GL_TEXTURE_2D, 0, alpha ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE,
                texture.RestoreStorage());
  texture.PixelsRestored();
#endif
  g.heldFor = nullptr;
}

void GlResourceCache::DeleteTexture(GpuTexture& g) {
  HandBack(g);
  glDeleteTextures(1, &g.texture);
}

// A copy last used in frame 400 survives a purge at frame 1000 and goes at 1001. frameNumber must
// not be behind lastUsed, or the unsigned difference wraps to a huge value and the copy is
// dropped.
void GlResourceCache::PurgeUnused(uint64_t frameNumber) {
  const uint64_t keep = 600;
  for (auto it = meshes_.begin(); it != meshes_.end();) {
    if (frameNumber - it->second.lastUsed > keep) {
      // Deleted before the erase, since HandBack needs the entry's buffers and owner.
      DeleteMesh(it->second);
      it = meshes_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (frameNumber - it->second.lastUsed > keep) {
      DeleteTexture(it->second);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace sprint
