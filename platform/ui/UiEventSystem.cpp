/*
 * Finds the topmost element under each new touch and binds the finger to it until the touch ends.
 * hitTest keeps no state; process fills captured_ when a touch begins, lets moves drive a captured
 * slider, and drops the entry on end or cancel. Captures hold object ids, looked up again on each
 * later event, so an element destroyed during a touch just loses its capture.
 */
#include "platform/ui/UiEventSystem.h"

#include <algorithm>

#include "platform/core/Scene.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiSlider.h"
#include "platform/ui/UiTouchBlocker.h"

namespace rb {

namespace {

bool isTarget(const GameObject& o) {
  if (o.getComponent<UiButton>() != nullptr || o.getComponent<UiSlider>() != nullptr) return true;
  if (const auto* b = o.getComponent<UiTouchBlocker>(); b != nullptr && b->enabled()) return true;
  const auto* image = o.getComponent<UiImage>();
  return image != nullptr && image->raycastTarget && image->enabled();
}

GameObject* findById(Scene& scene, std::uint64_t id) {
  GameObject* found = nullptr;
  scene.forEachObject([&](GameObject& o) {
    if (o.id() == id) found = &o;
  });
  return found;
}

// The button a hit belongs to: the element itself or the nearest button above it.
UiButton* buttonOf(GameObject* hit) {
  for (GameObject* o = hit; o != nullptr; o = o->parent())
    if (auto* b = o->getComponent<UiButton>()) return b;
  return nullptr;
}

void slide(UiSlider& slider, glm::vec2 point, int w, int h) {
  if (!slider.interactable) return;
  const UiRect r = ui::layoutRect(slider.gameObject(), w, h);
  // For a slider 200 wide starting at x 100, a touch at 150 sets 0.25 and one at 350 is held at 1.
  // The width check avoids dividing by zero.
  if (r.width > 0) slider.setNormalizedValue(std::clamp((point.x - r.x) / r.width, 0.0f, 1.0f));
}

}  // namespace

GameObject* UiEventSystem::hitTest(Scene& scene, glm::vec2 point, int w, int h) {
  std::vector<GameObject*> canvases;
  scene.forEachObject([&](GameObject& o) {
    if (o.getComponent<UiCanvas>() != nullptr && o.activeInHierarchy()) canvases.push_back(&o);
  });
  // A stable sort keeps canvases with equal sortOrder in the order the scene visited them.
  std::stable_sort(canvases.begin(), canvases.end(), [](GameObject* a, GameObject* b) {
    return a->getComponent<UiCanvas>()->sortOrder < b->getComponent<UiCanvas>()->sortOrder;
  });
  GameObject* top = nullptr;  // the last in drawing order wins
  for (GameObject* root : canvases) {
    auto walk = [&](auto&& self, GameObject& o) -> void {
      if (!o.activeSelf()) return;
      // Returning here skips the children as well, so a faded or refusing element hides its whole
      // branch from touches.
      if (CanvasGroup::effectiveAlpha(o) <= 0.01f || !CanvasGroup::takesTouches(o)) return;
      if (isTarget(o)) {
        // A blocker counts at any point, without a test of its rectangle.
        const bool blocker = o.getComponent<UiTouchBlocker>() != nullptr;
        if (blocker || ui::layoutRect(o, w, h).contains(point)) top = &o;
      }
      for (const auto& child : o.children()) self(self, *child);
    };
    walk(walk, *root);
  }
  return top;
}

void UiEventSystem::process(Scene& scene, const std::vector<Touch>& touches, bool enabled, int w, int h) {
  if (!enabled) {
    // Buttons held in this scene are released before the captures go, or they would stay drawn as
    // pressed.
    for (const auto& [finger, capture] : captured_)
      if (GameObject* o = capture.scene == &scene ? findById(scene, capture.objectId) : nullptr)
        if (auto* b = o->getComponent<UiButton>()) b->held = false;
    captured_.clear();
    return;
  }
  for (const Touch& t : touches) {
    if (t.phase == TouchPhase::Began) {
      // Clears any leftover capture for this finger, even if the new touch hits nothing.
      captured_.erase(t.fingerId);
      GameObject* hit = hitTest(scene, t.position, w, h);
      if (hit == nullptr) continue;
      if (auto* slider = hit->getComponent<UiSlider>()) slide(*slider, t.position, w, h);
      GameObject* owner = hit;
      if (UiButton* b = buttonOf(hit)) {
        owner = &b->gameObject();
        // An unusable button still captures the touch but does not look pressed.
        b->held = b->canTap();
      }
      captured_[t.fingerId] = Capture{&scene, owner->id()};
      continue;
    }
    auto it = captured_.find(t.fingerId);
    if (it == captured_.end() || it->second.scene != &scene) continue;
    GameObject* owner = findById(scene, it->second.objectId);
    if (owner == nullptr) {
      captured_.erase(it);
      continue;
    }
    if (t.phase == TouchPhase::Moved) {
      if (auto* slider = owner->getComponent<UiSlider>()) slide(*slider, t.position, w, h);
    } else if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
      if (UiButton* button = owner->getComponent<UiButton>()) {
        button->held = false;
        // The hit is tested again at the end point: sliding off the button cancels the tap,
        // sliding back on before lifting still taps. A canceled touch only releases it.
        if (t.phase == TouchPhase::Ended && buttonOf(hitTest(scene, t.position, w, h)) == button) button->tap();
      }
      captured_.erase(it);
    }
  }
}

}  // namespace rb
