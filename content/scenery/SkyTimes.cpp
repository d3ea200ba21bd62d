/*
 * Turns a JSON file of times of day into sky materials and an animation controller, then attaches
 * both to a sky component. The load step walks the times once, and the same index ties together a
 * name, a material and a state. Each state holds one float track per animated property, filled
 * from that time's keys. Applying comes second and copies the materials but shares the controller.
 */
#include "content/scenery/SkyTimes.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "effects/SkyFogBase.h"
#include "platform/anim/Animator.h"
#include "platform/core/DataRoot.h"
#include "platform/core/GameObject.h"

namespace rb {

namespace {

using nlohmann::json;

glm::vec3 colour(const json& value) {
  if (!value.is_array() || value.size() != 3) throw std::runtime_error("a colour is three numbers [r, g, b]");
  return {value[0].get<float>(), value[1].get<float>(), value[2].get<float>()};
}

// The animated values of a key: property name to value.
std::vector<std::pair<std::string, float>> keyValues(const json& key) {
  std::vector<std::pair<std::string, float>> out;
  for (const char* name : {"skyValue", "bloomIntensity", "bloomThreshold"})
    if (key.contains(name)) out.emplace_back(name, key.at(name).get<float>());
  const std::pair<const char*, const char*> colours[] = {
      {"ambientSky", "ambientSkyColor"}, {"ambientEquator", "ambientEquatorColor"}, {"fog", "fogColor"}};
  // A track holds single floats, so a colour becomes three properties: "fog" yields fogColor.r,
  // fogColor.g and fogColor.b.
  for (const auto& [field, property] : colours) {
    if (!key.contains(field)) continue;
    const glm::vec3 c = colour(key.at(field));
    out.emplace_back(std::string(property) + ".r", c.r);
    out.emplace_back(std::string(property) + ".g", c.g);
    out.emplace_back(std::string(property) + ".b", c.b);
  }
  return out;
}

AnimState stateOf(const json& time, std::size_t number) {
  AnimState state;
  state.name = std::to_string(number);
  const json& keys = time.at("keys");
  if (!keys.is_array() || keys.empty()) throw std::runtime_error("a time of day needs keys");
  // The first key alone decides which tracks exist; a property that first appears in a later key
  // finds no track below and is dropped without an error.
  for (const auto& [property, value] : keyValues(keys.front())) state.tracks.push_back({property, {}});
  for (const json& key : keys) {
    const float t = key.at("t").get<float>();
    // Equal times pass and only a step back throws: 0, 5, 5 loads, while 0, 5, 3 does not. The
    // length therefore ends as the time of the last key.
    if (t < state.length) throw std::runtime_error("keys must be in time order");
    state.length = t;
    // A key that leaves out a value adds no point to that track, so tracks of one state can differ
    // in their number of keys.
    for (const auto& [property, value] : keyValues(key))
      for (AnimTrack& track : state.tracks)
        if (track.property == property) track.keys.push_back({t, value});
  }
  return state;
}

// Fields the file leaves out keep the defaults of SkyMaterial.
SkyMaterialRef skyOf(const json& sky) {
  auto material = std::make_shared<SkyMaterial>();
  if (sky.contains("zenith")) material->zenithColor = colour(sky.at("zenith"));
  if (sky.contains("horizon")) material->horizonColor = colour(sky.at("horizon"));
  if (sky.contains("ground")) material->groundColor = colour(sky.at("ground"));
  if (sky.contains("sun")) material->sunColor = colour(sky.at("sun"));
  if (sky.contains("sunSize")) material->sunSize = sky.at("sunSize").get<float>();
  return material;
}

}  // namespace

std::filesystem::path SkyTimes::dataFile(std::string_view relative) {
  return ::rb::dataFile(relative);
}

SkyTimes SkyTimes::load(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error("sky file \"" + file.string() + "\": cannot open it");
  try {
    const json doc = json::parse(in);
    SkyTimes out;
    auto controller = std::make_shared<AnimController>();
    controller->name = file.stem().string();
    // Must match the name stateOf gives to index 0; the check for an empty list below ensures that
    // state exists.
    controller->defaultState = "0";
    const json& times = doc.at("times");
    for (std::size_t i = 0; i < times.size(); ++i) {
      out.names.push_back(times[i].value("name", std::to_string(i)));
      out.skies.push_back(skyOf(times[i].at("sky")));
      controller->states.push_back(stateOf(times[i], i));
    }
    if (out.skies.empty()) throw std::runtime_error("no times of day");
    out.controller = std::move(controller);
    return out;
  } catch (const std::exception& e) {
    // Parse, type and missing-field errors all leave with the file name in front; the failed open
    // is thrown before the try, so it gets that prefix just once.
    throw std::runtime_error("sky file \"" + file.string() + "\": " + e.what());
  }
}

void applySkyTimes(SkyFogBase& sky, const SkyTimes& times) {
  // Each scene gets its own materials: the drift writes "_Intensity" into them.
  sky.skyboxes.clear();
  for (const SkyMaterialRef& material : times.skies) sky.skyboxes.push_back(std::make_shared<SkyMaterial>(*material));
  Animator* anim = sky.gameObject().getComponent<Animator>();
  // An Animator already on the object is reused, so applying times again swaps its controller
  // instead of adding a second one.
  if (anim == nullptr) anim = &sky.gameObject().addComponent<Animator>(times.controller);
  else anim->setController(times.controller);
  sky.anim = anim;
}

}  // namespace rb
