#pragma once
// Draws a mesh with a material at its object's transform. Headless it keeps the same state
// (shown, material, alpha, visibility), so tests read what a player would see.
#include "platform/anim/AnimatedProperties.h"
#include "platform/render/Material.h"
#include "platform/core/Mesh.h"
#include "platform/render/Renderer.h"

namespace rb {

class MeshRenderer : public Renderer, public AnimatedProperties {
  RB_COMPONENT(MeshRenderer)

 public:
  MeshRenderer() = default;
  MeshRenderer(MeshRef meshData, Material surface) : mesh(std::move(meshData)), material(std::move(surface)) {}

  MeshRef mesh;
  Material material;
  bool castShadows = true;
  bool receiveShadows = true;
  bool isStatic = false;  // scenery that never moves: StaticBatch may merge it into a batch

  bool worldBounds(BoundingSphere& bounds) const override;
  RenderItem renderItem() override { return this; }
  bool setAnimatedProperty(std::string_view property, float value) override;

 private:
  mutable const Mesh* boundsOf_ = nullptr;  // the mesh the cached local bounds belong to
  mutable BoundingSphere localBounds_;
};

}  // namespace rb
