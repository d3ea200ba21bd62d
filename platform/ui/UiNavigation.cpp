#include "platform/ui/UiNavigation.h"

#include <algorithm>
#include <limits>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/ui/CanvasGroup.h"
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
    if (button == nullptr || !button->canTap() || CanvasGroup::effectiveAlpha(object) < 0.5f) return;
    if (onTop(scene, *button, centreOf(*button, w, h), w, h)) found.push_back(button);
  });
  return found;
}

UiButton* UiNavigation::move(Scene& scene, Move move, int w, int h) {
  const std::vector<UiButton*> buttons = reachable(scene, w, h);
  if (buttons.empty()) {
    clear();
    return nullptr;
  }
  UiButton* next = nullptr;
  if (focused_ == nullptr || std::find(buttons.begin(), buttons.end(), focused_) == buttons.end()) {
    // The first press shows the ring on the top-left button, reading order.
    next = *std::min_element(buttons.begin(), buttons.end(), [&](UiButton* a, UiButton* b) {
      const glm::vec2 pa = centreOf(*a, w, h);
      const glm::vec2 pb = centreOf(*b, w, h);
      return pa.y + 0.25f * pa.x < pb.y + 0.25f * pb.x;
    });
  } else {
    // The nearest button ahead, preferring those in line with the move.
    const glm::vec2 from = centreOf(*focused_, w, h);
    const glm::vec2 d = directionOf(move);
    float best = std::numeric_limits<float>::max();
    for (UiButton* candidate : buttons) {
      if (candidate == focused_) continue;
      const glm::vec2 v = centreOf(*candidate, w, h) - from;
      const float ahead = glm::dot(v, d);
      if (ahead <= 1.0f) continue;
      const float aside = std::abs(v.x * d.y - v.y * d.x);
      const float score = ahead + 2.0f * aside;
      if (score < best) {
        best = score;
        next = candidate;
      }
    }
    if (next == nullptr) return focused_;  // nothing further that way
  }
  if (focused_ != nullptr) focused_->focused = false;
  focused_ = next;
  focused_->focused = true;
  return focused_;
}

bool UiNavigation::confirm(Scene& scene, int w, int h) {
  if (focused_ == nullptr) return false;
  const std::vector<UiButton*> buttons = reachable(scene, w, h);
  if (std::find(buttons.begin(), buttons.end(), focused_) == buttons.end()) {
    clear();
    return false;
  }
  return focused_->tap();
}

void UiNavigation::clear() {
  if (focused_ != nullptr) focused_->focused = false;
  focused_ = nullptr;
}

void UiNavigation::afterUpdate(Scene& scene) {
  const Input* input = scene.engine().services().find<Input>();
  if (input == nullptr) return;
  for (const Touch& touch : input->touches())
    if (touch.phase == TouchPhase::Began) clear();
  const UiInput* ui = scene.engine().services().find<UiInput>();
  if (ui != nullptr && !ui->enabled) return;
  const Screen* screen = scene.engine().services().find<Screen>();
  const int w = screen != nullptr ? screen->width : 1280;
  const int h = screen != nullptr ? screen->height : 720;
  constexpr std::pair<InputButton, Move> kMoves[] = {
      {InputButton::Left, Move::Left}, {InputButton::Right, Move::Right},
      {InputButton::Up, Move::Up},     {InputButton::Down, Move::Down}};
  for (const auto& [button, direction] : kMoves)
    if (input->pressed(button)) move(scene, direction, w, h);
  if (input->pressed(InputButton::Ability)) confirm(scene, w, h);
}

void UiNavigation::onDestroyObject(GameObject& object) {
  if (focused_ != nullptr && &focused_->gameObject() == &object) focused_ = nullptr;
}

void installUiNavigation(Engine& engine) {
  engine.addSceneSetup([](Scene& scene) { scene.addSystem<UiNavigation>(); });
}

}  // namespace rb
