#pragma once
// What a key or a gamepad button does in the game.
namespace rb {

enum class InputAction { None, Left, Right, Ability, Menu, Back, Up, Down };

}  // namespace rb
