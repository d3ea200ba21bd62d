#pragma once
// The options pages' three button groups (lighting, visibility, control scheme): each group's
// highlight sits on the button of its stored value. A value outside a group's list highlights
// none of its buttons. The highlight moves by animation states: "unselect" on the button of the
// old value, "selected" on the new one.
//
// Scene set-up: the eight buttons' animation state machines (any may be missing).
#include <array>
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/SingleInstance.h"

namespace rb {

class Animator;

// What the menu's setters ask of the settings page.
class SettingsDisplay {
 public:
  virtual ~SettingsDisplay() = default;
  virtual void updateLighting(std::string_view value) = 0;
  virtual void updateVisibility(std::string_view value) = 0;
  virtual void updateControl(std::string_view value) = 0;
};

class SettingsSelection : public Component, public SingleInstance<SettingsSelection>, public SettingsDisplay {
  RB_COMPONENT(SettingsSelection)

 public:
  Animator* but_light_low = nullptr;
  Animator* but_light_medium = nullptr;
  Animator* but_light_high = nullptr;
  Animator* but_vis_near = nullptr;
  Animator* but_vis_middle = nullptr;
  Animator* but_vis_far = nullptr;
  Animator* but_cont1 = nullptr;
  Animator* but_cont2 = nullptr;

  SettingsSelection();

  void updateLighting(std::string_view value) override;
  void updateVisibility(std::string_view value) override;
  void updateControl(std::string_view value) override;

  // The values the buttons show.
  const std::string& quality() const { return quality_; }
  const std::string& shadows() const { return shadows_; }
  const std::string& control() const { return control_; }

  void awake() override;
  void start() override;

 private:
  // A group: its buttons by value, the first value being `first` ("0" or "1").
  template <std::size_t N>
  struct Group {
    std::array<Animator**, N> buttons;
    int first;
    Animator* buttonOf(std::string_view value) const;
  };

  template <std::size_t N>
  static void move(const Group<N>& group, std::string& shown, std::string_view value);

  Group<3> lighting_{{&but_light_low, &but_light_medium, &but_light_high}, 0};
  Group<3> visibility_{{&but_vis_near, &but_vis_middle, &but_vis_far}, 0};
  Group<2> control_group_{{&but_cont1, &but_cont2}, 1};
  std::string quality_;
  std::string shadows_;
  std::string control_;
};

}  // namespace rb
