/*
 * Lets tests see which calls the ball makes on its race partners without the real components. Each
 * double is a Component, so it can be added to a scene object, and also implements the race
 * interface it stands in for. Its action overrides note their own name in the inherited log, which
 * a test reads back with count. The functor at the end turns case names into valid test names.
 */
#pragma once
// Stand-ins for the race components the ball talks to, counting the calls they receive.
#include <map>
#include <string>

#include "platform/core/Component.h"
#include "race/shared/BallAbility.h"
#include "race/shared/RaceCameraControls.h"
#include "race/shared/RaceMenu.h"
#include "race/shared/RaceQueries.h"
#include "race/shared/SlowTimeSpeed.h"

namespace rb {

// How often each operation was called.
class CallLog {
 public:
  // Looks up with find, so an operation that was not called gives 0 and adds no entry. A misspelt
  // name gives 0 as well.
  int count(const std::string& op) const {
    auto it = calls_.find(op);
    return it == calls_.end() ? 0 : it->second;
  }

 protected:
  // A missing entry starts at 0, so the first call makes it 1.
  void note(const char* op) { ++calls_[op]; }

 private:
  std::map<std::string, int> calls_;
};

class MenuDouble : public Component, public RaceMenu, public CallLog {
  RB_COMPONENT(MenuDouble)

 public:
  void setGameOver(bool isBreakBall) override {
    note("setGameOver");
    brokenBall = isBreakBall;
  }
  void setMenu() override { note("setMenu"); }
  void setMenuReady() override { note("setMenuReady"); }
  bool brokenBall = false;
};

class CameraDouble : public Component, public RaceCameraControls, public CallLog {
  RB_COMPONENT(CameraDouble)

 public:
  void setLeft() override { note("setLeft"); }
  void setRight() override { note("setRight"); }
  void stopTurn() override { note("stopTurn"); }
  void playerBreak() override { note("playerBreak"); }
  void setSpeed() override { note("setSpeed"); }
  void setTimeBool(float, float) override { note("setTimeBool"); }
  void setTimeBoolAbil(float, float) override { note("setTimeBoolAbil"); }
  void setTimeFov(float) override { note("setTimeFov"); }
};

class ProtectedDouble : public Component, public BallAbility, public CallLog {
  RB_COMPONENT(ProtectedDouble)

 public:
  Kind abilityKind() const override { return Kind::Protection; }
  void setAbility() override { note("setAbility"); }
  void stopAbility() override { note("stopAbility"); }
};

class SpeedDouble : public Component, public BallAbility, public SlowTimeSpeed, public CallLog {
  RB_COMPONENT(SpeedDouble)

 public:
  Kind abilityKind() const override { return Kind::Speed; }
  void setAbility() override { note("setAbility"); }
  void stopAbility() override { note("stopAbility"); }
  void setAbilityTime() override { note("setAbilityTime"); }
};

// A special mission of a given kind.
class MissionDouble : public Component, public RaceMissionInfo {
  // Given SpecialMission rather than the class's own name, unlike the doubles above.
  RB_COMPONENT(SpecialMission)

 public:
  explicit MissionDouble(int kind) : kind_(kind) {}
  int getMissionType() const override { return kind_; }
  int getSpecGoal() const override { return 100; }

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
    // "a b" and "a-b" both become "a_b", so names must differ in more than punctuation: GoogleTest
    // wants them unique. The cast keeps isalnum defined for negative char values.
    for (char& ch : name)
      if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
  }
};

}  // namespace rb
