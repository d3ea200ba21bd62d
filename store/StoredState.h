#pragma once
// The plain layout of the stored state and its checks:
//   "app_id=" ID ";" "|" game 0 "|" game 1 ... "$" plain 0 "|" plain 1 ...
// The preferences value "gameData" is this text enciphered with the configured key.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rb {

inline constexpr int kGameRecordCount = 32;   // game records 0-31
inline constexpr int kPlainRecordCount = 43;  // plain records 0-42

struct StateParts {
  std::string binding;  // "app_id=...;"
  std::vector<std::string> game;
  std::vector<std::string> plain;
};

// Splits a plain layout. nullopt when it has no "$", more than one, or fewer records than the
// game needs: such a state cannot be used (and is set aside, never deleted).
std::optional<StateParts> splitState(std::string_view plainLayout);
std::string joinState(const StateParts& parts);

// The default state's layout has no binding entry: game records "$" plain records.
std::optional<StateParts> splitDefaultState(std::string_view layout);

// The identifier between the "=" and the next ";" after the first "app_id" (letter case
// significant); "" when there is none.
std::string boundIdentifier(std::string_view plainLayout);
std::string bindingEntry(std::string_view identifier);

// Replaces the binding entry (everything up to the first ";") with this device's: how a copy
// made on another device is installed here.
std::string rebind(std::string_view plainLayout, std::string_view identifier);

}  // namespace rb
