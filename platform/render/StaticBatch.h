#pragma once
// Static batching: the static MeshRenderers (isStatic) below an object are merged into one mesh
// per material, their vertices moved to world space (the object's own space, which is world
// space for scenery at the origin), and drawn by one renderer each on a new
// object. The originals are switched off (their colliders and everything else stay as they
// were). Scenery built from many small pieces then costs one draw call per material.
#include <cstddef>
#include <vector>

namespace rb {

class GameObject;
class MeshRenderer;

struct StaticBatchResult {
  GameObject* root = nullptr;            // "StaticBatches", a child of the combined object
  std::vector<MeshRenderer*> batches;    // one per material
  std::size_t merged = 0;                // originals switched off
};

// Merges the shown static renderers below `root` (its own included). Materials that differ
// only in their colour share a batch: the colour goes into the vertex colours. Meshes keep
// their uvs when every part of a batch has them. Calling it again merges nothing more.
StaticBatchResult combineStatic(GameObject& root);

}  // namespace rb
