#pragma once
// Triangle geometry kept on the CPU: positions, normals, uvs, vertex colours and indices. The
// device uploads a mesh once and again after Apply() (keyed by id and version). Factories build
// the low-poly primitives the game is made of; MeshBuilder merges them into one mesh.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Color.h"
#include "platform/Vector3.h"

namespace sprint {

struct SubMesh {
  uint32_t firstIndex = 0;
  uint32_t indexCount = 0;
};

class Mesh {
 public:
  Mesh();

  std::vector<Vector3> vertices;
  std::vector<Vector3> normals;    // empty: computed by RecalculateNormals()
  std::vector<Vector2> uv;         // optional
  std::vector<Color> colors;       // optional, multiplied with the material colour
  std::vector<uint32_t> indices;   // triangles, clockwise seen from the front (left-handed)
  std::vector<SubMesh> subMeshes;  // empty: the whole index list is one part

  uint64_t id() const { return id_; }
  uint64_t version() const { return version_; }
  // Marks the arrays changed so the device uploads them again.
  void Apply() {
    ++version_;
    RecalculateBounds();
  }
  void RecalculateNormals();  // smooth normals over shared vertices
  void RecalculateBounds();
  Vector3 boundsCenter() const { return boundsCenter_; }
  Vector3 boundsExtents() const { return boundsExtents_; }
  int subMeshCount() const { return subMeshes.empty() ? 1 : static_cast<int>(subMeshes.size()); }
  SubMesh GetSubMesh(int index) const;

  // Primitives centred on the origin (Plane lies in x-z facing +y).
  static std::shared_ptr<Mesh> Box(Vector3 size = Vector3::one());
  static std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int segments = 16, int rings = 10);
  // Capsule along y, total height including the caps.
  static std::shared_ptr<Mesh> Capsule(float radius = 0.5f, float height = 2, int segments = 16);
  static std::shared_ptr<Mesh> Cylinder(float radius = 0.5f, float height = 1, int segments = 16);
  // Base at y = -height/2, tip at +height/2.
  static std::shared_ptr<Mesh> Cone(float radius = 0.5f, float height = 1, int segments = 16);
  static std::shared_ptr<Mesh> Plane(Vector2 size = {10, 10}, int divisions = 1);

 private:
  uint64_t id_;
  uint64_t version_ = 1;
  Vector3 boundsCenter_, boundsExtents_;
};

using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace sprint
