/*
 * Switches the world map's markers and arrows on and off around their animations. Showing enables
 * a state machine at once and sets its trigger; hiding only sets the trigger, and a named call
 * 0.55 s later does the switching off, so the animation has time to play. The pending flags join
 * the two: hiding sets one, showing clears it, and the delayed call switches off only what is
 * still flagged. Markers and arrows keep separate flags, indexes and delayed calls. The flags for
 * earned parts must be set before the show they are to affect.
 */
#include "progression/StageVisibilityDetail.h"

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/render/ParticleSystem.h"

namespace rb {

namespace {

constexpr const char* kTriggers[] = {"show", "show_stay", "hide"};

bool valid(int index, int count) { return index >= 0 && index < count; }

// Keeps a trigger left from an earlier call from competing with the one set next.
void clearTriggers(Animator& anim) {
  for (const char* t : kTriggers) anim.resetTrigger(t);
  anim.resetTrigger("show_new");
}

}  // namespace

StageVisibilityDetail::StageVisibilityDetail() {
  bind("StartInvoke", [this] { startInvoke(); });
  bind("hideMain", [this] { hideMain(); });
  bind("hideMainArrow", [this] { hideMainArrow(); });
  bindWithArgs("show", [this](const CallArgs& a) { show(a.integer(0)); });
  bindWithArgs("hide", [this](const CallArgs& a) { hide(a.integer(0)); });
  bindWithArgs("showArrow", [this](const CallArgs& a) { showArrow(a.integer(0)); });
  bindWithArgs("hideArrow", [this](const CallArgs& a) { hideArrow(a.integer(0)); });
  bindWithArgs("showNew", [this](const CallArgs& a) { showNew(a.integer(0)); });
  bindWithArgs("setShowMap", [this](const CallArgs& a) { setShowMap(a.integer(0)); });
  bindWithArgs("setShowArrow", [this](const CallArgs& a) { setShowArrow(a.integer(0)); });
  bindWithArgs("setShowMedal", [this](const CallArgs& a) { setShowMedal(a.integer(0)); });
  bindWithArgs("setShowArtifact", [this](const CallArgs& a) { setShowArtifact(a.integer(0)); });
  bindWithArgs("setShowEnemy", [this](const CallArgs& a) { setShowEnemy(a.integer(0)); });
  bindWithArgs("setShowSpec", [this](const CallArgs& a) { setShowSpec(a.integer(0)); });
  bindWithArgs("setShowParticle", [this](const CallArgs& a) { setShowParticle(a.integer(0)); });
}

void StageVisibilityDetail::awake() {
  registerInstance(*this);
  // The arrows back to the previous stage are always there once their stage is shown.
  for (int i = 7; i < kArrows; ++i) setShowArrow(i);
  // This switches every marker and arrow off, so one shown before the 0.1 s have passed goes off
  // again.
  invoke("StartInvoke", kStartSeconds);
}

// arrowOn has 20 entries too, more than the 14 arrows, so one setter serves all the arrays. An
// index out of range is ignored.
void StageVisibilityDetail::setFlag(std::array<bool, kMarkers>& flags, int index) {
  if (valid(index, kMarkers)) flags[static_cast<std::size_t>(index)] = true;
}

void StageVisibilityDetail::switchState(Animator* anim, bool on) {
  if (anim == nullptr) return;
  anim->setEnabled(on);
  // Covers each collider on the object, not just the first.
  for (const auto& c : anim->gameObject().components())
    if (auto* collider = dynamic_cast<Collider*>(c.get())) collider->setEnabled(on);
}

// The order must match the flags array in show(). The index is not tested here, so callers pass a
// valid one.
std::array<Animator*, 5> StageVisibilityDetail::parts(int index) const {
  const auto i = static_cast<std::size_t>(index);
  return {world_map[i], world_medal[i], world_artifact[i], world_enemy[i], world_spec[i]};
}

bool StageVisibilityDetail::markerOn(int index) const {
  if (!valid(index, kMarkers)) return false;
  const Animator* anim = world_map[static_cast<std::size_t>(index)];
  return anim != nullptr && anim->enabled();
}

bool StageVisibilityDetail::arrowSwitchedOn(int index) const {
  if (!valid(index, kArrows)) return false;
  const Animator* anim = world_arrow[static_cast<std::size_t>(index)];
  return anim != nullptr && anim->enabled();
}

void StageVisibilityDetail::startInvoke() {
  for (int i = 0; i < kMarkers; ++i)
    for (Animator* anim : parts(i)) switchState(anim, false);
  for (Animator* anim : world_arrow) switchState(anim, false);
}

void StageVisibilityDetail::show(int index) {
  if (!valid(index, kMarkers)) return;
  const auto i = static_cast<std::size_t>(index);
  const bool flags[5] = {mapOn[i], medalOn[i], artifactOn[i], enemyOn[i], specOn[i]};
  const auto machines = parts(index);
  for (std::size_t k = 0; k < machines.size(); ++k) {
    Animator* anim = machines[k];
    if (anim == nullptr) continue;
    clearTriggers(*anim);
    switchState(anim, true);
    // Parts not yet earned are switched on as well, but told to stay hidden.
    anim->setTrigger(flags[k] ? "show" : "show_stay");
  }
  // Keeps a switch-off still pending from an earlier hide away from the marker now shown.
  hidePending_[i] = false;
  if (particleOn[i] && particle[i] != nullptr) particle[i]->play();
}

void StageVisibilityDetail::hide(int index) {
  if (!valid(index, kMarkers)) return;
  // Restarts the wait: several hides in quick succession lead to one hideMain, 0.55 s after the
  // last and starting from its index.
  cancelInvoke("hideMain");
  hideIndex = saveHideIndex = index;
  hidePending_[static_cast<std::size_t>(index)] = true;
  for (Animator* anim : parts(index)) {
    if (anim == nullptr) continue;
    clearTriggers(*anim);
    anim->setTrigger("hide");
  }
  if (ParticleSystem* effect = particle[static_cast<std::size_t>(index)]) {
    effect->stop();
    effect->clear();
  }
  invoke("hideMain", kHideSeconds);
}

void StageVisibilityDetail::hideMain() {
  // The markers of a stage are hidden from its first level to its last: switch off the last
  // one hidden and the two below it, never past the first or the last marker.
  for (;;) {
    if (!valid(hideIndex, kMarkers)) return;
    // A marker shown again since its hide stays on.
    if (hidePending_[static_cast<std::size_t>(hideIndex)])
      for (Animator* anim : parts(hideIndex)) switchState(anim, false);
    hidePending_[static_cast<std::size_t>(hideIndex)] = false;
    // Hiding 4, 5 and 6 in turn starts at 6 and ends after 4, since 4 <= 6 - 2. A start at marker
    // 0 or 19 handles that marker alone.
    if (hideIndex == 0 || hideIndex == kMarkers - 1 || hideIndex <= saveHideIndex - 2) return;
    --hideIndex;
  }
}

void StageVisibilityDetail::showArrow(int index) {
  if (!valid(index, kArrows)) return;
  Animator* anim = world_arrow[static_cast<std::size_t>(index)];
  if (anim == nullptr) return;
  clearTriggers(*anim);
  switchState(anim, true);
  anim->setTrigger(arrowOn[static_cast<std::size_t>(index)] ? "show" : "show_stay");
  arrowHidePending_[static_cast<std::size_t>(index)] = false;
}

// Shows the arrow whatever arrowOn says and leaves that flag unchanged, so a later showArrow still
// depends on setShowArrow.
void StageVisibilityDetail::showNew(int index) {
  if (!valid(index, kArrows)) return;
  Animator* anim = world_arrow[static_cast<std::size_t>(index)];
  if (anim == nullptr) return;
  switchState(anim, true);
  anim->setTrigger("show_new");
  arrowHidePending_[static_cast<std::size_t>(index)] = false;
}

void StageVisibilityDetail::hideArrow(int index) {
  if (!valid(index, kArrows)) return;
  // Only the last arrow hidden is remembered, so a pair goes forward arrow first: after 3 and then
  // 9, the one delayed call starts at 9 and covers both.
  cancelInvoke("hideMainArrow");
  Animator* anim = world_arrow[static_cast<std::size_t>(index)];
  if (anim != nullptr) clearTriggers(*anim);
  hideIndexArrow = saveHideIndexArrow = index;
  arrowHidePending_[static_cast<std::size_t>(index)] = true;
  if (anim != nullptr) anim->setTrigger("hide");
  invoke("hideMainArrow", kHideSeconds);
}

void StageVisibilityDetail::hideMainArrow() {
  if (!valid(hideIndexArrow, kArrows)) return;
  auto off = [this](int arrow) {
    const auto a = static_cast<std::size_t>(arrow);
    if (arrowHidePending_[a]) switchState(world_arrow[a], false);
    arrowHidePending_[a] = false;
  };
  off(hideIndexArrow);
  // A stage's back arrow (7 to 12) goes with its forward arrow (1 to 6).
  if (hideIndexArrow >= 7 && hideIndexArrow <= 12) off(hideIndexArrow - 6);
}

}  // namespace rb
