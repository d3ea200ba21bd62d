#pragma once
// The loading page's follow-us tip shows the social page of the current language (LoadingInfo's
// setFollowUsSprite).
#include <string_view>

namespace rb {

class FollowUsPicture {
 public:
  virtual ~FollowUsPicture() = default;
  virtual void setFollowUsSprite(std::string_view sprite) = 0;
};

}  // namespace rb
