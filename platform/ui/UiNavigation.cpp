/*
 * Moves a focus ring among the places a tap would reach and taps the one it rests on. Moving,
 * confirming and refreshing the highlight each build a new list of stops and match it by pointer
 * against focused_, the only state kept between frames. Because those are raw pointers,
 * onDestroyObject must drop them when their object goes. Each frame, afterUpdate handles touches
 * first, then directions, then confirm, then the highlight.
 */
#include "platform/ui/UiNavigation.h"

#include <algorithm>
#include <limits>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ColliderTaps.h"
#include "platform/ui/FocusTarget.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiEventSystem.h"
#include "platform/ui/UiInput.h"

namespace rb {

namespace {

glm::vec2 centreOf(const UiButton& button, int w, int h) {
  const UiRect r = ui::layoutRect(button.gameObject(), w, h);
  return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
}

// The element under a point is the button or one of its children (its caption, its icon).
bool onTop(Scene& scene, const UiButton& button, glm::vec2 point, int w, int h) {
  for (GameObject* hit = UiEventSystem::hitTest(scene, point, w, h); hit != nullptr; hit = hit->parent())
    if (hit == &button.gameObject()) return true;
  return false;
}

glm::vec2 directionOf(UiNavigation::Move move) {
  switch (move) {
    case UiNavigation::Move::Left: return {-1.0f, 0.0f};
    case UiNavigation::Move::Right: return {1.0f, 0.0f};
    case UiNavigation::Move::Up: return {0.0f, -1.0f};
    case UiNavigation::Move::Down: return {0.0f, 1.0f};
  }
  return {0.0f, 0.0f};
}

}  // namespace

std::vector<UiButton*> UiNavigation::reachable(Scene& scene, int w, int h) {
  std::vector<UiButton*> found;
  scene.forEachObject([&](GameObject& object) {
    auto* button = object.getComponent<UiButton>();
    // A button in a fading group joins the ring only from half opacity upwards, though touches
    // reach it well below that.
    if (button == nullptr || !button->canTap() || CanvasGroup::effectiveAlpha(object) < 0.5f) return;
    if (onTop(scene, *button, centreOf(*button, w, h), w, h)) found.push_back(button);
  });
  return found;
}

std::vector<UiNavigation::Stop> UiNavigation::stops(Scene& scene, int w, int h) {
  std::vector<Stop> found;
  for (UiButton* button : reachable(scene, w, h)) found.push_back({button, nullptr, centreOf(*button, w, h)});
  scene.forEachObject([&](GameObject& object) {
    auto* target = object.getComponent<FocusTarget>();
    if (target == nullptr || !target->enabled() || !object.activeInHierarchy()) return;
    glm::vec2 point;
    if (!ColliderTaps::screenPointOf(scene, target->aimInWorld(), w, h, point)) return;
    // aimAt only asks what a touch would reach. The result must be this very object: a collider or
    // UI element in front of it keeps it out of the ring.
    const ColliderTaps::Outcome aimed = ColliderTaps::aimAt(scene, point, w, h);
    if (aimed.result == ColliderTaps::Result::Tapped && aimed.target == &object) found.push_back({nullptr, target, point});
  });
  return found;
}

UiButton* UiNavigation::move(Scene& scene, Move move, int w, int h) {
  const std::vector<Stop> all = stops(scene, w, h);
  // Each stop has exactly one pointer set, so an empty focused_ matches none and the search ends
  // at all.end().
  const auto same = [this](const Stop& s) { return s.button == focused_.button && s.target == focused_.target; };
  const auto current = std::find_if(all.begin(), all.end(), same);
  if (all.empty()) {
    clear();
    return nullptr;
  }
  const Stop* next = nullptr;
  if (current == all.end()) {
    // The first press shows the ring on the top-left stop, reading order.
    next = &*std::min_element(all.begin(), all.end(), [](const Stop& a, const Stop& b) {
      // Height counts four times as much as horizontal position: (400, 100) scores 200 and (0,
      // 180) scores 180, so the second wins despite sitting lower.
      return a.centre.y + 0.25f * a.centre.x < b.centre.y + 0.25f * b.centre.x;
    });
  } else {
    // The nearest stop ahead, preferring those in line with the move.
    const glm::vec2 from = current->centre;
    const glm::vec2 d = directionOf(move);
    float best = std::numeric_limits<float>::max();
    for (const Stop& candidate : all) {
      if (same(candidate)) continue;
      const glm::vec2 v = candidate.centre - from;
      const float ahead = glm::dot(v, d);
      // A stop must lie more than a pixel ahead, which rules out those behind and, for Up or Down,
      // those level in the same row.
      if (ahead <= 1.0f) continue;
      const float aside = std::abs(v.x * d.y - v.y * d.x);
      // Sideways distance costs double. Moving right, a stop at offset (100, 0) scores 100 and one
      // at (60, 40) scores 140, so the farther one in line wins.
      const float score = ahead + 2.0f * aside;
      if (score < best) {
        best = score;
        next = &candidate;
      }
    }
    if (next == nullptr) return focused_.button;  // nothing further that way
  }
  focus(*next);
  return focused_.button;
}

bool UiNavigation::confirm(Scene& scene, int w, int h) {
  // The list is rebuilt here, so a focused stop that has since been covered or disabled is not
  // tapped.
  const std::vector<Stop> all = stops(scene, w, h);
  auto current = std::find_if(all.begin(), all.end(), [this](const Stop& s) {
    return (s.button != nullptr || s.target != nullptr) && s.button == focused_.button && s.target == focused_.target;
  });
  if (current == all.end()) {
    // Nothing in focus (or the focused button left with its page): a lone button is what Enter
    // means; among several, the first press shows the ring, as an arrow key would.
    clear();
    if (all.size() != 1) {
      // The focus was just cleared, so move takes its first-press branch and the direction passed
      // has no effect.
      if (!all.empty()) move(scene, Move::Down, w, h);
      return false;
    }
    current = all.begin();
  }
  if (current->button != nullptr) return current->button->tap();
  return ColliderTaps::tapAt(scene, current->centre, w, h).result == ColliderTaps::Result::Tapped;
}

// The old stop loses its flag before the new one gains it, so at most one shows the ring. The
// argument must not refer to focused_ itself, which clear empties before the copy.
void UiNavigation::focus(const Stop& stop) {
  clear();
  focused_ = stop;
  if (focused_.button != nullptr) focused_.button->focused = true;
  if (focused_.target != nullptr) focused_.target->setFocused(true);
}

void UiNavigation::clear() {
  if (focused_.button != nullptr) focused_.button->focused = false;
  if (focused_.target != nullptr) focused_.target->setFocused(false);
  focused_ = {};
}

void UiNavigation::afterUpdate(Scene& scene) {
  const Input* input = scene.engine().services().find<Input>();
  if (input == nullptr) return;
  // This comes before the enabled check, so a touch hides the ring even while UI input is off.
  for (const Touch& touch : input->touches())
    if (touch.phase == TouchPhase::Began) clear();
  const UiInput* ui = scene.engine().services().find<UiInput>();
  if (ui != nullptr && !ui->enabled) return;
  const Screen* screen = scene.engine().services().find<Screen>();
  // Without a Screen service, layout assumes the reference size, where the canvas scale is 1.
  const int w = screen != nullptr ? screen->width : 1280;
  const int h = screen != nullptr ? screen->height : 720;
  constexpr std::pair<InputButton, Move> kMoves[] = {
      {InputButton::Left, Move::Left}, {InputButton::Right, Move::Right},
      {InputButton::Up, Move::Up},     {InputButton::Down, Move::Down}};
  for (const auto& [button, direction] : kMoves)
    if (input->pressed(button)) move(scene, direction, w, h);
  // Confirm follows the moves, so a direction and confirm pressed in the same frame act on the
  // newly focused stop.
  if (input->pressed(InputButton::Ability)) confirm(scene, w, h);
  showTargetHighlight(scene, w, h);
}

// A focused 3D object keeps the focus while a page covers it (the details it opened), but its
// highlight shows only while the ring could reach it.
void UiNavigation::showTargetHighlight(Scene& scene, int w, int h) {
  if (focused_.target == nullptr) return;
  const std::vector<Stop> all = stops(scene, w, h);
  const bool reachableNow =
      std::any_of(all.begin(), all.end(), [this](const Stop& s) { return s.target == focused_.target; });
  // Only the target's own flag and highlight change; focused_ keeps pointing at it, so the
  // highlight returns once the target is reachable again.
  if (focused_.target->focused() != reachableNow) focused_.target->setFocused(reachableNow);
}

// The pointers are dropped without calling clear, which would still write to the button or target
// being destroyed.
void UiNavigation::onDestroyObject(GameObject& object) {
  if (focused_.button != nullptr && &focused_.button->gameObject() == &object) focused_ = {};
  if (focused_.target != nullptr && &focused_.target->gameObject() == &object) focused_ = {};
}

void installUiNavigation(Engine& engine) {
  engine.addSceneSetup([](Scene& scene) { scene.addSystem<UiNavigation>(); });
}

}  // namespace rb
