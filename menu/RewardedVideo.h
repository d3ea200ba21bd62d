#pragma once
// The hub's rewarded video: a watched video pays 25 to 74 gold and locks the button for 15
// minutes of the local clock. The wait is kept in the preferences as the next allowed time,
// so it holds across restarts; the reward is paid even when the menu scene ended while the
// video played (the records are process-wide).
#include <ctime>
#include <functional>
#include <memory>
#include <random>
#include <string_view>

namespace rb {

class MenuActions;
class UiButton;

class RewardedVideo {
 public:
  static constexpr int kGoldMin = 25;
  static constexpr int kGoldMax = 74;
  static constexpr int kWaitSeconds = 15 * 60;
  static constexpr const char* kAdsTimeKey = "adsVideoTime";
  static constexpr std::string_view kPlacement = "rewardedVideo";

  using Clock = std::function<std::time_t()>;

  // `button` and `clock` are the menu's fields, read when used.
  RewardedVideo(MenuActions& actions, UiButton*& button, Clock& clock)
      : actions_(actions), button_(button), clock_(clock) {}
  RewardedVideo(const RewardedVideo&) = delete;
  RewardedVideo& operator=(const RewardedVideo&) = delete;

  // Starts the advertising service with the game's id.
  void initialize();
  // The button is usable once the stored wait has passed.
  void updateButton();
  bool usable() const;
  void setUsable(bool usable);
  void show();
  // A video still playing pays into the records only: the menu it was started from is gone.
  void sceneEnded();

 private:
  // The video was watched to its end while the menu is still here.
  void finished(int gold);

  MenuActions& actions_;
  UiButton*& button_;
  Clock& clock_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  std::mt19937 random_{std::random_device{}()};
};

}  // namespace rb
