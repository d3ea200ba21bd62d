/*
 * Owns the root objects and takes their components through their lives: awake on activation, start
 * before the first update, the update passes, and onDestroy at the end. Hooks called here run
 * through guarded, so a standard exception is reported to the engine and the pass goes on. destroy
 * only queues an object and flushDestroyed frees it, which keeps the component pointers collected
 * for a pass valid while it runs. The list of live components is cached until the structure
 * version moves on.
 */
#include "platform/core/Scene.h"

#include <algorithm>
#include <exception>

#include "platform/core/Engine.h"

namespace rb {

namespace {

template <class Hook>
void guarded(Engine& engine, Component& c, std::string_view hook, Hook&& run) {
  try {
    run();
  } catch (const std::exception& e) {
    engine.reportComponentError(c, hook, e.what());
  }
}

}  // namespace

Scene::Scene(Engine& engine, std::string name) : engine_(&engine), name_(std::move(name)) {}

Scene::~Scene() {
  // Components hear onDestroy while the whole scene still exists, then everything goes.
  running_ = false;
  forEachObject([&](GameObject& object) {
    for (auto& c : object.components_) {
      // Components that never awoke, such as those of an object that was never active, do not hear
      // onDestroy.
      if (c->awoken_) guarded(*engine_, *c, "onDestroy", [&] { c->onDestroy(); });
    }
  });
  roots_.clear();
  systemList_.clear();
}

GameObject& Scene::createObject(std::string name) {
  structureChanged();
  roots_.push_back(std::make_unique<GameObject>(*this, std::move(name), nullptr));
  return *roots_.back();
}

// The object stays in the tree, and can still be found, until flushDestroyed runs.
void Scene::destroy(GameObject& object) {
  if (object.pendingDestroy_) return;
  object.pendingDestroy_ = true;
  pendingDestroy_.push_back(&object);
}

// A path is followed down from the roots, while a bare name is looked for in the whole tree and
// the first match wins. Inactive objects are found too, unlike in the searches by tag.
GameObject* Scene::find(std::string_view path) const {
  if (path.find('/') != std::string_view::npos) {
    const auto slash = path.find('/');
    for (const auto& root : roots_)
      if (root->name() == path.substr(0, slash))
        if (auto* found = root->findChild(path.substr(slash + 1))) return found;
    return nullptr;
  }
  GameObject* found = nullptr;
  forEachObject([&](GameObject& object) {
    if (found == nullptr && object.name() == path) found = &object;
  });
  return found;
}

GameObject* Scene::findWithTag(std::string_view tag) const {
  GameObject* found = nullptr;
  forEachObject([&](GameObject& object) {
    if (found == nullptr && object.tag() == tag && object.activeInHierarchy()) found = &object;
  });
  return found;
}

std::vector<GameObject*> Scene::findAllWithTag(std::string_view tag) const {
  std::vector<GameObject*> found;
  forEachObject([&](GameObject& object) {
    if (object.tag() == tag && object.activeInHierarchy()) found.push_back(&object);
  });
  return found;
}

Component* Scene::findComponentByTypeName(std::string_view typeName) const {
  Component* found = nullptr;
  forEachObject([&](GameObject& object) {
    for (const auto& c : object.components())
      if (found == nullptr && c->typeName() == typeName) found = c.get();
  });
  return found;
}

void Scene::activate() {
  running_ = true;
  // Collect first: awake() may create objects, which awake themselves on creation.
  std::vector<Component*> toAwake;
  forEachObject([&](GameObject& object) {
    if (!object.activeInHierarchy()) return;
    for (auto& c : object.components_) toAwake.push_back(c.get());
  });
  // An earlier awake() may switch an object off and on again, which awakes its components through
  // propagateActivation; the flag check keeps them from awaking twice.
  for (Component* c : toAwake)
    if (!c->awoken_) awakeComponent(*c);
}

void Scene::awakeComponent(Component& c) {
  // Set before the call, so an awake() that toggles its own object does not awake this component
  // again.
  c.awoken_ = true;
  guarded(*engine_, c, "awake", [&] { c.awake(); });
  // Tested after awake(), so a component that disables itself there hears no onEnable.
  if (c.enabled_) guarded(*engine_, c, "onEnable", [&] { c.onEnable(); });
  // Disabled components are queued as well; runStarts holds them until they are enabled.
  pendingStarts_.push_back(&c);
}

void Scene::runStarts() {
  // start() runs once, before the first update, for components that are active and enabled;
  // the rest wait in the list.
  std::vector<Component*> waiting;
  std::vector<Component*> due;
  // Swapping empties the list first, so components awoken by a start() below are queued for the
  // next frame instead of changing the list being walked.
  due.swap(pendingStarts_);
  for (Component* c : due) {
    if (c->gameObject().pendingDestroy()) continue;
    if (!c->isActiveAndEnabled()) {
      waiting.push_back(c);
      continue;
    }
    // Set before the call, so a component whose start() throws still gets its updates.
    c->started_ = true;
    guarded(*engine_, *c, "start", [&] { c->start(); });
  }
  pendingStarts_.insert(pendingStarts_.end(), waiting.begin(), waiting.end());
}

// A copy, so a pass is safe against additions. An inactive object's subtree is inactive as a
// whole, so the walk leaves it at once.
std::vector<Component*> Scene::liveComponents() {
  if (liveVersion_ != structureVersion_) {
    live_.clear();
    auto walk = [&](auto&& self, const GameObject& object) -> void {
      if (!object.activeSelf()) return;
      // Disabled components are listed too, and each pass tests for them, so the list does not
      // depend on the enabled flag.
      for (const auto& c : object.components()) live_.push_back(c.get());
      for (const auto& child : object.children()) self(self, *child);
    };
    for (const auto& root : roots_) walk(walk, *root);
    liveVersion_ = structureVersion_;
  }
  return live_;
}

void Scene::runUpdates() {
  // State is tested at each component's turn, because an earlier update() in the same pass may
  // have disabled it or its object.
  for (Component* c : liveComponents())
    if (c->started_ && c->isActiveAndEnabled()) guarded(*engine_, *c, "update", [&] { c->update(); });
}

void Scene::runFixedUpdates() {
  for (Component* c : liveComponents())
    if (c->started_ && c->isActiveAndEnabled()) guarded(*engine_, *c, "fixedUpdate", [&] { c->fixedUpdate(); });
}

void Scene::runLateUpdates() {
  for (Component* c : liveComponents())
    if (c->started_ && c->isActiveAndEnabled()) guarded(*engine_, *c, "lateUpdate", [&] { c->lateUpdate(); });
}

void Scene::flushDestroyed() {
  // One at a time: destroying an object also takes its queued descendants off the list.
  while (!pendingDestroy_.empty()) {
    // Taken from the front until the list is empty, so objects queued by an onDestroy during the
    // flush go in this flush too.
    GameObject* object = pendingDestroy_.front();
    pendingDestroy_.erase(pendingDestroy_.begin());
    destroyNow(*object);
  }
}

void Scene::destroyNow(GameObject& object) {
  structureChanged();
  std::vector<GameObject*> subtree;
  auto collect = [&](auto&& self, GameObject& o) -> void {
    subtree.push_back(&o);
    for (auto& child : o.children_) self(self, *child);
  };
  collect(collect, object);
  // Hooks run over the whole subtree, parents first, before anything is freed, so an onDestroy can
  // still reach the objects around it. For each object the systems are told before its components.
  for (GameObject* o : subtree) {
    for (auto& system : systemList_) system->onDestroyObject(*o);
    for (auto& c : o->components_) {
      // Delayed calls and pending starts hold plain pointers to the component, so they are dropped
      // before it is freed.
      scheduler_.cancelAll(*c);
      realtimeScheduler_.cancelAll(*c);
      std::erase(pendingStarts_, c.get());
      if (c->awoken_) guarded(*engine_, *c, "onDestroy", [&] { c->onDestroy(); });
    }
  }
  // Done after the hooks, since an onDestroy may itself have queued objects of this subtree.
  for (GameObject* o : subtree) std::erase(pendingDestroy_, o);
  auto& siblings = object.parent_ ? object.parent_->children_ : roots_;
  // Erasing the owning pointer frees the object and all below it, so this comes last.
  std::erase_if(siblings, [&](const std::unique_ptr<GameObject>& o) { return o.get() == &object; });
}

}  // namespace rb
