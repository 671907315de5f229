#pragma once
// Draws a mesh with materials at its object's transform.
#include <vector>

#include "platform/Component.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace sprint {

class MeshRenderer : public Behaviour {
 public:
  MeshRenderer() = default;
  MeshRenderer(MeshPtr m, MaterialPtr mat) : mesh(std::move(m)), material(std::move(mat)) {}

  MeshPtr mesh;
  MaterialPtr material;                // the whole mesh, or sub-mesh 0
  std::vector<MaterialPtr> materials;  // when set: one per sub-mesh (overrides material)
  bool castShadows = true;
  bool receiveShadows = true;

  // The material of a sub-mesh (the last one repeats when there are fewer than sub-meshes).
  const MaterialPtr& MaterialFor(int subMesh) const {
    if (materials.empty()) return material;
    return materials[static_cast<size_t>(subMesh) < materials.size() ? static_cast<size_t>(subMesh)
                                                                     : materials.size() - 1];
  }
};

}  // namespace sprint
