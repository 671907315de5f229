#pragma once
// Draws a mesh with materials at its object's transform.
#include <vector>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Component.h"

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
  // Its object never moves, switches off or changes its mesh: level building may merge it with
  // its neighbours into one draw (CombineStaticRenderers).
  bool isStatic = false;
  // Optional cheaper cut of the mesh, with the same sub-meshes: drawn instead of mesh from
  // lowDetailDistance metres from the main camera on (times the scene's detail scale), and
  // always into the sun's shadow map, whose texels are too coarse for the finer cut's detail.
  MeshPtr lowDetailMesh;
  float lowDetailDistance = 20;

  // The material of a sub-mesh (the last one repeats when there are fewer than sub-meshes).
  const MaterialPtr& MaterialFor(int subMesh) const {
    if (materials.empty()) return material;
    return materials[static_cast<size_t>(subMesh) < materials.size() ? static_cast<size_t>(subMesh)
                                                                     : materials.size() - 1];
  }
};

}  // namespace sprint
