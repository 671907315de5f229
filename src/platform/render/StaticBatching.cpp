/*
 * Bakes static renderers under a root into shared meshes, in two passes. The first sorts the
 * candidates into groups by shadow flags and layer and counts them; the second copies the geometry
 * of groups with at least two members and switches the source renderers off. Each group then
 * becomes one child object through MakeBatch. Groups and their parts keep the order in which they
 * are first met.
 */
#include "platform/render/StaticBatching.h"

#include <algorithm>
#include <cstdint>
#include <glm/glm.hpp>
#include <limits>
#include <utility>
#include <vector>

#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderMath.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace sprint {

namespace {

// The geometry of one material in a batch.
struct Part {
  MaterialPtr material;
  Mesh mesh;
};

// Renderers that draw the same way: one batch each.
struct Group {
  bool castShadows, receiveShadows;
  int layer;
  // PartFor keeps one entry per material, which becomes one sub-mesh of the batch.
  std::vector<Part> parts;  // in the order their materials first appear
  int renderers = 0;
};

bool Mergeable(const MeshRenderer& r) {
  // Append reads the mesh's CPU arrays, so a mesh that has released them cannot be baked.
  if (!r.isStatic || !r.enabled() || !r.mesh || r.mesh->empty() || r.mesh->arraysReleased() ||
      r.lowDetailMesh)
    return false;
  for (int part = 0; part < r.mesh->subMeshCount(); ++part) {
    const MaterialPtr& m = r.MaterialFor(part);
    // One blended part keeps the whole renderer out. A part without a material does not, and is
    // gathered under a null material.
    if (m && (m->transparent || m->color.a < 0.999f)) return false;
  }
  return true;
}

// The reference lasts only until the next part is added, since parts is a vector that may move;
// the caller uses it at once.
Part& PartFor(Group& group, const MaterialPtr& material) {
  for (Part& p : group.parts)
    if (p.material == material) return p;
  return group.parts.emplace_back(Part{material, {}});
}

// Appends the triangles of one sub-mesh, placed by toRoot, with the vertices they use.
void Append(Mesh& out, const Mesh& in, SubMesh range, const glm::mat4& toRoot) {
  // The inverse transpose keeps normals at right angles to surfaces under uneven scale: with scale
  // (2, 1, 1) the normal (1, 1, 0) becomes (0.5, 1, 0) before it is normalized.
  const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(toRoot)));
  const bool mirrored = glm::determinant(glm::mat3(toRoot)) < 0;
  constexpr uint32_t kUnused = std::numeric_limits<uint32_t>::max();
  // Maps input vertices to output ones, so a vertex shared by triangles of this range is copied
  // once. For the indices 5, 6, 5 into an empty mesh, 5 becomes 0, 6 becomes 1 and the second 5
  // reuses 0.
  std::vector<uint32_t> remap(in.vertices.size(), kUnused);
  auto vertex = [&](uint32_t i) {
    if (remap[i] != kUnused) return remap[i];
    remap[i] = static_cast<uint32_t>(out.vertices.size());
    out.vertices.push_back(FromGlm(glm::vec3(toRoot * glm::vec4(ToGlm(in.vertices[i]), 1))));
    // Missing attributes get defaults, so the four output arrays stay equally long and one index
    // fits them all.
    Vector3 n = i < in.normals.size() ? in.normals[i] : Vector3::up();
    out.normals.push_back(FromGlm(normals * ToGlm(n)).normalized());
    out.uv.push_back(i < in.uv.size() ? in.uv[i] : Vector2{});
    out.colors.push_back(i < in.colors.size() ? in.colors[i] : Color::white());
    return remap[i];
  };
  // The range is cut to the indices that exist, and a last incomplete triangle is dropped: first 6
  // and count 7 give the triangles at 6 and 9.
  const size_t end = std::min<size_t>(range.firstIndex + range.indexCount, in.indices.size());
  for (size_t t = range.firstIndex; t + 2 < end; t += 3) {
    uint32_t a = vertex(in.indices[t]), b = vertex(in.indices[t + 1]),
             c = vertex(in.indices[t + 2]);
    if (mirrored) std::swap(b, c);  // a mirror turns the triangles inside out
    out.indices.insert(out.indices.end(), {a, b, c});
  }
}

void MakeBatch(Transform& root, Group& group) {
  auto mesh = std::make_shared<Mesh>();
  std::vector<MaterialPtr> materials;
  for (Part& p : group.parts) {
    // Each part counts its indices from its own first vertex. After a part of 100 vertices, base
    // is 100 and index 3 becomes 103.
    const auto base = static_cast<uint32_t>(mesh->vertices.size());
    // Recorded before the indices are appended, because the sub-mesh starts at the current end of
    // the list.
    mesh->subMeshes.push_back({static_cast<uint32_t>(mesh->indices.size()),
                               static_cast<uint32_t>(p.mesh.indices.size())});
    mesh->vertices.insert(mesh->vertices.end(), p.mesh.vertices.begin(), p.mesh.vertices.end());
    mesh->normals.insert(mesh->normals.end(), p.mesh.normals.begin(), p.mesh.normals.end());
    mesh->uv.insert(mesh->uv.end(), p.mesh.uv.begin(), p.mesh.uv.end());
    mesh->colors.insert(mesh->colors.end(), p.mesh.colors.begin(), p.mesh.colors.end());
    for (uint32_t i : p.mesh.indices) mesh->indices.push_back(base + i);
    materials.push_back(p.material);
  }
  mesh->Apply();
  GameObject* batch = GameObject::Create("Static batch", &root);
  batch->SetLayer(group.layer);
  auto* renderer = batch->AddComponent<MeshRenderer>(std::move(mesh), materials.front());
  // Same order as the sub-meshes: material i belongs to sub-mesh i.
  renderer->materials = std::move(materials);
  renderer->castShadows = group.castShadows;
  renderer->receiveShadows = group.receiveShadows;
}

}  // namespace

int CombineStaticRenderers(Transform& root) {
  std::vector<MeshRenderer*> candidates;
  for (MeshRenderer* r : root.gameObject().GetComponentsInChildren<MeshRenderer>(false))
    if (Mergeable(*r)) candidates.push_back(r);
  std::vector<Group> groups;
  std::vector<std::pair<MeshRenderer*, size_t>> members;  // renderer, its group
  for (MeshRenderer* r : candidates) {
    const int layer = r->gameObject().layer();
    size_t g = 0;
    while (g < groups.size() &&
           !(groups[g].castShadows == r->castShadows &&
             groups[g].receiveShadows == r->receiveShadows && groups[g].layer == layer))
      ++g;
    if (g == groups.size()) groups.push_back({r->castShadows, r->receiveShadows, layer, {}, 0});
    ++groups[g].renderers;
    members.push_back({r, g});
  }
  // Takes world space to root space: with the root at x = 10 and a piece at x = 12, both unrotated
  // and unscaled, the piece's vertices move by 2.
  const glm::mat4 worldToRoot = glm::inverse(LocalToWorld(root));
  int merged = 0;
  for (auto [r, g] : members) {
    Group& group = groups[g];
    if (group.renderers < 2) continue;  // a batch of one saves nothing
    const glm::mat4 toRoot = worldToRoot * LocalToWorld(r->transform());
    for (int part = 0; part < r->mesh->subMeshCount(); ++part)
      Append(PartFor(group, r->MaterialFor(part)).mesh, *r->mesh, r->mesh->GetSubMesh(part),
             toRoot);
    // Switched off only once all its parts are copied. A later call passes it over, since
    // Mergeable wants enabled renderers.
    r->SetEnabled(false);
    ++merged;
  }
  for (Group& group : groups)
    if (group.renderers >= 2) MakeBatch(root, group);
  // Counts source renderers, not batches: groups of 3, 1 and 2 give 5.
  return merged;
}

}  // namespace sprint
