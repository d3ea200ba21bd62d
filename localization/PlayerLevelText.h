#pragma once
// The player level caption, built from localized pieces, rebuilt after a language switch
// (UpdateStatus's updateLvl).
namespace rb {

class PlayerLevelText {
 public:
  virtual ~PlayerLevelText() = default;
  virtual void updateLvl() = 0;
};

}  // namespace rb
