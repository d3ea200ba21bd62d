#pragma once
// A running scene: its root objects, its systems and its delayed calls. A scene is built by a
// registered builder; loading another scene destroys every object of this one.
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Scheduler.h"
#include "platform/core/SceneSystem.h"

namespace rb {

class Engine;

class Scene {
 public:
  Scene(Engine& engine, std::string name);
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  const std::string& name() const { return name_; }
  Engine& engine() const { return *engine_; }
  bool running() const { return running_; }

  GameObject& createObject(std::string name);
  // Destroyed at the end of the frame, never in the middle of a pass.
  void destroy(GameObject& object);

  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
  // By path from a root ("Canvas/Ready/Start"), or by name anywhere when the path has no '/'.
  GameObject* find(std::string_view path) const;
  GameObject* findWithTag(std::string_view tag) const;
  std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
  // Visits every object depth-first in creation order.
  template <class Visit>
  void forEachObject(Visit&& visit) const;
  // The first component of this type in the scene (any object, active or not).
  template <class T>
  T* findComponent() const;
  Component* findComponentByTypeName(std::string_view typeName) const;

  template <class T, class... Args>
  T& addSystem(Args&&... args);
  template <class T>
  T* system() const;
  const std::vector<std::unique_ptr<SceneSystem>>& systems() const { return systemList_; }

  Scheduler& scheduler() { return scheduler_; }
  Scheduler& realtimeScheduler() { return realtimeScheduler_; }

  std::uint64_t nextObjectId() { return nextObjectId_++; }

 private:
  friend class Engine;
  friend class GameObject;
  void activate();                     // awake every active component, in creation order
  void awakeComponent(Component& component);
  void runStarts();
  void runUpdates();
  void runFixedUpdates();
  void runLateUpdates();
  void flushDestroyed();
  void destroyNow(GameObject& object);
  // The components of active objects, in scene order; walked again only after an object was
  // made, destroyed, switched on or off, or given a component.
  std::vector<Component*> liveComponents();
  void structureChanged() { ++structureVersion_; }

  Engine* engine_;
  std::string name_;
  bool running_ = false;
  std::vector<std::unique_ptr<GameObject>> roots_;
  std::vector<Component*> pendingStarts_;
  std::vector<GameObject*> pendingDestroy_;
  std::unordered_map<std::type_index, SceneSystem*> systemsByType_;
  std::vector<std::unique_ptr<SceneSystem>> systemList_;
  Scheduler scheduler_;
  Scheduler realtimeScheduler_;
  std::uint64_t nextObjectId_ = 1;
  std::uint64_t structureVersion_ = 0;
  std::uint64_t liveVersion_ = ~std::uint64_t{0};
  std::vector<Component*> live_;
};

template <class Visit>
void Scene::forEachObject(Visit&& visit) const {
  auto walk = [&](auto&& self, const GameObject& object) -> void {
    visit(const_cast<GameObject&>(object));
    for (const auto& child : object.children()) self(self, *child);
  };
  for (const auto& root : roots_) walk(walk, *root);
}

template <class T>
T* Scene::findComponent() const {
  // Depth first like forEachObject, stopping at the first found.
  auto walk = [](auto&& self, const GameObject& object) -> T* {
    if (T* found = object.getComponent<T>()) return found;
    for (const auto& child : object.children())
      if (T* found = self(self, *child)) return found;
    return nullptr;
  };
  for (const auto& root : roots_)
    if (T* found = walk(walk, *root)) return found;
  return nullptr;
}

template <class T, class... Args>
T& Scene::addSystem(Args&&... args) {
  auto system = std::make_unique<T>(std::forward<Args>(args)...);
  T& ref = *system;
  systemsByType_[std::type_index(typeid(T))] = system.get();
  systemList_.push_back(std::move(system));
  return ref;
}

template <class T>
T* Scene::system() const {
  auto it = systemsByType_.find(std::type_index(typeid(T)));
  return it == systemsByType_.end() ? nullptr : static_cast<T*>(it->second);
}

}  // namespace rb
