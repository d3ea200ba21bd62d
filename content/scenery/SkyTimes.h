#pragma once
// Times of day from a data file (data/menu/sky.json, data/intro/sky.json): for each, the sky
// material and the keys of its light values, made into the sky's materials and an animation
// controller with one state per time of day ("0", "1", ...) for SkyFog and SkyFogIntro.
//
// File: {"version": 1, "times": [{"name": "...", "sky": {"zenith": [r,g,b], "horizon": [...],
//   "ground": [...], "sun": [...], "sunSize": 0.03},
//   "keys": [{"t": 0, "skyValue": 1, "ambientSky": [r,g,b], "ambientEquator": [...],
//             "fog": [...], "bloomIntensity": 0.5, "bloomThreshold": 0.8}, ...]}]}
// A key may leave out values: a value is animated only when the first key has it.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimController.h"
#include "platform/render/SkyMaterial.h"

namespace rb {

class SkyFogBase;

struct SkyTimes {
  std::vector<std::string> names;
  std::vector<SkyMaterialRef> skies;
  AnimControllerRef controller;

  // <relative> in the data root (platform/core/DataRoot.h).
  static std::filesystem::path dataFile(std::string_view relative);
  // Throws std::runtime_error naming the file and the fault.
  static SkyTimes load(const std::filesystem::path& file);
};

// Gives a sky component its materials and an animator with the states, on its object.
void applySkyTimes(SkyFogBase& sky, const SkyTimes& times);

}  // namespace rb
