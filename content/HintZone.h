#pragma once
// A hint zone for course builders: a sphere trigger with its HelpInfo and the hint's 3D sign
// (a strings-file text, "hint_magnet" ... "hint_activity"), placed on the course.
#include <glm/glm.hpp>
#include <string>

#include "race/flow/HelpInfo.h"

namespace rb {

class Scene;

// The sign's text id of a hint kind.
std::string hintTextId(HelpInfo::helpType type);

// radius in world units (centimetres): the ball shows the hint once it comes that close.
HelpInfo& addHintZone(Scene& scene, HelpInfo::helpType type, glm::vec3 at, float radius = 300.0f);

}  // namespace rb
