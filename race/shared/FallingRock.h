#pragma once
// A rock of the training start that lies still until the start sequence lets it fall.
namespace rb {

class FallingRock {
 public:
  virtual ~FallingRock() = default;
  virtual void startFall() = 0;
};

}  // namespace rb
