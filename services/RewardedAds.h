#pragma once
// The advertising service as the menu sees it: a rewarded video by placement name, and its
// result, "finished", "skipped" or "failed", delivered on the game thread in a later frame.
// The app provides one as an engine service.
#include <functional>
#include <string_view>

namespace rb {

class RewardedAds {
 public:
  using Result = std::function<void(std::string_view result)>;
  virtual ~RewardedAds() = default;
  virtual void initialize(std::string_view gameId) = 0;
  virtual bool isReady(std::string_view placement) const = 0;
  virtual void show(std::string_view placement, Result done) = 0;
};

}  // namespace rb
