#pragma once
// Puts the power-up effects on a race ball (player_speed, player_abil3, player_jump,
// player_abil2, player_protected, player_teleport, player_boom) and the objects that show them
// and the controller's sprays and trails: "ball_effects" (BallSprayView) with the spray, trail and burst
// particle effects and the protection sphere ("protection", its bubble hidden until protected).
namespace rb {

class GameObject;

void rigBallEffects(GameObject& ball);

}  // namespace rb
