/*
 * Builds the primitive shapes and maintains the derived data of a mesh: bounds, normals, triangle
 * order and the released state of its arrays. The round shapes are described as rows of a profile
 * that AddRevolution sweeps around y, with AddDisk closing flat ends; boxes and planes write their
 * vertices directly. Each factory ends in Finish, which orders the triangles by the normals and
 * then calls Apply, so normals must be filled in before that.
 */
#include "platform/render/Mesh.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "platform/math/Mathf.h"

namespace sprint {

namespace {

// Ids come from a counter rather than an address, so a new mesh allocated where a destroyed one
// stood still gets a different key. Being atomic, it allows meshes to be made on several threads.
std::atomic<uint64_t> nextMeshId{1};

// One row of a surface of revolution around y: height, radius and the (radial, up) normal.
struct Row {
  float y, radius, normalRadial, normalUp;
};

// Appends to whatever the mesh already holds. Rows run from top to bottom, and there must be at
// least two, because the v coordinate divides by rows.size() - 1. The default sphere has 11 rows
// of 17 columns, so 187 vertices.
void AddRevolution(Mesh& m, const std::vector<Row>& rows, int segments) {
  const auto base = static_cast<uint32_t>(m.vertices.size());
  const int columns = segments + 1;  // the seam is duplicated so uvs wrap cleanly
  for (size_t r = 0; r < rows.size(); ++r) {
    for (int s = 0; s < columns; ++s) {
      float phi = 2 * Mathf::PI * static_cast<float>(s) / static_cast<float>(segments);
      float c = std::cos(phi), sn = std::sin(phi);
      const Row& row = rows[r];
      m.vertices.push_back({row.radius * c, row.y, row.radius * sn});
      m.normals.push_back(
          Vector3{row.normalRadial * c, row.normalUp, row.normalRadial * sn}.normalized());
      m.uv.push_back({static_cast<float>(s) / static_cast<float>(segments),
                      1 - static_cast<float>(r) / static_cast<float>(rows.size() - 1)});
    }
  }
  // A row of radius 0 (a pole, a cone's tip) closes the band next to it with one triangle per
  // segment: the quad's other half would have no area and only cost the rasteriser its setup.
  auto isPoint = [&](size_t r) { return std::abs(rows[r].radius) < 1e-6f; };
  // Each quad spans rows r and r + 1, with a and d on the upper row and b and c on the lower. The
  // test for a point needs its tolerance because the computed sine of pi is not exactly 0.
  for (size_t r = 0; r + 1 < rows.size(); ++r) {
    for (int s = 0; s < segments; ++s) {
      uint32_t a = base + static_cast<uint32_t>(r * columns + s);
      uint32_t b = a + static_cast<uint32_t>(columns), c = b + 1, d = a + 1;
      if (!isPoint(r + 1)) m.indices.insert(m.indices.end(), {a, b, c});
      if (!isPoint(r)) m.indices.insert(m.indices.end(), {a, c, d});
    }
  }
}

// Adds a fan around a centre vertex. The rim gets its own vertices instead of sharing those of the
// side wall, since the flat normal here would otherwise smooth away the sharp edge.
void AddDisk(Mesh& m, float y, float radius, bool facingUp, int segments) {
  const auto centre = static_cast<uint32_t>(m.vertices.size());
  Vector3 n = facingUp ? Vector3::up() : Vector3::down();
  m.vertices.push_back({0, y, 0});
  m.normals.push_back(n);
  m.uv.push_back({0.5f, 0.5f});
  // One rim vertex more than there are segments: the last repeats the first position, so the final
  // triangle can use centre + 2 + s without wrapping around.
  for (int s = 0; s <= segments; ++s) {
    float phi = 2 * Mathf::PI * static_cast<float>(s) / static_cast<float>(segments);
    m.vertices.push_back({radius * std::cos(phi), y, radius * std::sin(phi)});
    m.normals.push_back(n);
    m.uv.push_back({0.5f + 0.5f * std::cos(phi), 0.5f + 0.5f * std::sin(phi)});
  }
  for (int s = 0; s < segments; ++s)
    m.indices.insert(m.indices.end(), {centre, centre + 1 + s, centre + 2 + s});
}

// Orders every triangle so that cross(b - a, c - a) points the way its vertex normals do, which
// is the front-face rule of the renderer.
void FixWinding(Mesh& m) {
  // Needs one normal per vertex. The three normals are summed, as on curved surfaces they differ;
  // a triangle without area gives a dot product of 0 and stays as it is.
  for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
    uint32_t a = m.indices[i], b = m.indices[i + 1], c = m.indices[i + 2];
    Vector3 face = Vector3::Cross(m.vertices[b] - m.vertices[a], m.vertices[c] - m.vertices[a]);
    Vector3 n = m.normals[a] + m.normals[b] + m.normals[c];
    if (Vector3::Dot(face, n) < 0) std::swap(m.indices[i + 1], m.indices[i + 2]);
  }
}

// The order matters little to the bounds but Apply raises the version, so it comes after the last
// change to the indices.
std::shared_ptr<Mesh> Finish(std::shared_ptr<Mesh> m) {
  FixWinding(*m);
  m->Apply();
  return m;
}

}  // namespace

Mesh::Mesh() : id_(nextMeshId++) {}

// Runs while the arrays are still filled: the count has to be taken before the swaps, as
// indexCount() answers from it afterwards. Sub-meshes and bounds stay, so the mesh can still be
// culled and drawn by part.
void Mesh::ReleaseArrays() {
  releasedIndexCount_ = indices.size();
  arraysReleased_ = true;
  // Swapping with an empty temporary gives the memory back; clear() would keep the capacity.
  for (auto* v : {&vertices, &normals}) std::vector<Vector3>().swap(*v);
  std::vector<Vector2>().swap(uv);
  std::vector<Color>().swap(colors);
  std::vector<uint32_t>().swap(indices);
}

// Without sub-meshes any index means the whole list. Otherwise the index is clamped: with 3 parts,
// 7 gives the last one and -1 the first.
SubMesh Mesh::GetSubMesh(int index) const {
  if (subMeshes.empty()) return {0, static_cast<uint32_t>(indexCount())};
  return subMeshes[static_cast<size_t>(std::clamp(index, 0, subMeshCount() - 1))];
}

// The cross product's length is twice the triangle's area, so large faces weigh more in a shared
// vertex's normal. This does not raise the version; call Apply() afterwards for the device to see
// the result.
void Mesh::RecalculateNormals() {
  normals.assign(vertices.size(), Vector3::zero());
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
    Vector3 face = Vector3::Cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
    normals[a] += face;
    normals[b] += face;
    normals[c] += face;
  }
  for (auto& n : normals) n = n.normalized();
}

void Mesh::RecalculateBounds() {
  if (vertices.empty()) {
    boundsCenter_ = boundsExtents_ = Vector3::zero();
    return;
  }
  // Starting from a real vertex rather than zero keeps the origin out of the box: x values from 2
  // to 6 give centre 4 and extent 2.
  Vector3 lo = vertices[0], hi = vertices[0];
  for (const auto& v : vertices) {
    lo = Vector3::Min(lo, v);
    hi = Vector3::Max(hi, v);
  }
  boundsCenter_ = (lo + hi) * 0.5f;
  boundsExtents_ = (hi - lo) * 0.5f;
}

std::shared_ptr<Mesh> Mesh::Box(Vector3 size) {
  auto m = std::make_shared<Mesh>();
  Vector3 h = size * 0.5f;
  // Each face: its normal n and two edge axes u, v with cross(u, v) = n.
  const Vector3 faces[6][3] = {
      {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
      {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
      {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {0, 1, 0}, {1, 0, 0}}};
  // Corners are not shared between faces, so each face keeps a flat normal and full 0..1 uvs: 24
  // vertices and 36 indices in all.
  for (const auto& f : faces) {
    auto base = static_cast<uint32_t>(m->vertices.size());
    Vector3 n = f[0], u = f[1], v = f[2];
    const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (const auto& c : corners) {
      Vector3 p = n + u * c[0] + v * c[1];
      m->vertices.push_back(Vector3::Scale(p, h));
      m->normals.push_back(n);
      m->uv.push_back({(c[0] + 1) * 0.5f, (c[1] + 1) * 0.5f});
    }
    m->indices.insert(m->indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  return Finish(m);
}

std::shared_ptr<Mesh> Mesh::Sphere(float radius, int segments, int rings) {
  auto m = std::make_shared<Mesh>();
  segments = std::max(segments, 3);
  rings = std::max(rings, 2);
  std::vector<Row> rows;
  for (int i = 0; i <= rings; ++i) {
    float theta = Mathf::PI * static_cast<float>(i) / static_cast<float>(rings);
    rows.push_back(
        {radius * std::cos(theta), radius * std::sin(theta), std::sin(theta), std::cos(theta)});
  }
  AddRevolution(*m, rows, segments);
  return Finish(m);
}

std::shared_ptr<Mesh> Mesh::Capsule(float radius, float height, int segments) {
  auto m = std::make_shared<Mesh>();
  segments = std::max(segments, 3);
  // Half the length of the straight part: radius 0.5 and height 2 give 0.5. A height below twice
  // the radius gives 0, and the shape becomes a sphere of that radius, taller than asked.
  float half = std::max(height * 0.5f - radius, 0.f);
  const int capRings = std::max(segments / 4, 2);
  std::vector<Row> rows;
  for (int i = 0; i <= capRings; ++i) {  // top cap, pole to equator
    float theta = 0.5f * Mathf::PI * static_cast<float>(i) / static_cast<float>(capRings);
    rows.push_back({half + radius * std::cos(theta), radius * std::sin(theta), std::sin(theta),
                    std::cos(theta)});
  }
  // The equator appears again at -half; the band between the two equator rows is the straight
  // wall.
  for (int i = 0; i <= capRings; ++i) {  // bottom cap, equator to pole
    float theta = 0.5f * Mathf::PI * (1 + static_cast<float>(i) / static_cast<float>(capRings));
    rows.push_back({-half + radius * std::cos(theta), radius * std::sin(theta), std::sin(theta),
                    std::cos(theta)});
  }
  AddRevolution(*m, rows, segments);
  return Finish(m);
}

std::shared_ptr<Mesh> Mesh::Cylinder(float radius, float height, int segments) {
  auto m = std::make_shared<Mesh>();
  segments = std::max(segments, 3);
  float h = height * 0.5f;
  AddRevolution(*m, {{h, radius, 1, 0}, {-h, radius, 1, 0}}, segments);
  AddDisk(*m, h, radius, true, segments);
  AddDisk(*m, -h, radius, false, segments);
  return Finish(m);
}

std::shared_ptr<Mesh> Mesh::Cone(float radius, float height, int segments) {
  auto m = std::make_shared<Mesh>();
  segments = std::max(segments, 3);
  float h = height * 0.5f;
  // The side runs outward by radius while it drops by height, so (height, radius) is perpendicular
  // to it. The tip is a full row of vertices at one position, each with the normal of its own
  // direction.
  AddRevolution(*m, {{h, 0, height, radius}, {-h, radius, height, radius}}, segments);
  AddDisk(*m, -h, radius, false, segments);
  return Finish(m);
}

std::shared_ptr<Mesh> Mesh::Plane(Vector2 size, int divisions) {
  auto m = std::make_shared<Mesh>();
  divisions = std::max(divisions, 1);
  for (int i = 0; i <= divisions; ++i) {
    for (int j = 0; j <= divisions; ++j) {
      float u = static_cast<float>(i) / static_cast<float>(divisions);
      float v = static_cast<float>(j) / static_cast<float>(divisions);
      m->vertices.push_back({(u - 0.5f) * size.x, 0, (v - 0.5f) * size.y});
      m->normals.push_back(Vector3::up());
      m->uv.push_back({u, v});
    }
  }
  const auto row = static_cast<uint32_t>(divisions + 1);
  for (int i = 0; i < divisions; ++i) {
    for (int j = 0; j < divisions; ++j) {
      // Vertices are stored with z running fastest, so a + 1 is the next in z and a + row the next
      // in x.
      uint32_t a = static_cast<uint32_t>(i) * row + static_cast<uint32_t>(j);
      uint32_t b = a + 1, c = a + row + 1, d = a + row;
      m->indices.insert(m->indices.end(), {a, b, c, a, c, d});
    }
  }
  return Finish(m);
}

}  // namespace sprint
