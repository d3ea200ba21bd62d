#pragma once
// Stand-ins for the race components the ball talks to, counting the calls they receive.
#include <map>
#include <string>

#include "platform/core/Component.h"
#include "race/ball/RaceLinks.h"

namespace rb {

// Counts every named call it binds.
template <const char* Name>
class CallCounter : public Component {
 public:
  static constexpr std::string_view kTypeName = Name;
  std::string_view typeName() const override { return kTypeName; }

  explicit CallCounter(std::initializer_list<const char*> operations) {
    for (const char* op : operations) bind(op, [this, op] { ++calls[op]; });
  }
  int count(const std::string& op) const {
    auto it = calls.find(op);
    return it == calls.end() ? 0 : it->second;
  }
  std::map<std::string, int> calls;
};

inline constexpr char kMenuInGame[] = "MenuInGame";
inline constexpr char kCameraFollow[] = "CameraFollow";
inline constexpr char kPlayerProtected[] = "player_protected";
inline constexpr char kPlayerSpeed[] = "player_speed";

using MenuDouble = CallCounter<kMenuInGame>;
using CameraDouble = CallCounter<kCameraFollow>;
using ProtectedDouble = CallCounter<kPlayerProtected>;
using SpeedDouble = CallCounter<kPlayerSpeed>;

// A special mission of a given kind.
class MissionDouble : public Component, public MissionTypeSource {
  RB_COMPONENT(SpecialMission)

 public:
  explicit MissionDouble(int kind) : kind_(kind) {}
  int getMissionType() const override { return kind_; }

 private:
  int kind_;
};

}  // namespace rb

#include <cctype>
#include <gtest/gtest.h>

namespace rb {

// A test name from a case's "name" field: letters and digits, the rest as '_'.
struct CaseName {
  template <class Param>
  std::string operator()(const ::testing::TestParamInfo<Param>& p) const {
    std::string name = p.param.name;
    for (char& ch : name)
      if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
  }
};

}  // namespace rb
