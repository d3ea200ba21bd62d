/*
 * Reads the looks of the four balls from JSON and serves them by record number. Loading checks the
 * whole file and throws at the first error, so a caller never gets a half-filled set. The game's
 * shared set is loaded on first use.
 */
#include "race/shared/BallLooks.h"

#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/core/DataRoot.h"

namespace rb {

namespace {

glm::vec3 colourOf(const nlohmann::json& value) {
  if (!value.is_array() || value.size() != 3) throw std::runtime_error("a colour is three numbers 0-1");
  glm::vec3 c{value[0].get<float>(), value[1].get<float>(), value[2].get<float>()};
  // The negated test also refuses NaN, which fails both comparisons.
  for (int i = 0; i < 3; ++i)
    if (!(c[i] >= 0.0f && c[i] <= 1.0f)) throw std::runtime_error("a colour is three numbers 0-1");
  return c;
}

}  // namespace

std::filesystem::path BallLooks::defaultFile() { return dataFile("config/balls.json"); }

BallLooks BallLooks::load(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error("cannot read the ball looks " + file.string());
  BallLooks looks;
  try {
    const auto json = nlohmann::json::parse(in);
    const auto& balls = json.at("balls");
    if (!balls.is_array() || balls.size() != kBalls) throw std::runtime_error("\"balls\" lists the four balls");
    for (std::size_t i = 0; i < kBalls; ++i) {
      const auto& entry = balls[i];
      BallLook& look = looks.looks_[i];
      look.record = entry.at("record").get<int>();
      // Position and record must agree because lookup goes by index: entry 0 is record 28, entry 3
      // is record 31.
      if (look.record != kFirstRecord + static_cast<int>(i))
        throw std::runtime_error("ball " + std::to_string(i + 1) + " must be record " + std::to_string(kFirstRecord + i));
      look.name = entry.at("name").get<std::string>();
      look.color = colourOf(entry.at("color"));
      look.texture = entry.at("texture").get<std::string>();
      look.sparks = colourOf(entry.at("sparks"));
      look.ability = entry.at("ability").get<std::string>();
    }
  } catch (const nlohmann::json::exception& e) {
    // JSON exceptions do not derive from std::runtime_error, so both catches are needed to put the
    // file name in front.
    throw std::runtime_error(file.string() + ": " + e.what());
  } catch (const std::runtime_error& e) {
    throw std::runtime_error(file.string() + ": " + e.what());
  }
  return looks;
}

const BallLooks& BallLooks::game() {
  // If loading throws, the static stays uninitialised and the next call tries again.
  static const BallLooks looks = load(defaultFile());
  return looks;
}

const BallLook& BallLooks::of(int record) const {
  // Record 30 gives index 2, the third ball; record 27 gives -1 and falls back to index 0.
  const int index = record - kFirstRecord;
  return looks_.at(index >= 0 && index < kBalls ? static_cast<std::size_t>(index) : 0);
}

}  // namespace rb
