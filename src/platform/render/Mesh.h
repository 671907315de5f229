#pragma once
// Triangle geometry kept on the CPU: positions, normals, uvs, vertex colours and indices. The
// device uploads a mesh once and again after Apply() (keyed by id and version). Factories build
// the low-poly primitives the game is made of; MeshBuilder merges them into one mesh. A mesh
// that nothing reads on the CPU once it is drawn can leave the only copy of its arrays to the
// device that draws it (releaseArraysOnUpload), which hands them back before it drops its own.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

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

  // Set before the first draw, for a mesh that is not changed again and whose arrays nothing
  // reads after it is drawn (no static batching): the device keeps the only copy.
  bool releaseArraysOnUpload = false;

  uint64_t id() const { return id_; }
  uint64_t version() const { return version_; }
  // The triangles' indices, also while the device holds the arrays.
  size_t indexCount() const { return arraysReleased_ ? releasedIndexCount_ : indices.size(); }
  bool empty() const { return indexCount() == 0; }
  bool arraysReleased() const { return arraysReleased_; }
  // For the device that holds the arrays: they go (it has them), or come back (it has filled
  // them in again).
  void ReleaseArrays();
  void ArraysRestored() { arraysReleased_ = false; }
  // Expires when the mesh is destroyed (a device holding its arrays checks it).
  std::weak_ptr<const void> lifetime() const { return lifetime_; }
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
  bool arraysReleased_ = false;
  size_t releasedIndexCount_ = 0;
  std::shared_ptr<const char> lifetime_ = std::make_shared<const char>('m');
};

using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace sprint
