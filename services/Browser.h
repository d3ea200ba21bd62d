#pragma once
// Opens a web address in the player's browser. The app provides one as an engine service.
#include <string_view>

namespace rb {

class Browser {
 public:
  virtual ~Browser() = default;
  // False when the address was refused (only http and https) or no browser could be started.
  virtual bool open(std::string_view url) = 0;
};

}  // namespace rb
