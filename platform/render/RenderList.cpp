/*
 * Membership lives in a hash map keyed by address, and a version number rises with each change to
 * it. The ordered view is rebuilt by a scene walk only when its own version has fallen behind. A
 * Registration takes its renderer off the list when destroyed or assigned over, so it must not
 * outlive the list.
 */
#include "platform/render/RenderList.h"

#include <utility>

#include "platform/core/Scene.h"
#include "platform/render/Renderer.h"

namespace rb {

RenderList::Registration::Registration(Registration&& other) noexcept
    : list_(std::exchange(other.list_, nullptr)), renderer_(std::exchange(other.renderer_, nullptr)) {}

RenderList::Registration& RenderList::Registration::operator=(Registration&& other) noexcept {
  if (this != &other) {
    // Leave the old place first, or that renderer would stay listed with nothing left to remove
    // it.
    leave();
    list_ = std::exchange(other.list_, nullptr);
    renderer_ = std::exchange(other.renderer_, nullptr);
  }
  return *this;
}

RenderList::Registration::~Registration() { leave(); }

void RenderList::Registration::leave() {
  if (list_ != nullptr) list_->remove(*renderer_);
  list_ = nullptr;
  renderer_ = nullptr;
}

RenderList& RenderList::of(Scene& scene) {
  if (auto* list = scene.system<RenderList>()) return *list;
  return scene.addSystem<RenderList>(scene);
}

RenderList::Registration RenderList::add(Renderer& renderer) {
  // Adding a renderer twice keeps one entry, and the first of its registrations to go removes it.
  members_.insert_or_assign(&renderer, Entry{&renderer, renderer.renderItem()});
  ++version_;
  return Registration(*this, renderer);
}

void RenderList::remove(const Renderer& renderer) {
  if (members_.erase(&renderer) > 0) ++version_;
}

bool RenderList::contains(const Renderer& renderer) const { return members_.contains(&renderer); }

const std::vector<RenderList::Entry>& RenderList::entries() {
  if (orderedVersion_ != version_) {
    ordered_ = inSceneOrder(nullptr);
    orderedVersion_ = version_;
  }
  return ordered_;
}

std::vector<RenderList::Entry> RenderList::entriesAfter(const Component& mark) const { return inSceneOrder(&mark); }

std::vector<RenderList::Entry> RenderList::inSceneOrder(const Component* after) const {
  std::vector<Entry> out;
  if (members_.empty()) return out;
  out.reserve(members_.size());
  bool collecting = after == nullptr;
  scene_.forEachObject([&](GameObject& object) {
    for (const auto& c : object.components()) {
      // The mark itself is skipped: with components A, B, C and mark B, only C is looked up. A
      // mark not met in the walk gives an empty result.
      if (!collecting) {
        collecting = c.get() == after;
        continue;
      }
      if (auto it = members_.find(c.get()); it != members_.end()) out.push_back(it->second);
    }
  });
  return out;
}

}  // namespace rb
