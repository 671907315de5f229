#pragma once
// Merges primitive parts into one mesh (one draw call): each part is placed by a position,
// rotation and scale and painted with its own colour (baked into the vertex colours).
#include "platform/math/Quaternion.h"
#include "platform/render/Mesh.h"

namespace sprint {

class MeshBuilder {
 public:
  MeshBuilder& Add(const Mesh& part, Vector3 position = Vector3::zero(),
                   Quaternion rotation = Quaternion::identity(), Vector3 scale = Vector3::one(),
                   Color color = Color::white());
  MeshBuilder& Add(const MeshPtr& part, Vector3 position = Vector3::zero(),
                   Quaternion rotation = Quaternion::identity(), Vector3 scale = Vector3::one(),
                   Color color = Color::white()) {
    return Add(*part, position, rotation, scale, color);
  }
  // Starts a new sub-mesh (for a second material); parts added after it belong to it.
  MeshBuilder& BeginSubMesh();
  MeshPtr Build() const;
  bool empty() const { return mesh_.vertices.empty(); }

 private:
  Mesh mesh_;
  std::vector<SubMesh> subMeshes_;
};

}  // namespace sprint
