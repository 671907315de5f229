#pragma once
// The GPU copies of meshes and textures, keyed by their ids, uploaded again when their version
// changes and dropped when unused for a few seconds. A mesh or texture that asks for it keeps
// its arrays or pixels only here; they are handed back before the copy goes. Needs a current GL
// context, also when destroyed.
#include "platform/sdl/GlApi.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/render/Mesh.h"
#include "platform/render/Texture2D.h"

namespace sprint {

class GlResourceCache {
 public:
  struct GpuMesh {
    GLuint vao = 0, vbo = 0, ebo = 0;
    uint64_t version = 0;
    uint64_t lastUsed = 0;
    // Set when this copy is the mesh's only one: what to hand back, and to whom while it lives.
    Mesh* heldFor = nullptr;
    std::weak_ptr<const void> lifetime;
    uint32_t vertexCount = 0, indexCount = 0;
    bool normals = false, uv = false, colors = false;
  };

  GlResourceCache() = default;
  GlResourceCache(const GlResourceCache&) = delete;
  GlResourceCache& operator=(const GlResourceCache&) = delete;
  ~GlResourceCache();

  // The mesh's buffers, uploaded when it changed; vao 0 when there is nothing to draw (a mesh
  // whose arrays another device holds). frameNumber: the frame it is used in.
  GpuMesh& Upload(const Mesh& mesh, uint64_t frameNumber);
  // Binds the texture's copy to the active unit, uploaded when it changed; 0 (nothing bound)
  // when another device holds its pixels.
  GLuint Bind(const Texture2D& texture, uint64_t frameNumber);
  // Drops the copies unused for a few seconds by frameNumber (their owners are likely gone).
  void PurgeUnused(uint64_t frameNumber);

 private:
  struct GpuTexture {
    GLuint texture = 0;
    uint64_t version = 0;
    uint64_t lastUsed = 0;
    // Set when this copy is the texture's only one: to whom to hand it back while it lives.
    Texture2D* heldFor = nullptr;
    std::weak_ptr<const void> lifetime;
  };

  // Gives a mesh whose only copy this is its arrays back, before the copy goes.
  void HandBack(GpuMesh& g);
  void DeleteMesh(GpuMesh& g);
  void HandBack(GpuTexture& g);
  void DeleteTexture(GpuTexture& g);

  std::unordered_map<uint64_t, GpuMesh> meshes_;
  std::unordered_map<uint64_t, GpuTexture> textures_;
};

}  // namespace sprint
