/*
 * Accumulates transformed copies of parts in one mesh and tracks which index range belongs to
 * which sub-mesh. Add extends the latest range, BeginSubMesh opens the next, and Build copies the
 * result out, so the builder can go on being used afterwards.
 */
#include "platform/render/MeshBuilder.h"

#include <cmath>
#include <utility>

namespace sprint {

MeshBuilder& MeshBuilder::Add(const Mesh& part, Vector3 position, Quaternion rotation,
                              Vector3 scale, Color color) {
  const auto base = static_cast<uint32_t>(mesh_.vertices.size());
  const bool mirrored = scale.x * scale.y * scale.z < 0;
  auto safe = [](float s) { return std::abs(s) < 1e-6f ? 1e-6f : s; };
  // Normals scale by the inverse so they stay perpendicular to stretched surfaces: under scale (2,
  // 1, 1), (1, 1, 0) turns towards (0.5, 1, 0). A zero scale is replaced to avoid dividing by it.
  Vector3 inverseScale{1 / safe(scale.x), 1 / safe(scale.y), 1 / safe(scale.z)};
  for (size_t i = 0; i < part.vertices.size(); ++i) {
    mesh_.vertices.push_back(position + rotation * Vector3::Scale(part.vertices[i], scale));
    // Absent attributes get defaults, so the merged arrays all stay as long as the vertices.
    Vector3 n = i < part.normals.size() ? part.normals[i] : Vector3::up();
    mesh_.normals.push_back((rotation * Vector3::Scale(n, inverseScale)).normalized());
    mesh_.uv.push_back(i < part.uv.size() ? part.uv[i] : Vector2{});
    mesh_.colors.push_back(i < part.colors.size() ? part.colors[i] * color : color);
  }
  for (size_t i = 0; i + 2 < part.indices.size(); i += 3) {
    uint32_t a = part.indices[i], b = part.indices[i + 1], c = part.indices[i + 2];
    if (mirrored) std::swap(b, c);  // a mirror turns the triangles inside out
    mesh_.indices.insert(mesh_.indices.end(), {base + a, base + b, base + c});
  }
  if (!subMeshes_.empty())
    subMeshes_.back().indexCount =
        static_cast<uint32_t>(mesh_.indices.size()) - subMeshes_.back().firstIndex;
  return *this;
}

MeshBuilder& MeshBuilder::BeginSubMesh() {
  // Parts added before the first call become sub-mesh 0. After 36 indices the list is {0, 36},
  // {36, 0}, and the next Add fills in the second count.
  if (subMeshes_.empty() && !mesh_.indices.empty())
    subMeshes_.push_back({0, static_cast<uint32_t>(mesh_.indices.size())});
  subMeshes_.push_back({static_cast<uint32_t>(mesh_.indices.size()), 0});
  return *this;
}

MeshPtr MeshBuilder::Build() const {
  auto m = std::make_shared<Mesh>();
  m->vertices = mesh_.vertices;
  m->normals = mesh_.normals;
  m->uv = mesh_.uv;
  m->colors = mesh_.colors;
  m->indices = mesh_.indices;
  m->subMeshes = subMeshes_;
  m->Apply();
  return m;
}

}  // namespace sprint
