#pragma once
// Static batching: the mesh renderers under a root that are marked static (their objects never
// move, switch off or change their mesh) are merged into one renderer per shadow setting and
// layer, with one sub-mesh per material, on a new child "Static batch" of the root. A course
// section then costs the renderer a few draws instead of one per piece, and the batch goes with
// the root when it is destroyed. Materials stay shared, so recolouring one still recolours every
// piece that uses it. The merged renderers are switched off; their objects, colliders and
// everything else stay as they were.
//
// Vertices are baked into the root's space (positions through the piece's placement relative to
// the root, normals through its inverse transpose, triangles turned round where a placement
// mirrors). Renderers with a blended material or a cheaper cut are left alone: the first are
// sorted one by one, the second choose their cut by distance.
namespace sprint {

class Transform;

// Returns how many renderers were merged (0: nothing to merge, no batch made).
int CombineStaticRenderers(Transform& root);

}  // namespace sprint
