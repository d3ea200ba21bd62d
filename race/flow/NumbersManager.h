#pragma once
// The race scene's digit sprites: SprImages holds the sprites of the digits 0 to 9 (scene
// content; a builder fills all ten). Clock, goal display and counters take their digits here.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/SingleInstance.h"

namespace rb {

class NumbersManager : public Component, public SingleInstance<NumbersManager> {
  RB_COMPONENT(NumbersManager)

 public:
  std::vector<std::string> SprImages;  // entry d: the sprite of digit d

  void awake() override { registerInstance(*this); }
  // The sprite of a digit; a value outside the list gives an empty sprite.
  const std::string& getSprite(int digit) const;
};

}  // namespace rb
