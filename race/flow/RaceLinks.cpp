/*
 * Finds a component by type name and runs a named operation on it, looking it up afresh on each
 * call so that scene changes are seen. The number and text overloads pass their value as one
 * string argument.
 */
#include "race/flow/RaceLinks.h"

#include <sstream>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"

namespace rb {

bool RaceLinks::has(std::string_view cls, std::string_view operation) const {
  Component* target = scene_->findComponentByTypeName(cls);
  return target != nullptr && target->hasOperation(operation);
}

bool RaceLinks::call(std::string_view cls, std::string_view operation, const CallArgs& args) {
  Component* target = scene_->findComponentByTypeName(cls);
  if (target == nullptr || !target->hasOperation(operation)) {
    std::string name = std::string(cls) + "." + std::string(operation);
    // insert reports true just for the first miss of a name, so a call repeated every frame logs
    // once.
    if (reported_.insert(name).second) scene_->engine().log().info("race flow: " + name + " is not in this scene");
    return false;
  }
  target->call(operation, args);
  return true;
}

bool RaceLinks::call(std::string_view cls, std::string_view operation, double value) {
  std::ostringstream text;
  // Default stream format: 3.0 is passed as "3", 2.5 as "2.5".
  text << value;
  return call(cls, operation, CallArgs({text.str()}));
}

bool RaceLinks::call(std::string_view cls, std::string_view operation, std::string_view text) {
  return call(cls, operation, CallArgs({std::string(text)}));
}

}  // namespace rb
