#pragma once
// The on/off state of every world-map marker and the animations that show and hide them. A
// level marker has five state machines (the marker itself, its medal, artifact, rival and
// mission badges) and a particle effect; an arrow marker has one. Each state machine knows the
// triggers "show" (appear), "show_stay" (stay hidden), "hide" and, for arrows, "show_new".
// The flags say which parts of a marker have been earned; they only grow during a scene.
// Switching a state machine on or off switches the collider on its object with it, so a marker
// that is off takes no taps.
#include <array>

#include "platform/core/Component.h"
#include "platform/core/SingleInstance.h"

namespace rb {

class Animator;
class ParticleSystem;

class StageVisibilityDetail : public Component, public SingleInstance<StageVisibilityDetail> {
  RB_COMPONENT(StageVisibilityDetail)

 public:
  static constexpr int kMarkers = 20;
  static constexpr int kArrows = 14;
  static constexpr double kHideSeconds = 0.55;
  static constexpr double kStartSeconds = 0.1;

  // Scene content, by level index (arrows by arrow number).
  std::array<Animator*, kMarkers> world_map{};
  std::array<Animator*, kMarkers> world_medal{};
  std::array<Animator*, kMarkers> world_artifact{};
  std::array<Animator*, kMarkers> world_enemy{};
  std::array<Animator*, kMarkers> world_spec{};
  std::array<Animator*, kArrows> world_arrow{};
  std::array<ParticleSystem*, kMarkers> particle{};

  std::array<bool, kMarkers> mapOn{};
  std::array<bool, kMarkers> arrowOn{};
  std::array<bool, kMarkers> medalOn{};
  std::array<bool, kMarkers> artifactOn{};
  std::array<bool, kMarkers> enemyOn{};
  std::array<bool, kMarkers> specOn{};
  std::array<bool, kMarkers> particleOn{};

  int hideIndex = 0;
  int hideIndexArrow = 0;
  int saveHideIndex = 0;
  int saveHideIndexArrow = 0;

  StageVisibilityDetail();
  void awake() override;

  void show(int index);
  void hide(int index);
  void showArrow(int index);
  void hideArrow(int index);
  void showNew(int index);

  void setShowMap(int index) { setFlag(mapOn, index); }
  void setShowArrow(int index) { setFlag(arrowOn, index); }
  void setShowMedal(int index) { setFlag(medalOn, index); }
  void setShowArtifact(int index) { setFlag(artifactOn, index); }
  void setShowEnemy(int index) { setFlag(enemyOn, index); }
  void setShowSpec(int index) { setFlag(specOn, index); }
  void setShowParticle(int index) { setFlag(particleOn, index); }

  // Whether a marker's or an arrow's own state machine is switched on.
  bool markerOn(int index) const;
  bool arrowSwitchedOn(int index) const;

  // Switches a state machine and the collider on its object on or off.
  static void switchState(Animator* anim, bool on);

 private:
  static void setFlag(std::array<bool, kMarkers>& flags, int index);
  std::array<Animator*, 5> parts(int index) const;
  void startInvoke();
  void hideMain();
  void hideMainArrow();

  // Hidden and not shown again since: the pending switch-off applies to them only.
  std::array<bool, kMarkers> hidePending_{};
  std::array<bool, kArrows> arrowHidePending_{};
};

}  // namespace rb
