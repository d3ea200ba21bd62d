/*
 * Keeps the object tree and the two things each object derives from its ancestors: whether it is
 * effectively active, and its world matrix. Activity is pushed down the tree when a flag changes,
 * while matrices are worked out on demand and checked against the parent's stamp. Changes to
 * structure or activity are told to the scene, which also awakes components when they first become
 * active in a running scene.
 */
#include "platform/core/GameObject.h"

#include "platform/core/Scene.h"

namespace rb {

GameObject::GameObject(Scene& scene, std::string name, GameObject* parent)
    : scene_(&scene),
      parent_(parent),
      name_(std::move(name)),
      id_(scene.nextObjectId()),
      ancestorsActive_(parent == nullptr || parent->activeInHierarchy()) {}

GameObject::~GameObject() = default;

void GameObject::refreshAncestorsActive() {
  for (auto& child : children_) {
    // Set before descending, because the child's own activeInHierarchy() reads it for the level
    // below.
    child->ancestorsActive_ = activeInHierarchy();
    child->refreshAncestorsActive();
  }
}

void GameObject::setActive(bool active) {
  if (active == active_) return;
  const bool wasActive = activeInHierarchy();
  active_ = active;
  // Before the hooks below run: they may ask any object of the subtree.
  refreshAncestorsActive();
  scene_->structureChanged();
  const bool nowActive = activeInHierarchy();
  // Under an inactive ancestor the effective state stays false, so no component hears of the
  // change.
  if (wasActive != nowActive) propagateActivation(nowActive);
}

// Walks the subtree whose effective activity changed: first activation awakes components;
// enabled components hear onEnable / onDisable.
void GameObject::propagateActivation(bool nowActive) {
  if (scene_->running()) {
    for (auto& c : components_) {
      if (nowActive && !c->awoken_) {
        // awakeComponent also calls onEnable for an enabled component; going on to the code below
        // would call it twice.
        scene_->awakeComponent(*c);
        continue;
      }
      if (!c->enabled_ || !c->awoken_) continue;
      if (nowActive) {
        c->onEnable();
      } else {
        c->onDisable();
      }
    }
  }
  for (auto& child : children_)
    if (child->active_) child->propagateActivation(nowActive);
}

const glm::mat4& GameObject::cachedWorld() const {
  // The parent is brought up to date first, so the stamp read next is current. If a root moves,
  // its stamp goes from 1 to 2; a child that used 1 sees the difference, recomputes and raises its
  // own stamp for its children.
  const glm::mat4* parentWorld = parent_ ? &parent_->cachedWorld() : nullptr;
  const std::uint64_t parentStamp = parent_ ? parent_->worldStamp_ : 0;
  if (worldStamp_ != 0 && parentStamp == parentStampUsed_ && transform_ == worldFrom_) return world_;
  const glm::mat4 local = transform_.localMatrix();
  world_ = parentWorld ? *parentWorld * local : local;
  worldFrom_ = transform_;
  parentStampUsed_ = parentStamp;
  ++worldStamp_;
  return world_;
}

glm::mat4 GameObject::worldMatrix() const { return cachedWorld(); }

glm::vec3 GameObject::worldPosition() const { return glm::vec3(worldMatrix()[3]); }

void GameObject::setWorldPosition(const glm::vec3& position) {
  if (parent_ == nullptr) {
    transform_.position = position;
    return;
  }
  // The parent's matrix must be invertible. With a parent merely shifted to (10, 0, 0), world (12,
  // 0, 0) becomes local (2, 0, 0).
  transform_.position = glm::vec3(glm::inverse(parent_->worldMatrix()) * glm::vec4(position, 1.0f));
}

GameObject& GameObject::createChild(std::string name) {
  scene_->structureChanged();
  children_.push_back(std::make_unique<GameObject>(*scene_, std::move(name), this));
  return *children_.back();
}

GameObject* GameObject::findChild(std::string_view path) const {
  const auto slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (const auto& child : children_) {
    if (child->name_ != head) continue;
    if (slash == std::string_view::npos) return child.get();
    // Siblings may share a name: for "a/b", an "a" without a "b" is passed over and the next "a"
    // tried.
    if (auto* found = child->findChild(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

std::string GameObject::path() const { return parent_ ? parent_->path() + "/" + name_ : name_; }

void GameObject::attach(std::unique_ptr<Component> component) {
  component->object_ = this;
  Component& ref = *component;
  components_.push_back(std::move(component));
  scene_->structureChanged();
  // Otherwise awake() waits for Scene::activate or for the object's activation.
  if (scene_->running() && activeInHierarchy()) scene_->awakeComponent(ref);
}

}  // namespace rb
