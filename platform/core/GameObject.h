#pragma once
// A scene object: name, tag, physics layer, active flag, transform, children and components.
// Objects are owned by their parent (or by the scene for roots) and destroyed at frame end.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Transform.h"

namespace rb {

class Scene;

class GameObject {
 public:
  GameObject(Scene& scene, std::string name, GameObject* parent);
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  int layer() const { return layer_; }
  void setLayer(int layer) { layer_ = layer; }
  std::uint64_t id() const { return id_; }

  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const { return active_ && ancestorsActive_; }
  void setActive(bool active);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  glm::mat4 worldMatrix() const;
  glm::vec3 worldPosition() const;
  void setWorldPosition(const glm::vec3& position);

  GameObject* parent() const { return parent_; }
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  GameObject& createChild(std::string name);
  // A child by name, or by a path of names separated by '/'; nullptr when absent.
  GameObject* findChild(std::string_view path) const;
  std::string path() const;

  Scene& scene() const { return *scene_; }

  template <class T, class... Args>
  T& addComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    attach(std::move(component));
    return ref;
  }
  template <class T>
  T* getComponent() const {
    for (const auto& c : components_)
      if (auto* typed = dynamic_cast<T*>(c.get())) return typed;
    return nullptr;
  }
  template <class T>
  T* getComponentInChildren() const {
    if (auto* own = getComponent<T>()) return own;
    for (const auto& child : children_)
      if (auto* found = child->getComponentInChildren<T>()) return found;
    return nullptr;
  }
  template <class T>
  void getComponentsInChildren(std::vector<T*>& out) const {
    for (const auto& c : components_)
      if (auto* typed = dynamic_cast<T*>(c.get())) out.push_back(typed);
    for (const auto& child : children_) child->getComponentsInChildren(out);
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  bool pendingDestroy() const { return pendingDestroy_; }

 private:
  friend class Scene;
  void attach(std::unique_ptr<Component> component);
  void propagateActivation(bool nowActive);
  // The objects below learn whether all above them are active.
  void refreshAncestorsActive();
  // Worked out again only when this transform or one above it changed since the last call.
  const glm::mat4& cachedWorld() const;

  Scene* scene_;
  GameObject* parent_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  std::uint64_t id_;
  bool active_ = true;
  bool ancestorsActive_ = true;
  bool pendingDestroy_ = false;
  Transform transform_;
  // The world matrix as last worked out: from this transform and the parent's matrix of that
  // stamp. Each new matrix gets a new stamp, so the objects below see that theirs is stale.
  mutable Transform worldFrom_;
  mutable glm::mat4 world_{1.0f};
  mutable std::uint64_t worldStamp_ = 0;
  mutable std::uint64_t parentStampUsed_ = 0;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace rb
