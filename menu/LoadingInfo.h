#pragma once
// The loading page's tip: new tips first, in order, then the known ones in rotation. The 36
// tip states persist in plain record 23 under "01" to "36".
//
// States: 0 new (shown first, in order), 1 in the rotation, 2 shown in this cycle of the
// rotation, 3 out of the rotation, 5 waiting for its level (MenuGame makes it new when that
// level starts). Each state change is written to the record at once.
#include <array>
#include <random>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "localization/FollowUsPicture.h"
#include "pages/LoadingTips.h"
#include "platform/core/Component.h"
#include "platform/core/SingleInstance.h"

namespace rb {

class UiImage;
class UiText;

class LoadingInfo : public Component,
                    public SingleInstance<LoadingInfo>,
                    public LoadingTips,
                    public FollowUsPicture {
  RB_COMPONENT(LoadingInfo)

 public:
  static constexpr int kTips = 36;
  static constexpr int kNoTip = 99;
  static constexpr int kFollowUsPosition = 25;  // its picture follows the language
  static constexpr int kSignInPosition = 24;    // shows "hl25gp"

  enum State { kNew = 0, kRotation = 1, kShownThisCycle = 2, kRetired = 3, kWaitingForLevel = 5 };

  // A tip's picture: a sprite shape and its tint (scene content).
  struct Picture {
    std::string sprite;
    glm::vec4 tint{1.0f};
  };

  std::array<Picture, kTips> helpSprites{};  // by position; an empty sprite falls back to position 1
  UiText* text = nullptr;                    // the tip's text
  UiImage* image = nullptr;                  // the tip's picture

  LoadingInfo();

  void showHelp();
  int getHelpIndex(int index) const;  // tip number 1 to 36
  void setHelpIndex(int index, int value) override;
  void setFollowUsSprite(std::string_view sprite) override;

  // Position (0..35) of the tip on the page, kNoTip before a choice or when no tip is left.
  int helpShowIndex() const { return help_show_index_; }
  // The text id a position shows ("hl01" for position 0, "hl25gp" for position 24).
  static std::string textIdOf(int position);
  // The draw that ends the rotation walk: a whole number 0..2, stopping on 1.
  void seed(unsigned value) { random_.seed(value); }

  void awake() override;

 private:
  void readStates();
  void setState(int position, int value);
  int chooseNew();
  int chooseFromRotation();
  bool startNewCycle();
  void show(int position);

  std::array<int, kTips> help_index_{};
  int help_show_index_ = kNoTip;
  std::mt19937 random_{std::random_device{}()};
};

}  // namespace rb
