#pragma once
// Arguments of a named operation called from a script, a button or an animation event.
// Values are text, as scripts write them; typed getters throw CallError on bad input.
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace rb {

class CallError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class CallArgs {
 public:
  CallArgs() = default;
  explicit CallArgs(std::vector<std::string> values) : values_(std::move(values)) {}

  std::size_t size() const { return values_.size(); }
  bool empty() const { return values_.empty(); }
  const std::string& text(std::size_t i) const;
  int integer(std::size_t i) const;
  double number(std::size_t i) const;
  bool flag(std::size_t i) const;  // "1", "true" or "0", "false"

 private:
  std::vector<std::string> values_;
};

}  // namespace rb
