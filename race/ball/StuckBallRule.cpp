/*
 * Loads the stuck-ball limits from the JSON configuration and checks them before handing them out,
 * so a caller gets either two positive numbers or a std::runtime_error naming the file.
 */
#include "race/ball/StuckBallRule.h"

#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/core/DataRoot.h"

namespace rb {

std::filesystem::path StuckBallRule::defaultFile() {
  return dataFile("config/game.json");
}

StuckBallRule StuckBallRule::load(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error("cannot read the game configuration " + file.string());
  StuckBallRule rule;
  try {
    // Bad syntax, a missing key and a value of the wrong type all throw from this block and leave
    // as the same runtime_error.
    const auto json = nlohmann::json::parse(in);
    const auto& section = json.at("race").at("stuckBall");
    rule.seconds = section.at("seconds").get<double>();
    rule.distance = section.at("distance").get<float>();
  } catch (const nlohmann::json::exception& e) {
    throw std::runtime_error(file.string() + ": race.stuckBall: " + e.what());
  }
  // Written as a negated test so that NaN fails too, as it would not with <= 0.
  if (!(rule.seconds > 0.0)) throw std::runtime_error(file.string() + ": race.stuckBall.seconds must be positive");
  if (!(rule.distance > 0.0f)) throw std::runtime_error(file.string() + ": race.stuckBall.distance must be positive");
  return rule;
}

}  // namespace rb
