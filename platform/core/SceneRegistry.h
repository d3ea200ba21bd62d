#pragma once
// The scene's switched-on components of one kind (cameras, lights, virtual cameras), so that a
// frame finds them without walking the scene. A component joins in onEnable and leaves in
// onDisable or when destroyed, through the Registration it holds.
//
// Members come in scene order (depth first, in creation order; on one object, component order),
// whatever order they were switched on in, so "the first enabled camera" means what a scene walk
// would find. The order is found again by one walk after the set changed, never per frame.
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/Scene.h"
#include "platform/core/SceneSystem.h"

namespace rb {

template <class T>
class SceneRegistry : public SceneSystem {
 public:
  // A member's place in the registry: it leaves when this is reset or destroyed.
  class Registration {
   public:
    Registration() = default;
    Registration(Registration&& other) noexcept
        : registry_(std::exchange(other.registry_, nullptr)), member_(std::exchange(other.member_, nullptr)) {}
    Registration& operator=(Registration&& other) noexcept {
      if (this != &other) {
        leave();
        registry_ = std::exchange(other.registry_, nullptr);
        member_ = std::exchange(other.member_, nullptr);
      }
      return *this;
    }
    Registration(const Registration&) = delete;
    Registration& operator=(const Registration&) = delete;
    ~Registration() { leave(); }

    bool listed() const { return registry_ != nullptr; }

   private:
    friend class SceneRegistry;
    Registration(SceneRegistry& registry, const T& member) : registry_(&registry), member_(&member) {}
    void leave() {
      if (registry_ != nullptr) registry_->remove(*member_);
      registry_ = nullptr;
      member_ = nullptr;
    }

    SceneRegistry* registry_ = nullptr;
    const T* member_ = nullptr;
  };

  explicit SceneRegistry(const Scene& scene) : scene_(scene) {}
  SceneRegistry(const SceneRegistry&) = delete;
  SceneRegistry& operator=(const SceneRegistry&) = delete;

  // The scene's registry, made empty at first use.
  static SceneRegistry& of(Scene& scene) {
    if (auto* registry = scene.system<SceneRegistry>()) return *registry;
    return scene.addSystem<SceneRegistry>(scene);
  }
  // Every switched-on member of a scene, in scene order; empty when none was ever switched on.
  // The reference holds until the registry next changes.
  static const std::vector<T*>& membersOf(const Scene& scene) {
    static const std::vector<T*> kNone;
    auto* registry = scene.system<SceneRegistry>();
    return registry != nullptr ? registry->members() : kNone;
  }

  [[nodiscard]] Registration add(T& member) {
    if (members_.emplace(&member, &member).second) reordered_ = false;
    return Registration(*this, member);
  }

  const std::vector<T*>& members() {
    if (!reordered_) {
      ordered_ = inSceneOrder();
      reordered_ = true;
    }
    return ordered_;
  }

  std::size_t size() const { return members_.size(); }
  bool contains(const T& member) const { return members_.contains(&member); }

 private:
  void remove(const T& member) {
    if (members_.erase(&member) > 0) reordered_ = false;
  }

  std::vector<T*> inSceneOrder() const {
    std::vector<T*> out;
    if (members_.empty()) return out;
    out.reserve(members_.size());
    scene_.forEachObject([&](GameObject& object) {
      for (const auto& c : object.components())
        if (auto it = members_.find(c.get()); it != members_.end()) out.push_back(it->second);
    });
    return out;
  }

  const Scene& scene_;
  std::unordered_map<const Component*, T*> members_;
  std::vector<T*> ordered_;
  bool reordered_ = true;  // ordered_ holds the members as they are now
};

}  // namespace rb
