#pragma once
// The scene's renderers, for the passes that draw them and the visibility pass: a renderer joins
// when it is switched on in the running scene (awake, enabled, its object active) and leaves when
// it is switched off or destroyed, through the Registration it holds. Each entry knows its kind,
// so a pass picks meshes, sprites, particles, trails and texts without asking every component.
//
// Entries come in scene order (depth first, in creation order; on one object, component order),
// whatever order they were switched on in: draw order among equal distances and the order of the
// visibility hooks follow the scene, not the history of enabling. The order is found again by
// one walk of the scene after the list has changed, never per frame while it stays the same.
#include <cstdint>
#include <unordered_map>
#include <variant>
#include <vector>

#include "platform/core/SceneSystem.h"

namespace rb {

class Component;
class MeshRenderer;
class ParticleSystem;
class Renderer;
class Scene;
class SpriteRenderer;
class TextMesh;
class TrailRenderer;

// A renderer as the kind the passes draw it as.
using RenderItem = std::variant<MeshRenderer*, SpriteRenderer*, ParticleSystem*, TrailRenderer*, TextMesh*>;

class RenderList : public SceneSystem {
 public:
  struct Entry {
    Renderer* renderer;
    RenderItem item;
  };

  // A renderer's place on the list: it leaves the list when this is reset or destroyed.
  class Registration {
   public:
    Registration() = default;
    Registration(Registration&& other) noexcept;
    Registration& operator=(Registration&& other) noexcept;
    Registration(const Registration&) = delete;
    Registration& operator=(const Registration&) = delete;
    ~Registration();

    bool listed() const { return list_ != nullptr; }

   private:
    friend class RenderList;
    Registration(RenderList& list, const Renderer& renderer) : list_(&list), renderer_(&renderer) {}
    void leave();

    RenderList* list_ = nullptr;
    const Renderer* renderer_ = nullptr;
  };

  explicit RenderList(Scene& scene) : scene_(scene) {}
  RenderList(const RenderList&) = delete;
  RenderList& operator=(const RenderList&) = delete;

  // The scene's list, made empty at first use.
  static RenderList& of(Scene& scene);

  [[nodiscard]] Registration add(Renderer& renderer);

  // Every listed renderer, in scene order. The reference holds until the list next changes.
  const std::vector<Entry>& entries();
  // The listed renderers that come after `mark` in scene order (mark itself listed or not): where
  // a pass picks up again when the hooks it called changed the list under it.
  std::vector<Entry> entriesAfter(const Component& mark) const;

  std::size_t size() const { return members_.size(); }
  bool contains(const Renderer& renderer) const;
  // Changes with every renderer that joins or leaves.
  std::uint64_t version() const { return version_; }

 private:
  void remove(const Renderer& renderer);
  std::vector<Entry> inSceneOrder(const Component* after) const;

  Scene& scene_;
  std::unordered_map<const Component*, Entry> members_;
  std::vector<Entry> ordered_;
  std::uint64_t version_ = 0;
  std::uint64_t orderedVersion_ = 0;
};

}  // namespace rb
