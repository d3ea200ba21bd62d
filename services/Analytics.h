#pragma once
// The analytics service the game reports to: custom events with a name and optional text
// parameters (kept in the order given), and a flush. The app provides one as an engine
// service; without one, events are dropped.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rb {

class Analytics {
 public:
  using Params = std::vector<std::pair<std::string, std::string>>;
  virtual ~Analytics() = default;
  virtual void customEvent(std::string_view name, const Params& params = {}) = 0;
  virtual void flush() = 0;
};

}  // namespace rb
