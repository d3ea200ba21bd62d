#pragma once
// Draws a mesh with a material at its object's transform. Headless it keeps the same state
// (shown, material, alpha), so tests read what a player would see.
#include "platform/anim/AnimatedProperties.h"
#include "platform/core/Component.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace rb {

class MeshRenderer : public Component, public AnimatedProperties {
  RB_COMPONENT(MeshRenderer)

 public:
  MeshRenderer() = default;
  MeshRenderer(MeshRef meshData, Material surface) : mesh(std::move(meshData)), material(std::move(surface)) {}

  MeshRef mesh;
  Material material;
  bool castShadows = true;

  // Set by the render system each frame from the main camera's view (headless too).
  bool isVisible() const { return visible_; }
  void setVisible(bool visible);

  bool setAnimatedProperty(std::string_view property, float value) override;

 private:
  bool visible_ = false;
};

}  // namespace rb
