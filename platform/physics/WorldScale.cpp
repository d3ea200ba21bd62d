/*
 * Loads the world scale from a JSON file on top of the struct's defaults, so a key that is left
 * out keeps its default. A file that cannot be opened or parsed, or a value that fails its check,
 * ends the load with a runtime_error that starts with the file name, and the caller gets no
 * half-filled scale.
 */
#include "platform/physics/WorldScale.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/core/DataRoot.h"
#include "platform/core/Ticks.h"

namespace rb {

namespace {

// Checks the value as a double before narrowing it, so 1e300 is refused here instead of
// overflowing a float. A missing key is no error and yields the fallback.
float positive(const nlohmann::json& doc, const char* key, float fallback, const std::string& file) {
  if (!doc.contains(key)) return fallback;
  const auto& value = doc.at(key);
  if (!value.is_number() || !(value.get<double>() > 0) || value.get<double>() > 1e9)
    throw std::runtime_error(file + ": \"" + key + "\" must be a number above 0 and at most 1e9, got " + value.dump());
  return value.get<float>();
}

}  // namespace

WorldScale WorldScale::load(const std::filesystem::path& file) {
  const std::string name = file.string();
  std::ifstream in(file);
  if (!in) throw std::runtime_error(name + ": cannot open the world scale file");
  nlohmann::json doc;
  try {
    doc = nlohmann::json::parse(in);
  } catch (const nlohmann::json::exception& e) {
    // A syntax error, or a number too large for any type.
    throw std::runtime_error(name + ": " + e.what());
  }
  if (!doc.is_object()) throw std::runtime_error(name + ": expected a JSON object");
  WorldScale scale;
  scale.unitsPerMetre = positive(doc, "unitsPerMetre", scale.unitsPerMetre, name);
  scale.ballRadius = positive(doc, "ballRadius", scale.ballRadius, name);
  scale.ballMass = positive(doc, "ballMass", scale.ballMass, name);
  scale.maxAngularVelocity = positive(doc, "maxAngularVelocity", scale.maxAngularVelocity, name);
  scale.bounceThreshold = positive(doc, "bounceThreshold", scale.bounceThreshold, name);
  if (doc.contains("gravity")) {
    const auto& g = doc.at("gravity");
    // Gravity does not go through positive() because its components may be zero or negative, as in
    // the default (0, -981, 0).
    if (!g.is_array() || g.size() != 3 || !g[0].is_number() || !g[1].is_number() || !g[2].is_number())
      throw std::runtime_error(name + ": \"gravity\" must be three numbers [x, y, z], got " + g.dump());
    scale.gravity = {g[0].get<float>(), g[1].get<float>(), g[2].get<float>()};
  }
  if (doc.contains("stepsPerSecond")) {
    const auto& steps = doc.at("stepsPerSecond");
    // The file can confirm the engine's step rate but not change it. With an engine rate of 50,
    // the value 50 passes, while 60 throws, and so does 50.0, which JSON parsing stores as a
    // floating-point number.
    const long long engineSteps = kTicksPerSecond / kFixedStepTicks;
    if (!steps.is_number_integer() || steps.get<long long>() != engineSteps)
      throw std::runtime_error(name + ": \"stepsPerSecond\" must be " + std::to_string(engineSteps) +
                               " (the engine's fixed step), got " + steps.dump());
    scale.stepsPerSecond = steps.get<int>();
  }
  return scale;
}

std::filesystem::path WorldScale::defaultFile() { return dataFile("config/world.json"); }

}  // namespace rb
