#pragma once
// A loose body that moves only while a camera sees it: seen, it is dynamic; 1.5 s after it is
// last seen ("stopActive") it turns kinematic and stays where it is. Off screen it costs the
// physics nothing and cannot drift away.
//
// Scene set-up: body (its rigid body), on an object with a renderer.
#include "platform/core/Component.h"

namespace rb {

class Rigidbody;

class rigidbody_flow : public Component {
  RB_COMPONENT(rigidbody_flow)

 public:
  static constexpr double kStopAfter = 1.5;  // s of game time unseen

  rigidbody_flow();

  Rigidbody* body = nullptr;

  void onBecameVisible() override;
  void onBecameInvisible() override;

 private:
  void stopActive();
};

}  // namespace rb
