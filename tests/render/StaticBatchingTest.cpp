// Static batching on its own, with a handful of pieces under a root placed away from the origin.
#include <gtest/gtest.h>

#include <algorithm>

#include "TestEngine.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/StaticBatching.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace sprint {
namespace {

class StaticBatchingTest : public ::testing::Test {
 protected:
  // The offset tells the root's space from the world's: a batch built from world positions would
  // have its bounds 100 too far along z.
  StaticBatchingTest() { root->transform().SetPosition({0, 0, 100}); }
  // The position is local to the root. Pieces given the same material pointer are the ones
  // expected to share a sub-mesh.
  MeshRenderer* Piece(Vector3 at, MaterialPtr material, bool isStatic = true) {
    GameObject* go = GameObject::Create("Piece", &root->transform());
    go->transform().SetLocalPosition(at);
    auto* r = go->AddComponent<MeshRenderer>(Mesh::Box(), std::move(material));
    r->isStatic = isStatic;
    return r;
  }
  // Members are built in the order they are declared, so the engine is up before the root object
  // is created, and it is destroyed after the members below it.
  Engine engine{test::QuietConfig()};
  GameObject* root = GameObject::Create("Section");
  MaterialPtr sand = Material::Create(Color::Hex(0xe9d8a6));
  MaterialPtr kerb = Material::Create(Color::white());
};

TEST_F(StaticBatchingTest, MergesStaticSolidPiecesPerShadowSettingWithASubMeshPerMaterial) {
  MeshRenderer* left = Piece({-2, 0, 0}, sand);
  MeshRenderer* right = Piece({2, 0, 0}, kerb);
  MeshRenderer* mirrored = Piece({0, 0, 5}, sand);
  // A negative scale on one axis reverses the winding of the triangles, so merging has to swap
  // their order as well as move the vertices.
  mirrored->transform().SetLocalScale({-1, 1, 1});
  struct Kept {
    const char* why;
    MeshRenderer* renderer;
  };
  // Each of these differs from the mergeable pieces in one respect, so a failure names the rule
  // that broke. The last two get their difference just below, once their renderers exist.
  const Kept kept[] = {
      {"it moves", Piece({0, 0, 8}, sand, false)},
      {"it is blended", Piece({0, 0, 9}, Material::Create(Color(1, 1, 1, 0.5f), true))},
      {"alone in casting no shadow", Piece({0, 0, 10}, sand)},
      {"it has a cheaper cut", Piece({0, 0, 11}, sand)},
  };
  // Shadow settings are not mixed in one batch, and a group of one has nothing to merge with.
  kept[2].renderer->castShadows = false;
  kept[3].renderer->lowDetailMesh = Mesh::Box();
  // Already disabled before merging, so its state afterwards proves little; the count of 3 and the
  // sand's index count show that it was left out.
  MeshRenderer* off = Piece({0, 0, 12}, sand);
  off->SetEnabled(false);

  // The result counts the source renderers merged, not the batches made: three pieces went into
  // one batch.
  EXPECT_EQ(CombineStaticRenderers(root->transform()), 3);
  // The sources are switched off because the batch now draws their geometry; left on, they would
  // be drawn twice.
  for (MeshRenderer* merged : {left, right, mirrored}) EXPECT_FALSE(merged->enabled());
  for (const Kept& k : kept) EXPECT_TRUE(k.renderer->enabled()) << k.why;
  EXPECT_FALSE(off->enabled());

  Transform* found = root->transform().Find("Static batch");
  ASSERT_NE(found, nullptr);
  auto* batch = found->gameObject().GetComponent<MeshRenderer>();
  ASSERT_NE(batch, nullptr);
  // Material i belongs to sub-mesh i, which the index counts below confirm: sand has two boxes,
  // the kerb one.
  ASSERT_EQ(batch->materials.size(), 2u);
  EXPECT_EQ(batch->materials[0], sand) << "shared: recolouring the sand recolours the batch";
  EXPECT_EQ(batch->materials[1], kerb);
  const Mesh& mesh = *batch->mesh;
  ASSERT_EQ(mesh.subMeshCount(), 2);
  // A box is 6 faces of 2 triangles, 36 indices; the left and the mirrored box make 72.
  EXPECT_EQ(mesh.GetSubMesh(0).indexCount, 2 * 36u);
  EXPECT_EQ(mesh.GetSubMesh(1).indexCount, 36u);
  // In the root's space: from the left box's edge to the right one's, and to the mirrored box.
  EXPECT_LT((mesh.boundsCenter() - Vector3{0, 0, 2.5f}).magnitude(), 1e-4f);
  // Boxes reach 0.5 from their centres: x runs from -2.5 to 2.5 and z from -0.5 to 5.5, hence
  // centre 2.5 and extent 3. A kept piece merged by mistake, at z 8 or beyond, would stretch this.
  EXPECT_LT((mesh.boundsExtents() - Vector3{2.5f, 0.5f, 3}).magnitude(), 1e-4f);
  int inward = 0;
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    uint32_t a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
    Vector3 face =
        Vector3::Cross(mesh.vertices[b] - mesh.vertices[a], mesh.vertices[c] - mesh.vertices[a]);
    // Only the sign matters, so neither vector is normalised: it is negative when the winding
    // faces against the stored normals.
    if (Vector3::Dot(face, mesh.normals[a] + mesh.normals[b] + mesh.normals[c]) < 0) ++inward;
  }
  EXPECT_EQ(inward, 0) << "the mirrored box's triangles are turned round with it";

  // The second pass meets the finished batch and the four kept pieces, and finds no two that may
  // be joined.
  EXPECT_EQ(CombineStaticRenderers(root->transform()), 0) << "a batch is not merged again";
}

}  // namespace
}  // namespace sprint
